#pragma once

#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "render/Canvas.h"

namespace korvalen {

// Shows the drawing surface from its top-left corner and reports the mouse in drawing
// pixels: a left press runs MouseDown, its release Click (only when the release lies inside
// the control) and then MouseUp; the second press of a double click runs MouseDown and
// MouseUp but no Click; other buttons run MouseDown and MouseUp only. Pointer movements run
// MouseMove, also outside the control while a button pressed on it is held.
//
// The drawing is never smaller than its minimum size (the whole block must show). While
// the control is at least that large the drawing has the control's size and is shown pixel
// for pixel; a smaller control gets a drawing of the minimum size stretched to the control's
// proportions, shown reduced to fit (smoothly, aspect kept), and the mouse positions are
// mapped back to drawing pixels.
//
// Drawing pixels are logical pixels of the screen. On a screen with a whole device pixel
// ratio (2 on a high-density display or a projector set to 200 %) each drawing pixel is
// shown as a block of device pixels, so the exclusive-or picture stays exact and crisp;
// fractional ratios and reduced views are filtered smoothly.
class ImageControl : public QWidget {
    Q_OBJECT
  public:
    explicit ImageControl(QWidget* parent = nullptr);

    // The surface shown; it is read at every paint.
    void SetSurface(const Canvas* surface) { surface_ = surface; }

    // The smallest drawing, which also makes the control's own minimum: half of it, the most
    // the drawing is reduced. Then the size the drawing should have for the control's size.
    void SetMinimumDrawingSize(QSize size);
    QSize MinimumDrawingSize() const { return minimumDrawing_; }
    QSize DrawingSize() const;
    // How much the shown drawing is reduced: 1 at its full size, less when fitted.
    double ViewScale() const;
    // The drawing pixel under a point of the control, and the control point at the centre of
    // a drawing pixel.
    QPoint DrawingPoint(QPointF controlPoint) const;
    QPointF ControlPoint(QPoint drawingPoint) const;

    // Repaints the part of the control that shows this part of the drawing.
    void UpdateDrawing(const QRegion& drawingRegion);

    // Lines the drawing writes at its top left (a problem's givens), written again over them
    // in type readable on the screen while the drawing is shown reduced, where its own would
    // be too small; nothing else of the drawing is covered. None: the drawing as it is.
    void SetLegend(const QStringList& lines);
    // Where the legend is written in the control; empty while it is not.
    QRect LegendRect() const;

    std::function<void(Qt::MouseButton, int x, int y)> OnMouseDown;
    std::function<void(int x, int y)> OnMouseMove;
    std::function<void()> OnClick;
    std::function<void(Qt::MouseButton, int x, int y)> OnMouseUp;
    std::function<void()> OnResize;
    // A key pressed while the drawing has the focus (it takes the focus only where its owner
    // gives it a focus policy); true where it was taken.
    std::function<bool(const QKeyEvent&)> OnKey;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool HasImage() const { return surface_ != nullptr && surface_->Pixels() != nullptr; }
    bool Smooth() const;
    QRectF ShownRect() const;

    QFont LegendFont() const;

    const Canvas* surface_ = nullptr;
    QStringList legend_;
    QSize minimumDrawing_;
    bool clickPending_ = false;  // a left press that a release may complete into a click
    bool buttonDown_ = false;    // a press has been reported and not yet released
};

}  // namespace korvalen
