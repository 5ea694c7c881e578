#pragma once

#include <span>

class QPoint;
class QRect;
class QSize;
class QWidget;

namespace korvalen {

// The text size of a window or panel read from the back of a room: `full` pixels on a screen
// of 1000 pixels' height or more; on a smaller screen (a laptop, a projector at a high scale)
// less in proportion, down to `smallest`, so that the window leaves the drawing in view.
int TextPixelsForScreen(const QWidget& window, int full, int smallest);

// Places a window in the middle of the available area of its screen.
void CentreOnScreen(QWidget& window);
// The top-left corner for a window frame of `frame` size in one of the corners of
// `available`, the one where it covers the least of the `avoid` rectangles (the areas covered
// of each added up, so a part that two of them hold counts twice): the top right unless
// another covers less, then the bottom right, the top left and the bottom left.
QPoint LeastCoveringCorner(const QRect& available, const QSize& frame,
                           std::span<const QRect> avoid);
// Places a window, frame included, in the corner of its screen's available area where it
// covers the least of `avoid` (in screen coordinates).
void PlaceClearOf(QWidget& window, std::span<const QRect> avoid);

// Shows a window without making it modal, restoring it if minimised, and brings it to the
// front; a window already open is only brought forward.
void BringForward(QWidget& window);

}  // namespace korvalen
