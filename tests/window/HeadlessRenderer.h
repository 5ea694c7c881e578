#pragma once

#include <QString>

#include "scene/FigureRequest.h"

namespace korvalen {

class TForm1;

// Drives the real main window, on whatever platform Qt runs (offscreen for the tests), as a
// user would: choose what the slider sets, the direction, drag the slider, type the
// thickness or the outcrop width in the entry dialog, optionally press on the drawing.
// Between actions the pending repaints run as the event loop would run them.
class HeadlessRenderer {
  public:
    explicit HeadlessRenderer(TForm1& window) : window_(window) {}

    // Shows the window with a drawing of the requested size and applies every setting.
    void Apply(const FigureRequest& request);

    // Runs everything the event loop has pending, the idle repaints included.
    void Settle();

  private:
    void ChooseSetTarget(int item);
    void ChooseDirection(Direction direction);
    void DragSlider(int position);
    void EnterValue(bool outcropWidth, const QString& text);
    void PressAt(int x, int y);

    TForm1& window_;
};

}  // namespace korvalen
