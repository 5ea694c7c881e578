#pragma once

#include <string>

#include "geometry/DiagramState.h"
#include "scene/DiagramScene.h"

namespace korvalen {

// The diagram state and the texts of the controls as one JSON object, numbers exact
// (doubles with 17 significant digits) and "." whatever the locale; texts in UTF-8. The dip
// direction is null for a horizontal bed (dip 0), which has none.
std::string StateJson(const DiagramState& state, const SceneTexts& texts, SliderTarget target);

}  // namespace korvalen
