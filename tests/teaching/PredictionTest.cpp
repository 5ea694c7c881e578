// Predict, then see: the front edge's crossings of the construction, and a guess of them scored
// in pixels and percent of the width, right within the answers' tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "geometry/DiagramState.h"
#include "geometry/DipAzimuth.h"
#include "geometry/Direction.h"
#include "model/TurnedDiagram.h"
#include "teaching/Prediction.h"

namespace korvalen::teaching {
namespace {

using enum Direction;

DiagramState Built(const DiagramSettings& s) {
    DiagramState d;
    model::ConstructAnyDiagram(d, s, 800, 640);
    return d;
}

struct CrossingCase {
    const char* name;
    DiagramSettings setting;
};

void PrintTo(const CrossingCase& c, std::ostream* os) {
    *os << c.name;
}

class Crossings : public ::testing::TestWithParam<CrossingCase> {};

// The crossings lie on the front edge, the measured width apart, and a guess of them right on
// scores no miss; a guess off by more than the tolerance at either end is wrong, by less right,
// whichever order the two are given in.
TEST_P(Crossings, AreTheMeasuredWidthApartAndScoreGuesses) {
    const DiagramState d = Built(GetParam().setting);
    const auto truth = FrontEdgeCrossings(d);
    ASSERT_TRUE(truth.has_value());
    EXPECT_GT(truth->Near, 0.0);
    EXPECT_NEAR(truth->Width(), d.OutcropWidth, 1.5);

    const auto exact = ScorePrediction(d, truth->Far, truth->Near);
    ASSERT_TRUE(exact.has_value());
    EXPECT_TRUE(exact->Right);
    EXPECT_DOUBLE_EQ(exact->NearMiss, 0.0);
    EXPECT_DOUBLE_EQ(exact->FarMiss, 0.0);

    const double tolerance = exact->Tolerance;
    EXPECT_DOUBLE_EQ(tolerance, std::max(1.0, 0.02 * truth->Width()));
    const auto near = ScorePrediction(d, truth->Near - 0.9 * tolerance, truth->Far);
    EXPECT_TRUE(near->Right);
    const auto off = ScorePrediction(d, truth->Near, truth->Far + 1.1 * tolerance);
    EXPECT_FALSE(off->Right);
    EXPECT_NEAR(off->FarMiss, 1.1 * tolerance, 1e-9);
    EXPECT_NEAR(off->FarPercent, 100.0 * 1.1 * tolerance / truth->Width(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Crossings,
    ::testing::Values(CrossingCase{"SameWay", {20, East, 50, East, 50}},
                      CrossingCase{"Opposite", {20, West, 45, East, 50}},
                      CrossingCase{"FromTheWest", {35, West, 60, East, 50}},
                      CrossingCase{"Turned", WithDipAzimuth({20, East, 40, East, 50}, 120)},
                      CrossingCase{"TurnedThick", WithDipAzimuth({10, West, 60, East, 90}, 250)}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Where the block does not show the whole outcrop on the front edge, there is nothing to guess.
TEST(Prediction, NeedsTheWholeOutcropOnTheFrontEdge) {
    EXPECT_FALSE(FrontEdgeCrossings(Built({30, East, 30, East, 50})).has_value());  // along
    EXPECT_FALSE(FrontEdgeCrossings(Built({0, East, 3, East, 50})).has_value());    // wider
    EXPECT_FALSE(ScorePrediction(Built({20, East, 50, East, 50}), NAN, 10.0).has_value());
}

}  // namespace
}  // namespace korvalen::teaching
