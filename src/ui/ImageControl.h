#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace korvalen {

// Shows the drawing surface unscaled from its top-left corner and reports the mouse:
// a left press runs MouseDown, its release Click (only when the release lies inside the
// control) and then MouseUp; the second press of a double click runs MouseDown and MouseUp
// but no Click; other buttons run MouseDown and MouseUp only. Pointer movements run
// MouseMove, also outside the control while a button pressed on it is held.
class ImageControl : public QWidget {
    Q_OBJECT
  public:
    explicit ImageControl(QWidget* parent = nullptr);

    void SetImage(const QImage* image) { image_ = image; }

    std::function<void(Qt::MouseButton, int x, int y)> OnMouseDown;
    std::function<void(int x, int y)> OnMouseMove;
    std::function<void()> OnClick;
    std::function<void(Qt::MouseButton, int x, int y)> OnMouseUp;
    std::function<void()> OnResize;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    const QImage* image_ = nullptr;
    bool clickPending_ = false;  // a left press that a release may complete into a click
    bool buttonDown_ = false;    // a press has been reported and not yet released
};

}  // namespace korvalen
