#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "geometry/DiagramState.h"
#include "geometry/Types.h"
#include "render/Canvas.h"

namespace korvalen {

// A point of the drawing before rounding.
struct DrawingPoint {
    double X = 0.0;
    double Y = 0.0;
};

// The block's outline as the picture shows it, in the construction's columns: the convex
// polygon around the front face below the ground, the ground surface and the side face (the
// block cut by the ground is convex, and so is its oblique picture). Counter-clockwise as
// seen on the screen; empty for a block without area.
std::vector<DrawingPoint> BlockOutlinePolygon(const DiagramState& d);

// Whether p lies inside the convex outline, at least `margin` pixels in from its edges.
bool InsideOutline(std::span<const DrawingPoint> outline, DrawingPoint p, double margin);

// A text as DrawRotatedText draws it: the top-left corner of its unturned position and its
// turn, both after a text that would read upside down has been turned half a turn about the
// middle of its box; and the box it covers, corner by corner.
struct TextPlacement {
    TPoint At;
    std::int32_t Escapement = 0;  // tenths of a degree, counter-clockwise on the screen
    std::array<DrawingPoint, 4> Box{};
};

// Where the canvas's current font (at Angle degrees) puts Text asked for at (X, Y).
TextPlacement PlaceRotatedText(Canvas& canvas, std::string_view Text, std::int32_t X,
                               std::int32_t Y, std::int32_t Angle);

// Whether two texts' boxes overlap (touching counts as apart).
bool BoxesOverlap(const TextPlacement& a, const TextPlacement& b);

// The labels of a held button: the outcrop-width line across the outcrop and its text, the
// true-thickness line across the bed and its text, and the contacts' continuations above the
// ground, each placed so that it lies inside the block's outline and the two texts apart.
struct LabelLayout {
    TPoint WidthFrom;
    TPoint WidthTo;
    TextPlacement WidthText;
    TPoint ThicknessFrom;
    TPoint ThicknessTo;
    TextPlacement ThicknessText;
    // The thickness line's length, the part the block cannot show included.
    double ThicknessLength = 0.0;
};

// Lays the labels out with the given texts in the canvas's 10 point font (which it leaves set).
LabelLayout LayOutLabels(const DiagramState& d, Canvas& canvas, std::string_view widthTag,
                         std::string_view thicknessTag, std::int32_t dip);

// The part of the segment from `from` (inside the outline) towards `to` that lies inside the
// outline, as whole pixels: `to` itself where it lies inside.
TPoint WithinOutline(std::span<const DrawingPoint> outline, TPoint from, TPoint to);

}  // namespace korvalen
