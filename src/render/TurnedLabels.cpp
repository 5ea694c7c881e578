#include "render/TurnedLabels.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "geometry/Numeric.h"

namespace korvalen {

namespace {

// How far a text's line lies from its own, in pixels.
constexpr double kOffLine = 4.0;

// The text placed along the segment, its box's middle at the point `fraction` of the way along
// it moved off it by the text's half height and a little more, to the side `side` (+1 or -1)
// of its direction.
TextPlacement AlongSegment(Canvas& canvas, std::string_view text, const LineSeg& s, int side,
                           double fraction = 0.5) {
    // In doubles: the thickness line of a very thick bed reaches far outside the drawing.
    const double dx = static_cast<double>(s.X2) - s.X1;
    const double dy = static_cast<double>(s.Y2) - s.Y1;
    double degrees = -std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    // A line read from right to left is the same line read the other way.
    if (degrees > 90.0) {
        degrees -= 180.0;
    } else if (degrees < -90.0) {
        degrees += 180.0;
    }
    const auto angle = static_cast<std::int32_t>(std::lround(degrees));
    FontDescription font = canvas.Font();
    font.Escapement = 0;
    canvas.SetFont(font);
    const TPoint extent = canvas.TextExtent(text);
    const double radians = angle * std::numbers::pi / 180.0;
    // Along the text (to the right as it reads) and down from its top, on the screen.
    const double alongX = std::cos(radians);
    const double alongY = -std::sin(radians);
    const double downX = std::sin(radians);
    const double downY = std::cos(radians);
    const double midX = s.X1 + dx * fraction;
    const double midY = s.Y1 + dy * fraction;
    // The middle of the text's box, off the line to the chosen side.
    const double off = side * (extent.Y / 2.0 + kOffLine);
    const double boxX = midX + downX * off;
    const double boxY = midY + downY * off;
    // Its top-left corner, from which the canvas turns it.
    const double x = boxX - alongX * extent.X / 2.0 - downX * extent.Y / 2.0;
    const double y = boxY - alongY * extent.X / 2.0 - downY * extent.Y / 2.0;
    return PlaceRotatedText(canvas, text, RoundToInt(x), RoundToInt(y), angle);
}

// The first place along the segment, of either side and three points along it, where the text
// keeps clear of the texts already placed; the first of all where none does.
TextPlacement ClearOf(Canvas& canvas, std::string_view text, const LineSeg& s, int side,
                      std::initializer_list<const TextPlacement*> placed) {
    std::optional<TextPlacement> first;
    for (const double fraction : {0.5, 0.25, 0.75}) {
        for (const int onSide : {side, -side}) {
            const TextPlacement here = AlongSegment(canvas, text, s, onSide, fraction);
            bool clear = true;
            for (const TextPlacement* other : placed) {
                clear = clear && !BoxesOverlap(here, *other);
            }
            if (clear) {
                return here;
            }
            if (!first) {
                first = here;
            }
        }
    }
    return *first;
}

}  // namespace

TurnedLabelLayout LayOutTurnedLabels(const DiagramState& d, Canvas& canvas,
                                     std::string_view widthTag, std::string_view thicknessTag,
                                     std::string_view dipTag) {
    const TurnedBed& bed = *d.Turned;
    TurnedLabelLayout layout;
    // The width below the front edge, on the front face; the thickness beside its line.
    layout.WidthLine = bed.FrontEdgeWidth;
    // An outcrop that covers the edge is labelled along the whole edge.
    const LineSeg edge{d.SurfacePlane[0].X, d.SurfacePlane[0].Y, d.SurfacePlane[1].X,
                       d.SurfacePlane[1].Y};
    layout.WidthText = AlongSegment(canvas, widthTag, bed.FrontEdgeWidth.value_or(edge), 1);
    layout.ThicknessLine = bed.ThicknessLine;
    layout.ThicknessText =
        ClearOf(canvas, thicknessTag, bed.ThicknessLine, -1, {&layout.WidthText});
    if (bed.FrontTrace != LineSeg{}) {
        layout.DipText =
            ClearOf(canvas, dipTag, bed.FrontTrace, 1, {&layout.WidthText, &layout.ThicknessText});
    }
    return layout;
}

}  // namespace korvalen
