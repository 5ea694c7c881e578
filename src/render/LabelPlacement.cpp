#include "render/LabelPlacement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

#include "geometry/Numeric.h"
#include "geometry/Primitives.h"
#include "geometry/ViewSide.h"

namespace korvalen {

namespace {

constexpr int kLabelPointSize = 10;
// Labels keep this far in from the block's outline.
constexpr double kOutlineMargin = 1.0;
// Steps, in pixels, by which a label that does not fit where it belongs is moved along.
constexpr double kShiftStep = 4.0;
constexpr int kMostShifts = 160;
// How far beyond its line's ends a text may go where the line cannot be shown.
constexpr double kTextRoom = 100.0;
// How far, in text heights, a text may move across its line: on it, then either side.
constexpr std::array<double, 7> kSides{0.0, 1.0, -1.0, 1.5, -1.5, 2.0, -2.0};

double Cross(DrawingPoint o, DrawingPoint a, DrawingPoint b) {
    return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

DrawingPoint Of(TPoint p) {
    return {static_cast<double>(p.X), static_cast<double>(p.Y)};
}

std::vector<DrawingPoint> ConvexHull(std::vector<DrawingPoint> points) {
    std::sort(points.begin(), points.end(), [](DrawingPoint a, DrawingPoint b) {
        return a.X < b.X || (a.X == b.X && a.Y < b.Y);
    });
    points.erase(
        std::unique(points.begin(), points.end(),
                    [](DrawingPoint a, DrawingPoint b) { return a.X == b.X && a.Y == b.Y; }),
        points.end());
    if (points.size() < 3) {
        return {};
    }
    std::vector<DrawingPoint> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = hull.size();
        for (const DrawingPoint& p : points) {
            while (hull.size() >= start + 2 &&
                   Cross(hull[hull.size() - 2], hull.back(), p) <= 0.0) {
                hull.pop_back();
            }
            hull.push_back(p);
        }
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    return hull.size() >= 3 ? hull : std::vector<DrawingPoint>{};
}

// The box a text covers from the top-left corner of its unturned position, turned.
std::array<DrawingPoint, 4> TurnedBox(TPoint at, std::int32_t escapement, TPoint extent) {
    const double radians = escapement / 10.0 * std::acos(-1.0) / 180.0;
    // Along the baseline and down from it, as seen on the screen (Y downwards).
    const DrawingPoint along{std::cos(radians), -std::sin(radians)};
    const DrawingPoint down{std::sin(radians), std::cos(radians)};
    const DrawingPoint o = Of(at);
    const double w = extent.X;
    const double h = extent.Y;
    return {{o,
             {o.X + w * along.X, o.Y + w * along.Y},
             {o.X + w * along.X + h * down.X, o.Y + w * along.Y + h * down.Y},
             {o.X + h * down.X, o.Y + h * down.Y}}};
}

bool BoxInside(std::span<const DrawingPoint> outline, const TextPlacement& text) {
    return std::all_of(text.Box.begin(), text.Box.end(),
                       [&](DrawingPoint p) { return InsideOutline(outline, p, kOutlineMargin); });
}

// Shifts in the order in which they are tried: none, then ever further either way.
std::vector<double> Shifts() {
    std::vector<double> shifts{0.0};
    for (int i = 1; i <= kMostShifts; ++i) {
        shifts.push_back(i * kShiftStep);
        shifts.push_back(-i * kShiftStep);
    }
    return shifts;
}

TPoint Moved(TPoint p, double dx, double dy) {
    return {SatAdd(p.X, RoundToInt(dx)), SatAdd(p.Y, RoundToInt(dy))};
}

// The same text moved by its height along its own downward direction (`side` 1) or against
// it (-1): across its line, whichever side of the line it lay on (a text turned half a turn
// to read upright lies on the other side).
TextPlacement Across(const TextPlacement& placed, double side) {
    const double downX = side * (placed.Box[3].X - placed.Box[0].X);
    const double downY = side * (placed.Box[3].Y - placed.Box[0].Y);
    TextPlacement moved = placed;
    moved.At = {SatAdd(placed.At.X, RoundToInt(downX)), SatAdd(placed.At.Y, RoundToInt(downY))};
    const double dx = moved.At.X - placed.At.X;
    const double dy = moved.At.Y - placed.At.Y;
    for (DrawingPoint& corner : moved.Box) {
        corner = {corner.X + dx, corner.Y + dy};
    }
    return moved;
}

// A placement asked for at (0, 0), moved to be asked for at `at`: the turn and the box do not
// depend on where the text goes.
TextPlacement Translated(const TextPlacement& atOrigin, TPoint at) {
    TextPlacement placed = atOrigin;
    placed.At = {SatAdd(atOrigin.At.X, at.X), SatAdd(atOrigin.At.Y, at.Y)};
    for (DrawingPoint& corner : placed.Box) {
        corner = {corner.X + at.X, corner.Y + at.Y};
    }
    return placed;
}

// The fractions [enter, leave] of the segment from a to b that lie inside the outline, at
// least `margin` in from its edges; none where no part does.
std::optional<std::pair<double, double>> ClipToOutline(std::span<const DrawingPoint> outline,
                                                       DrawingPoint a, DrawingPoint b,
                                                       double margin) {
    if (outline.size() < 3) {
        return std::nullopt;
    }
    double enter = 0.0;
    double leave = 1.0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const DrawingPoint e0 = outline[i];
        const DrawingPoint e1 = outline[(i + 1) % outline.size()];
        const double length = std::hypot(e1.X - e0.X, e1.Y - e0.Y);
        if (length == 0.0) {
            continue;
        }
        // How far inside the edge each end lies, less the margin.
        const double sa = Cross(e0, e1, a) / length - margin;
        const double sb = Cross(e0, e1, b) / length - margin;
        if (sa < 0.0 && sb < 0.0) {
            return std::nullopt;
        }
        if (sa < 0.0) {
            enter = std::max(enter, sa / (sa - sb));
        } else if (sb < 0.0) {
            leave = std::min(leave, sa / (sa - sb));
        }
    }
    if (enter >= leave) {
        return std::nullopt;
    }
    return std::pair{enter, leave};
}

}  // namespace

std::vector<DrawingPoint> BlockOutlinePolygon(const DiagramState& d) {
    const FacePolygon& s = d.SurfacePlane;
    const FacePolygon& b = d.BasePlane;
    std::vector<TPoint> front{s[0], s[1]};
    for (const TPoint corner : {b[0], b[1]}) {
        // The block lies on the clockwise side of the front edge, seen on the screen.
        const std::int64_t side =
            (std::int64_t{s[1].X} - s[0].X) * (std::int64_t{corner.Y} - s[0].Y) -
            (std::int64_t{s[1].Y} - s[0].Y) * (std::int64_t{corner.X} - s[0].X);
        if (side >= 0) {
            front.push_back(corner);
        }
    }
    std::vector<DrawingPoint> points;
    for (const TPoint p : front) {
        points.push_back(Of(p));
        points.push_back(Of(MovedBack(d, p)));
    }
    return ConvexHull(std::move(points));
}

bool InsideOutline(std::span<const DrawingPoint> outline, DrawingPoint p, double margin) {
    if (outline.size() < 3) {
        return false;
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const DrawingPoint a = outline[i];
        const DrawingPoint c = outline[(i + 1) % outline.size()];
        const double length = std::hypot(c.X - a.X, c.Y - a.Y);
        if (length > 0.0 && Cross(a, c, p) / length < margin) {
            return false;
        }
    }
    return true;
}

TextPlacement PlaceRotatedText(Canvas& canvas, std::string_view Text, std::int32_t X,
                               std::int32_t Y, std::int32_t Angle) {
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
    const TPoint upright = canvas.TextExtent(Text);
    if (upsideDown) {
        const Extended across = (static_cast<Extended>(box.X) + upright.X) / 2.0L;
        const Extended down = (static_cast<Extended>(box.Y) + upright.Y) / 2.0L;
        const Extended radians = static_cast<Extended>(turn) * Pi / 180.0L;
        X = SatAdd(X, RoundToInt(across * cosl(radians) + down * sinl(radians)));
        Y = SatAdd(Y, RoundToInt(-across * sinl(radians) + down * cosl(radians)));
    }
    TextPlacement placed;
    placed.At = {X, Y};
    placed.Escapement = font.Escapement;
    placed.Box = TurnedBox(placed.At, placed.Escapement, upright);
    return placed;
}

bool BoxesOverlap(const TextPlacement& a, const TextPlacement& b) {
    // Two convex boxes are apart when an edge of one separates them.
    const auto separated = [](const std::array<DrawingPoint, 4>& p,
                              const std::array<DrawingPoint, 4>& q) {
        for (std::size_t i = 0; i < 4; ++i) {
            const DrawingPoint e0 = p[i];
            const DrawingPoint e1 = p[(i + 1) % 4];
            const double inner = Cross(e0, e1, p[(i + 2) % 4]);
            bool allOutside = true;
            for (const DrawingPoint& r : q) {
                allOutside = allOutside && Cross(e0, e1, r) * inner <= 0.0;
            }
            if (allOutside) {
                return true;
            }
        }
        return false;
    };
    return !separated(a.Box, b.Box) && !separated(b.Box, a.Box);
}

TPoint WithinOutline(std::span<const DrawingPoint> outline, TPoint from, TPoint to) {
    if (InsideOutline(outline, Of(to), 0.0) || outline.size() < 3) {
        return to;
    }
    // The last point of the segment inside: where it first crosses an edge going out.
    const DrawingPoint a = Of(from);
    const DrawingPoint b = Of(to);
    double leave = 1.0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const DrawingPoint e0 = outline[i];
        const DrawingPoint e1 = outline[(i + 1) % outline.size()];
        const double sa = Cross(e0, e1, a);
        const double sb = Cross(e0, e1, b);
        if (sb < 0.0 && sa > sb) {
            leave = std::min(leave, std::max(0.0, sa / (sa - sb)));
        }
    }
    // Rounded towards `from`, so that the end stays inside.
    const double x = a.X + leave * (b.X - a.X);
    const double y = a.Y + leave * (b.Y - a.Y);
    const auto towards = [](double v, double start) {
        return v > start ? std::floor(v) : std::ceil(v);
    };
    return {RoundToInt(towards(x, a.X)), RoundToInt(towards(y, a.Y))};
}

LabelLayout LayOutLabels(const DiagramState& d, Canvas& canvas, std::string_view widthTag,
                         std::string_view thicknessTag, std::int32_t dip) {
    const std::vector<DrawingPoint> outline = BlockOutlinePolygon(d);
    const bool dipsRight = DrawnDipDirection(d) == Direction::East;
    canvas.SetFontSize(kLabelPointSize);
    LabelLayout layout;

    // The outcrop width: across the outcrop, between the middles of the two contacts' traces
    // on the ground; its text a quarter of the way along, on the side the bed dips from.
    const TPoint p1 = MidPoint(d.BedTop[0], d.BedTop[1]);
    const TPoint p2 = MidPoint(d.BedTop[2], d.BedTop[3]);
    layout.WidthFrom = p1;
    layout.WidthTo = p2;
    std::int32_t angle = SegmentAngle({p1.X, p1.Y, p2.X, p2.Y});
    if (angle != 0) {
        angle -= 180;
    }
    const TPoint middle = MidPoint(p1, p2);
    const TPoint widthAnchor = dipsRight ? MidPoint(p1, middle) : MidPoint(p2, middle);
    // Where the text would reach out of the block (a narrow ground surface), it slides along
    // its line until it fits.
    const double widthLength = std::hypot(double(p2.X) - p1.X, double(p2.Y) - p1.Y);
    const DrawingPoint widthAlong =
        widthLength > 0.0 ? DrawingPoint{(p2.X - p1.X) / widthLength, (p2.Y - p1.Y) / widthLength}
                          : DrawingPoint{1.0, 0.0};
    const std::vector<double> shifts = Shifts();
    const TextPlacement widthAtOrigin = PlaceRotatedText(canvas, widthTag, 0, 0, angle);
    layout.WidthText = Translated(widthAtOrigin, widthAnchor);
    // ... or, where the text cannot lie on its side of the line, across it.
    bool widthPlaced = false;
    for (std::size_t i = 0; i < shifts.size() && !widthPlaced; ++i) {
        const double shift = shifts[i];
        const TPoint at = Moved(widthAnchor, shift * widthAlong.X, shift * widthAlong.Y);
        const TextPlacement placed = Translated(widthAtOrigin, at);
        for (const double side : kSides) {
            const TextPlacement candidate = Across(placed, side);
            if (BoxInside(outline, candidate)) {
                layout.WidthText = candidate;
                widthPlaced = true;
                break;
            }
        }
    }

    // The true thickness: at right angles to the contacts, from the middle of the upper
    // contact's section towards the lower contact.
    const std::int64_t turn = static_cast<std::int64_t>(dip) + 90;
    const double radians =
        StoreDouble(static_cast<Extended>(dipsRight ? turn : -turn) * Pi / 180.0L);
    const Extended thickness = d.TrueThickness;
    std::int32_t dx = RoundToInt(cosl(radians) * thickness);
    std::int32_t dy = RoundToInt(sinl(radians) * thickness);
    if (!dipsRight) {
        dx = Saturate(std::llabs(dx));
        dy = Saturate(std::llabs(dy));
    }
    TPoint q1 = MidPoint(d.BedFront[1], d.BedFront[2]);
    if (d.Outcrop == OutcropExtent::CoversEdge) {
        // The upper contact of an outcrop wider than the block lies above the ground: the line
        // starts on it, above the middle of the ground's front edge, and crosses the ground.
        q1 = NearestOnLine(MidPoint(d.SurfacePlane[0], d.SurfacePlane[1]), d.UpperContact);
    }
    // Where the line or its text would leave the block, or the text would lie over the
    // outcrop width's, the line moves along the contacts, and its text along it, until both
    // fit: the nearest place that does.
    const double dipRadians = dip * std::acos(-1.0) / 180.0;
    const DrawingPoint downDip{(dipsRight ? 1.0 : -1.0) * std::cos(dipRadians),
                               std::sin(dipRadians)};
    const double ttLength = std::hypot(double(dx), double(dy));
    const DrawingPoint ttAlong =
        ttLength > 0.0 ? DrawingPoint{dx / ttLength, dy / ttLength} : DrawingPoint{1.0, 0.0};
    // The line's turn is the same wherever it goes (the tilt of a line between whole pixels).
    std::int32_t tilt = SegmentAngle({0, 0, dx, dy});
    if (tilt != 0 && !dipsRight) {
        tilt -= 180;
    }
    const TextPlacement thicknessAtOrigin = PlaceRotatedText(canvas, thicknessTag, 0, 0, tilt);
    const auto thicknessAt = [&](TPoint from, double textShift) {
        const TPoint to{SatAdd(from.X, dx), SatAdd(from.Y, dy)};
        const TPoint mid = MidPoint(from, to);
        TPoint anchor = dipsRight ? MidPoint(to, mid) : MidPoint(from, mid);
        anchor = Moved(anchor, textShift * ttAlong.X, textShift * ttAlong.Y);
        return Translated(thicknessAtOrigin, anchor);
    };
    layout.ThicknessFrom = q1;
    layout.ThicknessTo = {SatAdd(q1.X, dx), SatAdd(q1.Y, dy)};
    layout.ThicknessText = thicknessAt(q1, 0.0);
    layout.ThicknessLength = Distance(q1.X, q1.Y, layout.ThicknessTo.X, layout.ThicknessTo.Y);
    // The text slides along the line (a little beyond its ends) until it fits.
    const auto placeText = [&](TPoint from, double lowest, double highest) {
        for (const double textShift : shifts) {
            if (textShift < lowest || textShift > highest) {
                continue;
            }
            const TextPlacement placed = thicknessAt(from, textShift);
            for (const double side : kSides) {
                const TextPlacement candidate = Across(placed, side);
                if (BoxInside(outline, candidate) && !BoxesOverlap(candidate, layout.WidthText)) {
                    return std::optional(candidate);
                }
            }
        }
        return std::optional<TextPlacement>();
    };
    for (const double shift : shifts) {
        const TPoint from = Moved(q1, shift * downDip.X, shift * downDip.Y);
        const TPoint to{SatAdd(from.X, dx), SatAdd(from.Y, dy)};
        if (!InsideOutline(outline, Of(from), kOutlineMargin) ||
            !InsideOutline(outline, Of(to), kOutlineMargin)) {
            continue;
        }
        if (const std::optional<TextPlacement> placed = placeText(from, -ttLength, ttLength)) {
            layout.ThicknessFrom = from;
            layout.ThicknessTo = to;
            layout.ThicknessText = *placed;
            return layout;
        }
    }
    // A bed thicker than the block can show across itself (a sliver of front face under a
    // cliff): the line goes where most of it lies inside the block, and only that part is
    // drawn; the text goes along that part.
    double longest = 0.0;
    for (const double shift : shifts) {
        const TPoint from = Moved(q1, shift * downDip.X, shift * downDip.Y);
        const TPoint to{SatAdd(from.X, dx), SatAdd(from.Y, dy)};
        const auto inside = ClipToOutline(outline, Of(from), Of(to), kOutlineMargin);
        if (!inside || (inside->second - inside->first) * ttLength <= longest) {
            continue;
        }
        // The text's anchor sits a quarter of the line from one end: it may move by as much as
        // the hidden part on that side, and along the part shown.
        const double anchorAt = dipsRight ? 0.75 : 0.25;
        const double lowest = (inside->first - anchorAt) * ttLength;
        const double highest = (inside->second - anchorAt) * ttLength;
        if (const std::optional<TextPlacement> placed = placeText(from, lowest, highest)) {
            longest = (inside->second - inside->first) * ttLength;
            // Rounded towards the inside of the shown part.
            const auto at = [&](double fraction, double inward) {
                const double x = from.X + fraction * dx;
                const double y = from.Y + fraction * dy;
                return TPoint{RoundToInt(x + inward * ttAlong.X),
                              RoundToInt(y + inward * ttAlong.Y)};
            };
            layout.ThicknessFrom = at(inside->first, 0.5);
            layout.ThicknessTo = at(inside->second, -0.5);
            layout.ThicknessText = *placed;
        }
    }
    if (longest == 0.0) {
        // No part of the line can be shown (a bed along a vertical cliff, whose block has no
        // breadth): only its text is, where it fits near the line's start.
        layout.ThicknessTo = layout.ThicknessFrom;
        for (const double shift : shifts) {
            const TPoint from = Moved(q1, shift * downDip.X, shift * downDip.Y);
            const double room = ttLength + kTextRoom;
            if (const std::optional<TextPlacement> placed = placeText(from, -room, room)) {
                layout.ThicknessText = *placed;
                break;
            }
        }
    }
    return layout;
}

}  // namespace korvalen
