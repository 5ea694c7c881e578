#pragma once

#include <QLabel>
#include <functional>

namespace korvalen {

// A label that runs a click handler when the left button is pressed and released on it.
class ClickableLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);
    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
    std::function<void()> onClick_;
};

}  // namespace korvalen
