#pragma once

#include "scene/DiagramScene.h"

// The scene the page shows (made by kv_create), for the bindings that read it beside the
// scene's own.
namespace korvalen::web {

const DiagramScene& PageScene();

}  // namespace korvalen::web
