#pragma once

#include <string>

namespace korvalen {

// The words the map of the ground surface writes, UTF-8, "%1" standing for the value. The
// defaults are the program's English texts; the words room fills in a language's own.
struct MapLanguage {
    std::string North = "N";                        // beside the north arrow
    std::string MapLength = "h = %1";               // the front edge's map length between contacts
    std::string HeightDifference = "\u0394z = %1";  // the contacts' elevation difference on it
    // In their place where the outcrop meets a valley's front edge in more than one stretch.
    std::string MapLengthVaries = "h varies";
    std::string HeightDifferenceVaries = "\u0394z varies";
    char DecimalSeparator = '.';  // of the numbers shown
    friend bool operator==(const MapLanguage&, const MapLanguage&) = default;
};

// What a problem read from a map writes on the front edge instead of the map's own values:
// each text whole ("h = 119.09", "h = ?"), or empty where the problem neither gives nor asks it.
struct MapGivens {
    std::string MapLength;
    std::string HeightDifference;
    friend bool operator==(const MapGivens&, const MapGivens&) = default;
};

}  // namespace korvalen
