#pragma once

// The scene lives in its own room above render and teaching; this name stays for the front
// ends that included it from here.
#include "scene/DiagramScene.h"
