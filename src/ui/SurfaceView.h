#pragma once

#include <QWidget>

#include "render/SurfaceRect.h"

namespace korvalen {

class Canvas;

// A picture painted on one of the program's drawing surfaces, shown as it stands: the widget
// paints straight from the surface's pixels (no copy of the picture), and a repaint of part
// of the surface updates only that part of the widget. The surface has `ratio` device pixels
// a logical one, so that it is crisp at every scale.
class SurfaceView : public QWidget {
  public:
    explicit SurfaceView(QWidget* parent = nullptr);

    // Shows `surface` (which must outlive the widget or the next call), of which `changed`
    // (in its pixels) was painted again since it was last shown.
    void Show(const Canvas* surface, double ratio, const SurfaceRect& changed);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Canvas* surface_ = nullptr;
    double ratio_ = 1.0;
};

}  // namespace korvalen
