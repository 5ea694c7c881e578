#pragma once

#include "scene/DiagramScene.h"
#include "scene/FigureRequest.h"

namespace korvalen {

// Applies a figure's request to a scene as a user makes it in the window, the idle
// paints running after every action: the slope's direction and angle, the dip's, the typed
// thickness or outcrop width, the slider moves, and the press on the drawing. Returns what
// refused a typed value, if anything did (the figure is then drawn without it).
std::optional<EntryRefusal> ApplyRequest(DiagramScene& scene, const FigureRequest& request);

}  // namespace korvalen
