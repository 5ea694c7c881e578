#include "ui/AzimuthDial.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>
#include <cmath>
#include <numbers>

#include "geometry/DipAzimuth.h"

namespace korvalen {

namespace {

constexpr int kSide = 76;
constexpr int kLeastSide = 56;
constexpr int kPageDegrees = 15;
// The pointer this close to the centre gives no direction.
constexpr double kDeadRadius = 2.0;

// The point at `radius` from `centre` in the direction of `azimuth`: clockwise from the top.
QPointF Towards(QPointF centre, double radius, double azimuth) {
    const double a = azimuth * std::numbers::pi / 180.0;
    return {centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a)};
}

}  // namespace

AzimuthDial::AzimuthDial(QWidget* parent) : QDial(parent) {
    setRange(0, 359);
    setWrapping(true);
    setSingleStep(1);
    setPageStep(kPageDegrees);
    setTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    letters_ = {QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("S"), QStringLiteral("W")};
    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        if (!settingFromCode_ && onChange_) {
            onChange_();
        }
    });
}

QSize AzimuthDial::sizeHint() const {
    return {kSide, kSide};
}

QSize AzimuthDial::minimumSizeHint() const {
    return {kLeastSide, kLeastSide};
}

void AzimuthDial::SetPointLetters(const QString& north, const QString& east, const QString& south,
                                  const QString& west) {
    letters_ = {north, east, south, west};
    update();
}

void AzimuthDial::SetAzimuth(int azimuth) {
    const int a = NormalAzimuth(azimuth);
    if (a == value()) {
        return;
    }
    settingFromCode_ = true;
    setValue(a);
    settingFromCode_ = false;
}

void AzimuthDial::SetFromUser(int azimuth) {
    setValue(NormalAzimuth(azimuth));
}

void AzimuthDial::TurnBy(int degrees) {
    SetFromUser(value() + degrees);
}

void AzimuthDial::TurnTowards(QPointF point) {
    const QPointF centre = QRectF(rect()).center();
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    if (std::hypot(dx, dy) < kDeadRadius) {
        return;
    }
    // Clockwise from the top of the dial, as a compass counts.
    const double degrees = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
    SetFromUser(static_cast<int>(std::lround(degrees)));
}

void AzimuthDial::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    setSliderDown(true);
    TurnTowards(event->position());
}

void AzimuthDial::mouseMoveEvent(QMouseEvent* event) {
    if (!isSliderDown()) {
        event->ignore();
        return;
    }
    event->accept();
    TurnTowards(event->position());
}

void AzimuthDial::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isSliderDown()) {
        event->ignore();
        return;
    }
    event->accept();
    TurnTowards(event->position());
    setSliderDown(false);
}

void AzimuthDial::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Right:
            TurnBy(1);
            break;
        case Qt::Key_Down:
        case Qt::Key_Left:
            TurnBy(-1);
            break;
        case Qt::Key_PageUp:
            TurnBy(kPageDegrees);
            break;
        case Qt::Key_PageDown:
            TurnBy(-kPageDegrees);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void AzimuthDial::wheelEvent(QWheelEvent* event) {
    const int delta =
        event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    if (delta == 0) {
        event->ignore();
        return;
    }
    event->accept();
    TurnBy(delta > 0 ? 1 : -1);
}

void AzimuthDial::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor ink = palette().color(group, QPalette::WindowText);
    const QColor face = palette().color(group, QPalette::Base);
    const QColor symbol = isEnabled() ? QColor(128, 0, 128) : ink;

    const QRectF bounds = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double side = std::min(bounds.width(), bounds.height());
    const QPointF centre = bounds.center();
    const double ring = side / 2.0 - 1.0;
    // The letters of the compass points inside the ring, the ticks every 15 degrees.
    QFont small = font();
    small.setPixelSize(std::max(8, static_cast<int>(side / 7.0)));
    painter.setFont(small);
    const double letterRadius = ring - small.pixelSize() * 0.75 - 2.0;

    painter.setPen(QPen(ink, 1.0));
    painter.setBrush(face);
    painter.drawEllipse(centre, ring, ring);
    for (int a = 0; a < 360; a += kPageDegrees) {
        const double inner = a % 90 == 0 ? ring - 4.0 : ring - 2.5;
        painter.drawLine(Towards(centre, inner, a), Towards(centre, ring, a));
    }
    for (int i = 0; i < 4; ++i) {
        const QPointF at = Towards(centre, letterRadius, 90.0 * i);
        const QRectF box(at.x() - side / 4.0, at.y() - small.pixelSize(), side / 2.0,
                         2.0 * small.pixelSize());
        painter.drawText(box, Qt::AlignCenter, letters_[static_cast<std::size_t>(i)]);
    }

    // The strike-and-dip symbol: the strike at right angles to the azimuth across the centre,
    // the tick from the centre towards the dip.
    const double a = value();
    const double strikeHalf = ring * 0.5;
    painter.setPen(QPen(symbol, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(Towards(centre, strikeHalf, a - 90.0), Towards(centre, strikeHalf, a + 90.0));
    painter.drawLine(centre, Towards(centre, ring * 0.32, a));
    // The handle on the ring, where a press or drag turns it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(symbol);
    painter.drawEllipse(Towards(centre, ring - 1.5, a), 3.0, 3.0);

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

}  // namespace korvalen
