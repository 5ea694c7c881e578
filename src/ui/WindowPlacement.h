#pragma once

class QWidget;

namespace korvalen {

// Places a window in the middle of the available area of its screen.
void CentreOnScreen(QWidget& window);

// Shows a window without making it modal, restoring it if minimised, and brings it to the
// front; a window already open is only brought forward.
void BringForward(QWidget& window);

}  // namespace korvalen
