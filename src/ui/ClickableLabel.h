#pragma once

#include <QLabel>
#include <functional>

namespace korvalen {

// A label that runs a click handler when the left button is pressed and released on it, or
// when Enter or Space is pressed while it has the keyboard focus. It takes the focus by Tab
// or a click and shows it with the style's focus frame. It paints its plain text itself,
// as one line, where and as the label would.
class ClickableLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);
    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect TextRect() const;

    bool pressed_ = false;
    std::function<void()> onClick_;
};

}  // namespace korvalen
