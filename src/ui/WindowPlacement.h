#pragma once

class QWidget;

namespace korvalen {

// Places a window in the middle of the available area of its screen.
void CentreOnScreen(QWidget& window);
// Places a window at the top right of the available area of its screen, beside the main
// window's control column and as far from the drawing's block as it can be.
void PlaceAtRightOfScreen(QWidget& window);

// Shows a window without making it modal, restoring it if minimised, and brings it to the
// front; a window already open is only brought forward.
void BringForward(QWidget& window);

}  // namespace korvalen
