#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <memory>

#include "files/PixelStore.h"
#include "render/Canvas.h"
#include "render/SurfaceRect.h"

namespace korvalen {

// The surface's pixels as a QImage (Format_RGB32) that shares them, without a copy: valid
// until the surface is resized or destroyed, and showing every later drawing. A surface
// without area gives a null image.
QImage SurfaceImage(const Canvas& canvas);

// The surface's pixels moved into a QImage (Format_RGB32) that owns them, without a copy, for
// a picture that outlives its surface; the surface is left 0 x 0. A surface without area
// gives a null image. With a store, the pixels' memory goes to the store when the last copy of
// the image goes.
QImage TakeSurfaceImage(Canvas& canvas, std::shared_ptr<PixelStore> store = nullptr);

QRect ToQRect(const SurfaceRect& rect);
QRegion ToQRegion(const SurfaceRegion& region);

}  // namespace korvalen
