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

QImage TakeSurfaceImage(Canvas& canvas, std::shared_ptr<PixelStore> store) {
    if (canvas.Pixels() == nullptr) {
        return {};
    }
    const int width = canvas.Width();
    const int height = canvas.Height();
    // The image's cleanup gets the buffer back when the last copy of the image goes, and
    // hands it to the store, if any.
    struct Pixels {
        std::vector<std::uint32_t> Bits;
        std::shared_ptr<PixelStore> Store;
    };
    auto owned = std::make_unique<Pixels>(Pixels{canvas.TakePixels(), std::move(store)});
    auto* const bits = reinterpret_cast<uchar*>(owned->Bits.data());
    const auto release = [](void* info) {
        const std::unique_ptr<Pixels> done(static_cast<Pixels*>(info));
        if (done->Store) {
            done->Store->Give(std::move(done->Bits));
        }
    };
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
