#pragma once

#include <span>

#include "words/Catalogue.h"

namespace korvalen::words {

// The tests' own catalogues (tests/words/korvalen_pl.ts), compiled as the program's are.
std::span<const Catalogue* const> TestCatalogues();

}  // namespace korvalen::words
