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
#include "teaching/Problems.h"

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

namespace korvalen::teaching {
namespace {

// The 2-D section through the front face (x east, z up) in doubles: the ground's line and the
// bed's contacts, planes whose upward normal leans towards the dip.
struct FrontSection {
    double groundX;  // along the ground, per unit of distance
    double groundZ;
    double normalX;  // the contacts' unit normal
    double normalZ;
};

FrontSection SectionOf(const DiagramSettings& s) {
    constexpr double kDegree = 3.14159265358979323846 / 180.0;
    const double slope = s.Slope * kDegree;
    const double dip = s.Dip * kDegree;
    const double falls = s.SlopeDirection == Direction::East ? -1.0 : 1.0;
    const double leans = s.DipDirection == Direction::East ? 1.0 : -1.0;
    return {std::cos(slope), falls * std::sin(slope), leans * std::sin(dip), std::cos(dip)};
}

// Two parallel planes t apart cut a line of direction g at points t / |n · g| apart.
double IndependentWidth(const DiagramSettings& s) {
    const FrontSection f = SectionOf(s);
    return std::abs(s.Thickness / (f.normalX * f.groundX + f.normalZ * f.groundZ));
}

// Where the drawn contact's line meets the line of the ground's front edge, as a distance
// from the edge's first corner: the student's construction, carried out in doubles.
double MeetsEdgeAt(const DiagramState& d, const LineSeg& contact) {
    const double ax = d.SurfacePlane[0].X, ay = d.SurfacePlane[0].Y;
    const double ex = d.SurfacePlane[1].X - ax, ey = d.SurfacePlane[1].Y - ay;
    const double cx = contact.X2 - contact.X1, cy = contact.Y2 - contact.Y1;
    // a + λ e = c1 + μ c
    const double det = ex * (-cy) - ey * (-cx);
    const double rx = contact.X1 - ax, ry = contact.Y1 - ay;
    const double lambda = (rx * (-cy) - ry * (-cx)) / det;
    return lambda * std::hypot(ex, ey);
}

class PredictKind : public ::testing::TestWithParam<Difficulty> {};

// Every problem of the kind has the strike into the block, the whole outcrop on the front edge
// and its contacts in view below the cover; its crossings lie where the section's contacts
// carried up meet the edge, the relation's width apart (the planes' in doubles); a guess where
// the drawn contacts carried up meet the edge is right, one off by twice the tolerance wrong.
TEST_P(PredictKind, ProblemsScoreAgainstTheSectionCarriedUp) {
    const ProblemOptions options{GetParam(), true, {}, ProblemKind::Predict};
    for (const Problem& p : GenerateProblems(11, 40, options)) {
        SCOPED_TRACE(::testing::Message()
                     << p.Settings.Slope << "/" << p.Settings.Dip << " t " << p.Settings.Thickness);
        EXPECT_EQ(p.Find, ProblemKind::Predict);
        EXPECT_FALSE(p.Settings.DipAzimuth.has_value());
        EXPECT_TRUE(p.SpecialCases.empty());
        const DiagramState d = Built(p.Settings);
        ASSERT_TRUE(PredictionFits(d));
        const auto truth = FrontEdgeCrossings(d);
        ASSERT_TRUE(truth.has_value());
        const double width = IndependentWidth(p.Settings);
        const double tolerance = std::max(1.0, 0.02 * width);
        EXPECT_NEAR(truth->Width(), width, tolerance);

        double a = MeetsEdgeAt(d, d.LowerContact);
        double b = MeetsEdgeAt(d, d.UpperContact);
        if (a > b) {
            std::swap(a, b);
        }
        EXPECT_NEAR(a, truth->Near, 2.0);
        EXPECT_NEAR(b, truth->Far, 2.0);

        // Both drawn contacts carried up to the edge: the student's construction counts.
        const auto carried = ScorePrediction(d, a, b);
        EXPECT_TRUE(carried->Right) << carried->NearMiss << " " << carried->FarMiss;
        const auto off = ScorePrediction(d, truth->Near + 2 * tolerance, truth->Far);
        EXPECT_FALSE(off->Right);
        EXPECT_NEAR(off->NearMiss, 2 * tolerance, 1e-9);
        EXPECT_NEAR(off->NearPercent, 200.0 * tolerance / truth->Width(), 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, PredictKind,
                         ::testing::Values(Difficulty::LevelGround, Difficulty::SameDirection,
                                           Difficulty::OppositeDirections, Difficulty::Mixed));

// The cover hides a fifth of the face: a bed whose contacts leave the face within it cannot
// be asked, one crossing the face below it can.
TEST(PredictKind, FitsOnlyWhereTheContactsShowBelowTheCover) {
    EXPECT_EQ(PredictionCoverDepth(Built({0, East, 45, East, 50})), 90);
    EXPECT_TRUE(PredictionFits(Built({0, East, 45, East, 50})));
    EXPECT_FALSE(PredictionFits(Built({0, East, 12, East, 20})));  // leaves the face too high
    EXPECT_FALSE(PredictionFits(Built(WithDipAzimuth({20, East, 40, East, 50}, 120))));
    EXPECT_FALSE(PredictionFits(Built({30, East, 30, East, 50})));  // along the ground
}

}  // namespace
}  // namespace korvalen::teaching
