#include "render/MapWords.h"

#include <cmath>

#include "geometry/NumberText.h"
#include "render/SceneWords.h"

namespace korvalen {

std::string MapLengthWords(const MapLanguage& language, double h) {
    return FillIn(language.MapLength,
                  WithSeparator(FormatTwoDecimals(h), language.DecimalSeparator));
}

std::string HeightDifferenceWords(const MapLanguage& language, double dz) {
    return FillIn(language.HeightDifference,
                  WithSeparator(FormatTwoDecimals(dz), language.DecimalSeparator));
}

std::string WholeUnitsWords(double value) {
    return std::to_string(std::llround(value));
}

}  // namespace korvalen
