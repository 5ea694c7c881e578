#include "ui/SurfaceView.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "files/SurfaceImage.h"
#include "render/Canvas.h"

namespace korvalen {

SurfaceView::SurfaceView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceView::Show(const Canvas* surface, double ratio, const SurfaceRect& changed) {
    const bool whole = surface != surface_ || ratio != ratio_;
    surface_ = surface;
    ratio_ = ratio;
    if (whole) {
        update();
        return;
    }
    if (changed.Empty()) {
        return;
    }
    // The changed device pixels in logical ones, widened to whole logical pixels.
    const int left = static_cast<int>(std::floor(changed.X / ratio));
    const int top = static_cast<int>(std::floor(changed.Y / ratio));
    const int right = static_cast<int>(std::ceil((changed.X + changed.Width) / ratio));
    const int bottom = static_cast<int>(std::ceil((changed.Y + changed.Height) / ratio));
    update(QRect(left, top, right - left, bottom - top));
}

void SurfaceView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    if (surface_ == nullptr || surface_->Pixels() == nullptr) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    QImage picture = SurfaceImage(*surface_);
    picture.setDevicePixelRatio(ratio_);
    painter.drawImage(QPointF(0.0, 0.0), picture);
}

}  // namespace korvalen
