#include "files/SurfaceImage.h"

namespace korvalen {

QImage SurfaceImage(const Canvas& canvas) {
    if (canvas.Pixels() == nullptr) {
        return {};
    }
    // The const constructor keeps the image read-only: a change to it detaches a copy
    // instead of writing into the surface.
    return QImage(reinterpret_cast<const uchar*>(canvas.Pixels()), canvas.Width(), canvas.Height(),
                  static_cast<qsizetype>(canvas.Width()) * 4, QImage::Format_RGB32);
}

QRect ToQRect(const SurfaceRect& rect) {
    return {rect.X, rect.Y, rect.Width, rect.Height};
}

QRegion ToQRegion(const SurfaceRegion& region) {
    QRegion result;
    for (const SurfaceRect& rect : region.Rects()) {
        result += ToQRect(rect);
    }
    return result;
}

}  // namespace korvalen
