#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "IndependentPlanes.h"
#include "teaching/Attitude.h"
#include "teaching/ObliqueAnswers.h"

namespace korvalen::teaching {
namespace {

struct NotationCase {
    int Dip;
    int DipAzimuth;
    int Strike;
    const char* DipDirection;
    const char* StrikeDip;
};

class Notations : public ::testing::TestWithParam<NotationCase> {};

// The strike by the right-hand rule lies 90 degrees anticlockwise of the dip direction.
INSTANTIATE_TEST_SUITE_P(Table, Notations,
                         ::testing::Values(NotationCase{40, 120, 30, "40/120", "030/40"},
                                           NotationCase{5, 90, 0, "05/090", "000/05"},
                                           NotationCase{60, 270, 180, "60/270", "180/60"},
                                           NotationCase{90, 0, 270, "90/000", "270/90"},
                                           NotationCase{30, 45, 315, "30/045", "315/30"},
                                           NotationCase{12, 360, 270, "12/000", "270/12"},
                                           NotationCase{20, -30, 240, "20/330", "240/20"}));

TEST_P(Notations, WriteBothFormsOfTheAttitude) {
    const NotationCase& c = GetParam();
    EXPECT_EQ(StrikeOf(c.DipAzimuth), c.Strike);
    EXPECT_EQ(DipAzimuthOf(c.Strike), NormalAzimuth(c.DipAzimuth));
    EXPECT_EQ(DipDirectionText(c.Dip, c.DipAzimuth), c.DipDirection);
    EXPECT_EQ(StrikeDipText(c.Dip, c.DipAzimuth), c.StrikeDip);
}

// The pole is at right angles to both the strike line and the line down the dip, and the
// right-hand rule puts the dip on the right of the strike: strike x down-dip points down.
TEST(BedPole, IsNormalToTheStrikeAndDipLines) {
    using namespace independent;
    for (double dip = 0; dip <= 90; dip += 15) {
        for (double azimuth = 0; azimuth < 360; azimuth += 15) {
            const Vector3 n = BedPole(dip, azimuth);
            const Vec pole{static_cast<double>(n.X), static_cast<double>(n.Y),
                           static_cast<double>(n.Z)};
            const Vec normal = BedNormal(dip, azimuth);
            EXPECT_NEAR(std::fabs(DotOf(pole, normal)), 1.0, 1e-12) << dip << "/" << azimuth;
            EXPECT_GE(pole[2], 0.0);
        }
    }
    const Vector3 east = BedPole(40, 90);
    EXPECT_GT(east.X, 0.0L);  // the upward pole leans towards the dip
}

struct AngleCase {
    const char* Typed;
    std::optional<double> Expected;
    AngleKind Kind;
    Verdict Result;
    CheckNote Note;
    int Decimals = kVerdictDecimals;
};

void PrintTo(const AngleCase& c, std::ostream* os) {
    *os << "'" << c.Typed << "' against " << (c.Expected ? std::to_string(*c.Expected) : "none")
        << (c.Kind == AngleKind::Dip ? " (dip)" : " (azimuth)");
}

class AngleAnswers : public ::testing::TestWithParam<AngleCase> {};

using enum AngleKind;
using enum Verdict;
using enum CheckNote;

// Angles count as right within 1 degree, the edge included; azimuths the short way round. Where
// two decimals would show a difference of 1.00 for a wrong answer, more are shown.
INSTANTIATE_TEST_SUITE_P(
    Table, AngleAnswers,
    ::testing::Values(AngleCase{"36,9", 36.0052, Dip, Right, WithinTolerance},
                      AngleCase{" 35.0052 ", 36.0052, Dip, Right, WithinTolerance},
                      AngleCase{"37.0062", 36.0052, Dip, Wrong, OutsideTolerance, 3},
                      AngleCase{"38", 36.0052, Dip, Wrong, OutsideTolerance},
                      AngleCase{"359.5", 0.3, Azimuth, Right, WithinTolerance},
                      AngleCase{"0.5", 359.6, Azimuth, Right, WithinTolerance},
                      AngleCase{"2", 359.5, Azimuth, Wrong, OutsideTolerance},
                      AngleCase{"180", 0.0, Azimuth, Wrong, OutsideTolerance},
                      AngleCase{"12", std::nullopt, Azimuth, Wrong, NoFiniteValue},
                      AngleCase{"", 10.0, Dip, Invalid, Empty},
                      AngleCase{"ten", 10.0, Dip, Invalid, NotANumber},
                      AngleCase{"-10", 10.0, Dip, Invalid, Negative}));

TEST_P(AngleAnswers, CountWithinOneDegree) {
    const AngleCase& c = GetParam();
    const AnswerCheck check = CheckAngleAnswer(c.Expected, c.Typed, c.Kind, ',');
    EXPECT_EQ(check.Result, c.Result);
    EXPECT_EQ(check.Note, c.Note);
    EXPECT_EQ(check.Decimals, c.Decimals);
    EXPECT_EQ(check.Expected, c.Expected);
}

}  // namespace
}  // namespace korvalen::teaching
