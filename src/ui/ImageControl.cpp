#include "ui/ImageControl.h"

#include "files/SurfaceImage.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace korvalen {

namespace {

int Floor(double value) {
    return static_cast<int>(std::floor(value));
}

int Ceil(double value) {
    return static_cast<int>(std::ceil(value));
}

// The drawing is shown reduced at most this many times.
constexpr int kMostReduction = 2;

// Smooth reduction reads the neighbours of each drawing pixel; a changed pixel may alter the
// shown pixels this far around it.
constexpr int kFilterReach = 2;

}  // namespace

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // The paint covers every pixel it is asked for (the picture, or the background beside
    // it), so the toolkit need not clear anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageControl::SetMinimumDrawingSize(QSize size) {
    minimumDrawing_ = size;
    setMinimumSize(size / kMostReduction);
}

QSize ImageControl::DrawingSize() const {
    const QSize control = size();
    const QSize least = minimumDrawing_;
    if (least.isEmpty() ||
        (control.width() >= least.width() && control.height() >= least.height())) {
        return control;
    }
    if (control.width() <= 0 || control.height() <= 0) {
        return least;
    }
    // The minimum stretched to the control's proportions along the side that has room, so
    // that the reduced drawing fills the control.
    const std::int64_t cw = control.width();
    const std::int64_t ch = control.height();
    const std::int64_t mw = least.width();
    const std::int64_t mh = least.height();
    if (cw * mh <= ch * mw) {
        const std::int64_t height = (ch * mw + cw - 1) / cw;
        return {least.width(), static_cast<int>(std::max(mh, height))};
    }
    const std::int64_t width = (cw * mh + ch - 1) / ch;
    return {static_cast<int>(std::max(mw, width)), least.height()};
}

double ImageControl::ViewScale() const {
    // A control without area shows nothing; positions then map one to one.
    if (!HasImage() || width() <= 0 || height() <= 0) {
        return 1.0;
    }
    const double across = static_cast<double>(width()) / surface_->Width();
    const double down = static_cast<double>(height()) / surface_->Height();
    return std::min({across, down, 1.0});
}

bool ImageControl::Smooth() const {
    const double ratio = devicePixelRatioF();
    return ViewScale() < 1.0 || ratio != std::floor(ratio);
}

QRectF ImageControl::ShownRect() const {
    if (!HasImage()) {
        return {};
    }
    const double scale = ViewScale();
    return {0.0, 0.0, surface_->Width() * scale, surface_->Height() * scale};
}

QPoint ImageControl::DrawingPoint(QPointF controlPoint) const {
    const double scale = ViewScale();
    return {Floor(controlPoint.x() / scale), Floor(controlPoint.y() / scale)};
}

QPointF ImageControl::ControlPoint(QPoint drawingPoint) const {
    const double scale = ViewScale();
    return {(drawingPoint.x() + 0.5) * scale, (drawingPoint.y() + 0.5) * scale};
}

void ImageControl::UpdateDrawing(const QRegion& drawingRegion) {
    if (drawingRegion.isEmpty()) {
        return;
    }
    if (!Smooth()) {
        update(drawingRegion);
        return;
    }
    const double scale = ViewScale();
    QRegion shown;
    for (const QRect& rect : drawingRegion) {
        const int left = Floor(rect.x() * scale) - kFilterReach;
        const int top = Floor(rect.y() * scale) - kFilterReach;
        const int right = Ceil((rect.x() + rect.width()) * scale) + kFilterReach;
        const int bottom = Ceil((rect.y() + rect.height()) * scale) + kFilterReach;
        shown += QRect(left, top, right - left, bottom - top);
    }
    update(shown);
}

namespace {

// The drawing writes its legend from this point, in 10-point type; shown reduced, it is
// written again in type of this size on the screen, in the drawing's blue on white.
constexpr QPoint kLegendAt(8, 6);
constexpr int kLegendPixels = 16;
constexpr int kLegendMargin = 3;
const QColor kLegendColor(0, 0, 255);

}  // namespace

void ImageControl::SetLegend(const QStringList& lines) {
    if (lines == legend_) {
        return;
    }
    const QRect before = LegendRect();
    legend_ = lines;
    update(before | LegendRect());
}

QFont ImageControl::LegendFont() const {
    QFont legendFont = font();
    legendFont.setPixelSize(kLegendPixels);
    return legendFont;
}

QRect ImageControl::LegendRect() const {
    if (legend_.isEmpty() || !HasImage() || ViewScale() >= 1.0) {
        return {};
    }
    const QFontMetrics metrics(LegendFont());
    int width = 0;
    for (const QString& line : legend_) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    const QPoint at = ControlPoint(kLegendAt).toPoint();
    return {at,
            QSize(width + 2 * kLegendMargin,
                  static_cast<int>(legend_.size()) * metrics.lineSpacing() + 2 * kLegendMargin)};
}

void ImageControl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRegion& exposed = event->region();
    const QRectF shown = ShownRect();
    // Beside the picture (while a new drawing for a resized control is still to come).
    const QRect covered(0, 0, Floor(shown.width()), Floor(shown.height()));
    for (const QRect& rect : exposed.subtracted(covered)) {
        painter.fillRect(rect, palette().window());
    }
    if (!HasImage()) {
        return;
    }
    // One exposed rectangle at a time, with the clip set to it: within a clip of several
    // rectangles the painter works span by span and hands the spans to worker threads, which
    // costs more than the copy.
    const bool smooth = Smooth();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    for (const QRect& rect : exposed.intersected(shown.toAlignedRect())) {
        painter.setClipRect(rect);
        if (smooth) {
            // Filtered: the whole picture, clipped, so that every shown pixel is filtered from
            // the same neighbours however it is repainted.
            painter.drawImage(shown, SurfaceImage(*surface_));
        } else {
            painter.drawImage(rect.topLeft(), SurfaceImage(*surface_), rect);
        }
    }
    const QRect legend = LegendRect();
    if (!legend.isEmpty() && exposed.intersects(legend)) {
        painter.setClipping(false);
        painter.fillRect(legend, Qt::white);
        painter.setFont(LegendFont());
        painter.setPen(kLegendColor);
        const QFontMetrics metrics(painter.font());
        QPoint line = legend.topLeft() + QPoint(kLegendMargin, kLegendMargin + metrics.ascent());
        for (const QString& text : legend_) {
            painter.drawText(line, text);
            line.ry() += metrics.lineSpacing();
        }
    }
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    clickPending_ = event->button() == Qt::LeftButton;
    buttonDown_ = true;
    if (OnMouseDown) {
        const QPoint p = DrawingPoint(event->position());
        OnMouseDown(event->button(), p.x(), p.y());
    }
}

void ImageControl::keyPressEvent(QKeyEvent* event) {
    if (OnKey && OnKey(*event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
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
        const QPoint p = DrawingPoint(event->position());
        OnMouseDown(event->button(), p.x(), p.y());
    }
}

void ImageControl::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) {
        const QPoint p = DrawingPoint(event->position());
        OnMouseMove(p.x(), p.y());
    }
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF position = event->position();
    const bool inside = rect().contains(Floor(position.x()), Floor(position.y()));
    if (event->button() == Qt::LeftButton && clickPending_ && inside && OnClick) {
        clickPending_ = false;
        OnClick();
    }
    clickPending_ = false;
    buttonDown_ = false;
    if (OnMouseUp) {
        const QPoint p = DrawingPoint(position);
        OnMouseUp(event->button(), p.x(), p.y());
    }
}

void ImageControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (OnResize) {
        OnResize();
    }
}

}  // namespace korvalen
