#include "ui/ImageControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace korvalen {

namespace {

int Floor(double value) {
    return static_cast<int>(std::floor(value));
}

}  // namespace

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageControl::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (image_ != nullptr && !image_->isNull()) {
        painter.drawImage(0, 0, *image_);
    }
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    clickPending_ = event->button() == Qt::LeftButton;
    buttonDown_ = true;
    if (OnMouseDown) {
        const QPointF p = event->position();
        OnMouseDown(event->button(), Floor(p.x()), Floor(p.y()));
    }
}

void ImageControl::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click: a press, but its release is no click. Where the
    // platform has already delivered that press on its own, it is not reported twice.
    clickPending_ = false;
    if (buttonDown_) {
        return;
    }
    buttonDown_ = true;
    if (OnMouseDown) {
        const QPointF p = event->position();
        OnMouseDown(event->button(), Floor(p.x()), Floor(p.y()));
    }
}

void ImageControl::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) {
        const QPointF p = event->position();
        OnMouseMove(Floor(p.x()), Floor(p.y()));
    }
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    const int x = Floor(p.x());
    const int y = Floor(p.y());
    if (event->button() == Qt::LeftButton && clickPending_ && rect().contains(x, y) && OnClick) {
        clickPending_ = false;
        OnClick();
    }
    clickPending_ = false;
    buttonDown_ = false;
    if (OnMouseUp) {
        OnMouseUp(event->button(), x, y);
    }
}

void ImageControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (OnResize) {
        OnResize();
    }
}

}  // namespace korvalen
