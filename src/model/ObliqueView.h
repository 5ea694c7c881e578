#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "geometry/Types.h"
#include "model/BlockModel.h"
#include "model/ConvexPolygon.h"
#include "model/Vec3.h"

namespace korvalen::model {

// The block of the diagram in pixels: its front face width x height, and the oblique depth
// (a point moved back by the whole depth is drawn `depth` pixels right and depth div 2 up).
struct BlockPixels {
    std::int32_t width = 500;
    std::int32_t height = 450;
    std::int32_t depth = 200;
};

// The box of the world that the diagram shows. One world unit is one pixel of the front face,
// so the box is width x height as drawn. Its depth is the drawn length of a receding edge,
// sqrt(depth^2 + (depth div 2)^2), about 223.6 for today's 200: every length along the
// block's three edges is drawn at its true length (the cavalier form of the oblique view),
// the ground's map looks as long back as it is, and a bed's strike drawn on the ground shows
// its true angle to the front edge once the receding direction is read as north.
Box BoxOf(const BlockPixels& block);

// Today's oblique view of the block in an image of the given size: the front face's top-left
// corner at (image width div 2 - width div 2 - depth div 2, image height - height - 10).
// Seen from the west (the ground falling west too steeply to be seen from the south-east),
// the construction draws the world's mirror image (east and west swapped) in the same frame,
// which the canvas then mirrors again; the frame's coordinates are those ToPixel gives.
struct ObliqueView {
    TPoint frontTopLeft;
    BlockPixels block;
    Box box;
    bool seenFromWest = false;
};
ObliqueView ViewOf(const BlockPixels& block, std::int32_t imageWidth, std::int32_t imageHeight,
                   bool seenFromWest);

// The side face the view shows: the east face from the south-east, the west face from the
// south-west.
Direction SideShown(const ObliqueView& view);

// Where a world point lands in the construction's pixels (x right, y down): the front face
// as drawn, a point moved back by y going y * depth / box depth right and
// y * (depth div 2) / box depth up. Rounded to the nearest pixel (ties to even) here and
// nowhere before.
TPoint ToPixel(const ObliqueView& view, Vec3 point);

// A polygon's corners in pixels; corners that round to the same pixel as the one before are
// kept (the count is the polygon's).
struct PixelPolygon {
    std::array<TPoint, ConvexPolygon::kCapacity> corners{};
    std::size_t size = 0;
};
PixelPolygon ToPixels(const ObliqueView& view, const ConvexPolygon& polygon);

}  // namespace korvalen::model
