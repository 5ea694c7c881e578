#include "ui/TrackBar.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

namespace korvalen {

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Vertical, parent) {
    // Minimum at the top; the Up key moves the thumb up, towards the minimum.
    setInvertedAppearance(true);
    setInvertedControls(true);
    setTracking(true);
    connect(this, &QSlider::valueChanged, this, [this] {
        if (!settingFromCode_) {
            Notify();
        }
    });
    // The end of a drag is a notification of its own, even when the position is unchanged.
    connect(this, &QSlider::sliderReleased, this, &TrackBar::Notify);
}

QRect TrackBar::ThumbRectAt(int position) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.sliderPosition = position;
    option.sliderValue = position;
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

void TrackBar::sliderChange(SliderChange change) {
    const int position = sliderPosition();
    if (change != SliderValueChange || !shownPosition_) {
        QSlider::sliderChange(change);
        shownPosition_ = position;
        return;
    }
    // The full width of the slider along the thumb's old and new places and everything
    // between them (the groove's filled part ends at the thumb), with room for the thumb's
    // outline.
    constexpr int kOutline = 3;
    const QRect moved = ThumbRectAt(*shownPosition_).united(ThumbRectAt(position));
    shownPosition_ = position;
    if (orientation() == Qt::Vertical) {
        update(0, moved.top() - kOutline, width(), moved.height() + 2 * kOutline);
    } else {
        update(moved.left() - kOutline, 0, moved.width() + 2 * kOutline, height());
    }
}

void TrackBar::Notify() {
    if (onChange_) {
        onChange_();
    }
}

void TrackBar::SetPosition(int position) {
    position = std::clamp(position, minimum(), maximum());
    if (position == value()) {
        return;
    }
    settingFromCode_ = true;
    setValue(position);
    settingFromCode_ = false;
    Notify();
}

void TrackBar::DragTo(int position) {
    setSliderDown(true);
    setSliderPosition(std::clamp(position, minimum(), maximum()));
    setSliderDown(false);
}

namespace {

bool IsScrollKey(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
    }
}

}  // namespace

void TrackBar::keyPressEvent(QKeyEvent* event) {
    const int before = value();
    QSlider::keyPressEvent(event);
    // A key that cannot move the thumb further (at either end) still notifies.
    if (IsScrollKey(event->key()) && value() == before) {
        Notify();
    }
}

void TrackBar::keyReleaseEvent(QKeyEvent* event) {
    QSlider::keyReleaseEvent(event);
    // Releasing a scroll key ends the track, which notifies once more.
    if (IsScrollKey(event->key()) && !event->isAutoRepeat()) {
        Notify();
    }
}

}  // namespace korvalen
