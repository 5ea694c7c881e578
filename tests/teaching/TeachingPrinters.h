#pragma once

#include <ostream>

#include "geometry/Direction.h"
#include "teaching/Problems.h"
#include "teaching/Setting.h"

namespace korvalen::teaching {

// "slope 20R dip 45R t 50" in failure messages and case listings.
inline void PrintTo(const Setting& s, std::ostream* os) {
    *os << "slope " << s.Slope << DirectionLetter(s.SlopeDirection) << " dip " << s.Dip
        << DirectionLetter(s.DipDirection) << " t " << s.Thickness;
}

inline void PrintTo(const Problem& p, std::ostream* os) {
    PrintTo(p.Settings, os);
    if (p.Settings.DipAzimuth) {
        *os << " towards " << *p.Settings.DipAzimuth;
    }
    *os << " find " << FindKey(p.Find) << " given " << p.Given;
}

}  // namespace korvalen::teaching
