#pragma once

#include <cstdint>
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
    friend bool operator==(const EdgeCrossings&, const EdgeCrossings&) = default;
};
std::optional<EdgeCrossings> FrontEdgeCrossings(const DiagramState& d);

// The ground's front edge as the distances along it run (in the construction's frame): its
// length, the point at a distance along it, and the distance of the point of the edge nearest
// to (x, y), held between its ends.
double FrontEdgeLength(const DiagramState& d);
struct EdgePoint {
    double X = 0.0;
    double Y = 0.0;
};
EdgePoint FrontEdgePointAt(const DiagramState& d, double along);
double AlongFrontEdge(const DiagramState& d, double x, double y);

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
    // The guess itself, the nearer first.
    double GuessNear() const { return Truth.Near + NearMiss; }
    double GuessFar() const { return Truth.Far + FarMiss; }
    friend bool operator==(const PredictionScore&, const PredictionScore&) = default;
};
std::optional<PredictionScore> ScorePrediction(const DiagramState& d, double first, double second);

// While a prediction is asked the block hides where the contacts reach the ground: the front
// face is covered from the ground's front edge down to a line parallel to it, a fifth of the
// block's height lower (90 pixels of today's 450), so that the student sees the section's
// contacts only below that line and has to carry them up to the edge, at the dip, through the
// cover. A fixed fraction keeps the rule the same for every problem; a fifth leaves most of
// the face, and so most of the section, in view.
std::int32_t PredictionCoverDepth(const DiagramState& d);

// How far below the cover line each contact must still run on the front face for the student
// to read its direction: 40 pixels of depth.
inline constexpr double kPredictionVisibleDepth = 40.0;

// Whether the construction can be asked as a prediction: the strike runs into the block on
// plane ground, the whole outcrop lies on the front edge, and both contacts of the section on
// the front face reach at least kPredictionVisibleDepth below the cover line before they leave
// the face.
bool PredictionFits(const DiagramState& d);

}  // namespace korvalen::teaching
