#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "geometry/BedConstruction.h"
#include "geometry/BlockFrame.h"
#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "geometry/Direction.h"
#include "geometry/Types.h"
#include "geometry/ViewSide.h"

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

// The setting as the construction draws it: seen from the west (ground falling west by 27
// degrees or more) the picture is the mirror image of the mirrored setting's, both directions
// swapped; a horizontal bed is drawn dipping the way the ground falls.
inline Setting AsDrawn(Setting s) {
    if (SeenFromWest(s.Slope, s.SlopeDirection)) {
        s.SlopeDirection = Opposite(s.SlopeDirection);
        s.DipDirection = Opposite(s.DipDirection);
    }
    if (s.Dip == 0) {
        s.DipDirection = s.SlopeDirection;
    }
    return s;
}

}  // namespace korvalen
