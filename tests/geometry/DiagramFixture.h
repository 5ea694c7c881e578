#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "geometry/BedConstruction.h"
#include "geometry/BlockFrame.h"
#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "geometry/Types.h"

namespace korvalen {

inline std::ostream& operator<<(std::ostream& out, const TPoint& p) {
    return out << '(' << p.X << ", " << p.Y << ')';
}

inline std::ostream& operator<<(std::ostream& out, const LineSeg& s) {
    return out << '(' << s.X1 << ", " << s.Y1 << ")-(" << s.X2 << ", " << s.Y2 << ')';
}

// The settings of one diagram; the rest keeps the start-up defaults.
using Setting = DiagramSettings;

// Resets the diagram d to the start-up state with the given settings and builds the block
// in an 800 x 640 image and the bed in it, as a full paint does.
inline void BuildDiagram(DiagramState& d, const Setting& setting, std::int32_t width = 800,
                         std::int32_t height = 640) {
    ConstructDiagram(d, setting, width, height);
}

}  // namespace korvalen
