#pragma once

#include <QFrame>
#include <functional>

namespace korvalen {

// A framed panel whose children are placed by a layout function, run on every resize:
// the way docked controls take their places (top, bottom, left, right, then the rest).
class DockedPanel : public QFrame {
  public:
    explicit DockedPanel(QWidget* parent = nullptr) : QFrame(parent) {}
    void SetLayoutFunction(std::function<void()> arrange) { arrange_ = std::move(arrange); }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QFrame::resizeEvent(event);
        if (arrange_) {
            arrange_();
        }
    }

  private:
    std::function<void()> arrange_;
};

}  // namespace korvalen
