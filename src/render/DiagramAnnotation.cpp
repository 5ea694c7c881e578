#include "render/DiagramAnnotation.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "geometry/DiagramState.h"
#include "geometry/NumberText.h"
#include "geometry/Numeric.h"
#include "geometry/Primitives.h"
#include "geometry/ViewSide.h"
#include "render/SceneWords.h"

namespace korvalen {

namespace {

constexpr int kLabelPointSize = 10;

void DottedLine(Canvas& canvas, TPoint from, TPoint to) {
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
}

// The legend of a problem: its lines at the top left, in the labels' blue.
constexpr int kLegendLeft = 8;
constexpr int kLegendTop = 6;
constexpr int kLegendLineHeight = 18;

}  // namespace

void DrawRotatedText(Canvas& canvas, std::string_view Text, std::int32_t X, std::int32_t Y,
                     std::int32_t Angle) {
    // A text turned by more than a quarter turn either way would read upside down (its top
    // below its baseline). It is turned half a turn further about the middle of its box, so
    // that it lies on the same line and side and reads upright: its box keeps its middle.
    std::int64_t turn = static_cast<std::int64_t>(Angle) % 360;
    if (turn > 180) {
        turn -= 360;
    } else if (turn <= -180) {
        turn += 360;
    }
    const bool upsideDown = turn > 90 || turn < -90;
    FontDescription font = canvas.Font();
    std::int64_t escapement = static_cast<std::int64_t>(Angle) * 10;
    TPoint box{0, 0};
    if (upsideDown) {
        // The box as the text would have been turned (an upright text of the half turn may be
        // set in another face, as an unturned text is), so that the middle stays where it was.
        font.Escapement = static_cast<int>(turn * 10);
        canvas.SetFont(font);
        box = canvas.TextExtent(Text);
        escapement = (turn > 0 ? turn - 180 : turn + 180) * 10;
    }
    font.Escapement = static_cast<int>(SatAdd(0, escapement));
    canvas.SetFont(font);
    if (upsideDown) {
        const TPoint upright = canvas.TextExtent(Text);
        const Extended across = (static_cast<Extended>(box.X) + upright.X) / 2.0L;
        const Extended down = (static_cast<Extended>(box.Y) + upright.Y) / 2.0L;
        const Extended radians = static_cast<Extended>(turn) * Pi / 180.0L;
        X = SatAdd(X, RoundToInt(across * cosl(radians) + down * sinl(radians)));
        Y = SatAdd(Y, RoundToInt(-across * sinl(radians) + down * cosl(radians)));
    }
    canvas.TextOut(X, Y, Text);
}

DiagramAnnotation::DiagramAnnotation(const DiagramState& diagram, Canvas& canvas,
                                     DiagramControls& controls, SceneLanguage language)
    : diagram_(diagram), canvas_(canvas), controls_(controls), language_(std::move(language)) {}

void DiagramAnnotation::labelDiagram(std::int32_t Dip) {
    LabelWidth(WidthTagWords(language_, WithSeparator(FormatTwoDecimals(diagram_.OutcropWidth),
                                                      language_.DecimalSeparator)));
    const double length =
        LabelThickness(Dip, ThicknessTagWords(language_, std::to_string(diagram_.TrueThickness)));
    // The length with the regional settings' separator.
    controls_.SetStatusPanelText(2,
                                 WithSeparator(std::string_view(FormatGeneral(length, '.')),
                                               std::string_view(language_.LengthDecimalSeparator)));
}

void DiagramAnnotation::LabelProblem(std::int32_t Dip, std::string_view WidthLabel,
                                     std::string_view ThicknessLabel,
                                     const std::vector<std::string>& Legend) {
    LabelWidth(WidthLabel);
    LabelThickness(Dip, ThicknessLabel);
    canvas_.SetFontSize(kLabelPointSize);
    canvas_.SetBrushStyle(BrushStyle::bsClear);
    canvas_.SetFontColor(clBlue);
    for (std::size_t line = 0; line < Legend.size(); ++line) {
        canvas_.TextOut(kLegendLeft, kLegendTop + static_cast<int>(line) * kLegendLineHeight,
                        Legend[line]);
    }
}

void DiagramAnnotation::LabelWidth(std::string_view tag) {
    // The outcrop width: across the outcrop, between the middles of the two contacts' traces.
    const bool dipsRight = DrawnDipDirection(diagram_) == 'R';
    canvas_.SetPenStyle(PenStyle::psDot);
    const TPoint p1 = MidPoint(diagram_.BedTop[0], diagram_.BedTop[1]);
    const TPoint p2 = MidPoint(diagram_.BedTop[2], diagram_.BedTop[3]);
    DottedLine(canvas_, p1, p2);
    canvas_.SetFontSize(kLabelPointSize);
    canvas_.SetBrushStyle(BrushStyle::bsClear);
    canvas_.SetFontColor(clBlue);
    std::int32_t angle = SegmentAngle({p1.X, p1.Y, p2.X, p2.Y});
    TPoint anchor = MidPoint(p1, p2);
    anchor = dipsRight ? MidPoint(p1, anchor) : MidPoint(p2, anchor);
    if (angle != 0) {
        angle -= 180;
    }
    DrawRotatedText(canvas_, tag, anchor.X, anchor.Y, angle);
}

double DiagramAnnotation::LabelThickness(std::int32_t Dip, std::string_view tag) {
    // The true thickness: at right angles to the contacts, from the middle of the upper
    // contact's section towards the lower contact.
    const bool dipsRight = DrawnDipDirection(diagram_) == 'R';
    const std::int64_t turn = static_cast<std::int64_t>(Dip) + 90;
    const double radians =
        StoreDouble(static_cast<Extended>(dipsRight ? turn : -turn) * Pi / 180.0L);
    const Extended thickness = diagram_.TrueThickness;
    std::int32_t dx = RoundToInt(cosl(radians) * thickness);
    std::int32_t dy = RoundToInt(sinl(radians) * thickness);
    if (!dipsRight) {
        dx = Saturate(std::llabs(dx));
        dy = Saturate(std::llabs(dy));
    }
    canvas_.SetPenStyle(PenStyle::psDot);
    TPoint q1 = MidPoint(diagram_.BedFront[1], diagram_.BedFront[2]);
    if (diagram_.Outcrop == OutcropExtent::CoversEdge) {
        // The upper contact of an outcrop wider than the block lies above the ground: the line
        // starts on it, above the middle of the ground's front edge, and crosses the ground.
        q1 = NearestOnLine(MidPoint(diagram_.SurfacePlane[0], diagram_.SurfacePlane[1]),
                           diagram_.UpperContact);
    }
    const TPoint q2{SatAdd(q1.X, dx), SatAdd(q1.Y, dy)};
    DottedLine(canvas_, q1, q2);
    canvas_.SetPenStyle(PenStyle::psSolid);

    std::int32_t tilt = SegmentAngle({q1.X, q1.Y, q2.X, q2.Y});
    TPoint anchor = MidPoint(q1, q2);
    anchor = dipsRight ? MidPoint(q2, anchor) : MidPoint(q1, anchor);
    if (tilt != 0 && !dipsRight) {
        tilt -= 180;
    }
    DrawRotatedText(canvas_, tag, anchor.X, anchor.Y, tilt);
    return Distance(q1.X, q1.Y, q2.X, q2.Y);
}

void DiagramAnnotation::DrawContactContinuations() {
    // The parts of the contacts that the ground cut away, above the outcrop. An outcrop wider
    // than the block, or a bed along the ground, has none on the block.
    if (diagram_.Outcrop != OutcropExtent::Whole) {
        return;
    }
    canvas_.SetPenStyle(PenStyle::psDot);
    DottedLine(canvas_, {diagram_.LowerContact.X1, diagram_.LowerContact.Y1}, diagram_.BedFront[0]);
    DottedLine(canvas_, {diagram_.UpperContact.X1, diagram_.UpperContact.Y1}, diagram_.BedFront[1]);
}

}  // namespace korvalen
