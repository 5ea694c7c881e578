#pragma once

#include <functional>

#include "scene/FigureRequest.h"

namespace korvalen {

class TForm1;
class HeadlessRenderer;

// Draws one figure as a separate start of the program would: the diagram state back at its
// defaults, the program's windows created afresh (never shown on the screen), the request
// applied as a user would make it; then runs `use` with the main window and its driver. When
// it returns the windows are gone and the diagram state and the window references are as
// they were, so a running program's own windows are left as they were. Needs the running
// QApplication.
void WithFreshFigure(const FigureRequest& request,
                     const std::function<void(TForm1& window, HeadlessRenderer& driver)>& use);

}  // namespace korvalen
