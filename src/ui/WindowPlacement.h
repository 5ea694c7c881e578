#pragma once

class QWidget;

namespace korvalen {

// The text size of a window or panel read from the back of a room: `full` pixels on a screen
// of 1000 pixels' height or more; on a smaller screen (a laptop, a projector at a high scale)
// less in proportion, down to `smallest`, so that the window leaves the drawing in view.
int TextPixelsForScreen(const QWidget& window, int full, int smallest);

// Places a window in the middle of the available area of its screen.
void CentreOnScreen(QWidget& window);
// Shows a window without making it modal, restoring it if minimised, and brings it to the
// front; a window already open is only brought forward.
void BringForward(QWidget& window);

}  // namespace korvalen
