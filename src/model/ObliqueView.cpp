#include "model/ObliqueView.h"

#include <cmath>

#include "geometry/Numeric.h"

namespace korvalen::model {

Box BoxOf(const BlockPixels& block) {
    const double back = block.depth;
    const double up = Div2(block.depth);
    return {static_cast<double>(block.width), std::sqrt(back * back + up * up),
            static_cast<double>(block.height)};
}

ObliqueView ViewOf(const BlockPixels& block, std::int32_t imageWidth, std::int32_t imageHeight,
                   bool seenFromWest) {
    const TPoint topLeft{SatSub(SatSub(Div2(imageWidth), Div2(block.width)), Div2(block.depth)),
                         SatSub(imageHeight, SatAdd(block.height, 10))};
    return {topLeft, block, BoxOf(block), seenFromWest};
}

Direction SideShown(const ObliqueView& view) {
    return view.seenFromWest ? Direction::West : Direction::East;
}

TPoint ToPixel(const ObliqueView& view, Vec3 point) {
    const Box& box = view.box;
    const double x = view.seenFromWest ? box.width - point.x : point.x;
    const double back = box.depth > 0.0 ? point.y / box.depth : 0.0;
    const double px = view.frontTopLeft.X + x + back * view.block.depth;
    const double py = view.frontTopLeft.Y + (box.height - point.z) - back * Div2(view.block.depth);
    return {RoundToInt(px), RoundToInt(py)};
}

PixelPolygon ToPixels(const ObliqueView& view, const ConvexPolygon& polygon) {
    PixelPolygon pixels;
    for (const Vec3& corner : polygon) {
        pixels.corners[pixels.size++] = ToPixel(view, corner);
    }
    return pixels;
}

}  // namespace korvalen::model
