#pragma once

#include <string>

#include "render/MapLanguage.h"

// The texts the map of the ground surface writes for its values.
namespace korvalen {

// "h = 93.97" and "Δz = 34.20": two decimals with the language's separator.
std::string MapLengthWords(const MapLanguage& language, double h);
std::string HeightDifferenceWords(const MapLanguage& language, double dz);
// A contour's elevation or the scale bar's length in whole units: "425".
std::string WholeUnitsWords(double value);

}  // namespace korvalen
