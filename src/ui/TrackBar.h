#pragma once

#include <QRect>
#include <QSlider>
#include <functional>
#include <optional>

namespace korvalen {

// A vertical slider with the minimum at the top and one change handler, which runs:
// - when the program sets the position to a different value (clamped to the range), at
//   once, inside the assignment; setting the position it already has runs nothing;
// - for every scroll notification of the user's mouse or keyboard, also for those that leave
//   the position unchanged, such as the end of a drag.
// A change of position repaints only the strip between the thumb's old and new places, where
// the thumb and the filled part of the groove change, not the whole slider.
class TrackBar : public QSlider {
    Q_OBJECT
  public:
    explicit TrackBar(QWidget* parent = nullptr);

    int Position() const { return value(); }
    void SetPosition(int position);
    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

    // Drags the thumb to a position as a user would: notifications while moving and at
    // the end of the drag.
    void DragTo(int position);

  protected:
    void sliderChange(SliderChange change) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    void Notify();
    QRect ThumbRectAt(int position) const;

    bool settingFromCode_ = false;
    std::optional<int> shownPosition_;  // the position the thumb was last asked to show
    std::function<void()> onChange_;
};

}  // namespace korvalen
