#include "files/SurfaceImage.h"

#include <memory>
#include <vector>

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

QImage TakeSurfaceImage(Canvas& canvas) {
    if (canvas.Pixels() == nullptr) {
        return {};
    }
    const int width = canvas.Width();
    const int height = canvas.Height();
    // The image's cleanup gets the buffer back when the last copy of the image goes.
    using Pixels = std::vector<std::uint32_t>;
    auto owned = std::make_unique<Pixels>(canvas.TakePixels());
    auto* const bits = reinterpret_cast<uchar*>(owned->data());
    const auto release = [](void* info) { std::unique_ptr<Pixels>(static_cast<Pixels*>(info)); };
    return QImage(bits, width, height, static_cast<qsizetype>(width) * 4, QImage::Format_RGB32,
                  release, owned.release());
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
