#pragma once

#include <optional>

#include "geometry/DiagramState.h"

// Predict, then see: a student's guess of where the bed's contacts cross the ground's front
// edge, scored against the construction.
namespace korvalen::teaching {

// Where the construction's contacts cross the ground's front edge where the whole outcrop lies
// on it: each as its distance in drawing pixels along the edge from the edge's end on the
// picture's left (in the construction's frame, which the picture mirrors where the block is
// seen from the west), the nearer first. Nothing where the outcrop covers the edge or lies
// along the ground.
struct EdgeCrossings {
    double Near = 0.0;
    double Far = 0.0;
    double Width() const { return Far - Near; }
};
std::optional<EdgeCrossings> FrontEdgeCrossings(const DiagramState& d);

// How far a guess of both crossings (distances as above, in either order) lies from the
// construction's: each crossing's miss in pixels (guess minus truth, the guesses matched to
// the crossings in order along the edge) and in percent of the outcrop's width; right where
// both lie within the answers' tolerance of the width (1 pixel or 2 %, whichever is larger).
struct PredictionScore {
    EdgeCrossings Truth;
    double NearMiss = 0.0;
    double FarMiss = 0.0;
    double NearPercent = 0.0;
    double FarPercent = 0.0;
    double Tolerance = 0.0;
    bool Right = false;
};
std::optional<PredictionScore> ScorePrediction(const DiagramState& d, double first, double second);

}  // namespace korvalen::teaching
