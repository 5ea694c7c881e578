#pragma once

#include <optional>

#include "render/MapLanguage.h"

// The page's practice round as the other bindings see it.
namespace korvalen::web {

// What the map writes on its front edge for the round's problem, in the page's language: its
// givens for a problem read from a map, nothing for any other problem or where no round was
// started.
std::optional<MapGivens> PracticeMapGivens();

}  // namespace korvalen::web
