// The problem kinds on a turned strike: what a seed makes of them, their answers against a
// computation with vectors in doubles, and the check of an answer.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "TeachingPrinters.h"
#include "geometry/DipAzimuth.h"
#include "teaching/AnswerCheck.h"
#include "teaching/Explanation.h"
#include "teaching/Problems.h"
#include "teaching/RoundRecord.h"

namespace korvalen::teaching {
namespace {

using enum Direction;

// Vectors in doubles, for the independent computations below: x east, y north, z up.
struct V {
    double x, y, z;
};
V Cross(V a, V b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(V a, V b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double Length(V a) {
    return std::sqrt(Dot(a, a));
}
double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}
double Degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

// The upward normal of a plane dipping by `dip` towards the azimuth `toward`.
V Pole(double dip, double toward) {
    return {std::sin(Radians(toward)) * std::sin(Radians(dip)),
            std::cos(Radians(toward)) * std::sin(Radians(dip)), std::cos(Radians(dip))};
}

// The bed's trace on the front face, the vertical plane y = 0: the line both planes hold. Its
// dip below the horizontal, signed positive where it goes down towards the east.
double FrontTraceDip(const Setting& s) {
    const V trace = Cross(Pole(s.Dip, DipAzimuthOf(s)), {0.0, 1.0, 0.0});
    const V east = trace.x < 0.0 ? V{-trace.x, -trace.y, -trace.z} : trace;
    return Degrees(std::atan2(-east.z, east.x));
}

// The true dip from two lines in the bed: along the front face falling `front` degrees to
// the east (negative: to the west) and along the side face falling `side` degrees to the
// north (negative: to the south). The bed's pole is their cross product.
double DipFromTwoLines(double front, double side) {
    const V alongFront{1.0, 0.0, -std::tan(Radians(front))};
    const V alongSide{0.0, 1.0, -std::tan(Radians(side))};
    const V pole = Cross(alongFront, alongSide);
    return Degrees(std::acos(std::fabs(pole.z) / Length(pole)));
}

// The thickness a width along the front edge crosses: the contacts are the planes n . p = 0
// and n . p = t, the edge runs east along the ground, down where the ground falls east.
double ThicknessAlongTheEdge(const Setting& s, double width) {
    const double fall = s.SlopeDirection == East ? -1.0 : 1.0;
    const V edge{std::cos(Radians(s.Slope)), 0.0, fall * std::sin(Radians(s.Slope))};
    return width * std::fabs(Dot(edge, Pole(s.Dip, DipAzimuthOf(s))));
}

// Which way the trace on a face goes down, as the statement gives it: +1 east or north.
double DownSign(const Setting& s, Face face) {
    const std::optional<Compass> down = TraceOnFace(s.Dip, DipAzimuthOf(s), face).DownTowards;
    return down == Compass::East || down == Compass::North ? 1.0 : -1.0;
}

struct KindCase {
    const char* name;
    ProblemKind kind;
    Difficulty level;
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class TurnedKinds : public testing::TestWithParam<KindCase> {
  protected:
    std::vector<Problem> Problems(std::uint32_t seed, int count = 25) const {
        return GenerateProblems(seed, count, {GetParam().level, false, {}, GetParam().kind});
    }
};

// A seed gives the same problems again, and each is an ordinary problem on a turned strike: a
// dip azimuth 10 to 70 degrees off due east or west, a dip of 10 to 80, the relation asked
// for, an outcrop that fits the block.
TEST_P(TurnedKinds, ASeedGivesTheSameOrdinaryTurnedProblems) {
    const std::vector<Problem> problems = Problems(17);
    EXPECT_EQ(problems, Problems(17));
    EXPECT_NE(problems, Problems(18));
    for (const Problem& p : problems) {
        SCOPED_TRACE(testing::PrintToString(p));
        EXPECT_EQ(p.Find, GetParam().kind);
        ASSERT_TRUE(p.Settings.DipAzimuth.has_value());
        const int fromEastOrWest =
            std::abs(*p.Settings.DipAzimuth - AzimuthOf(p.Settings.DipDirection));
        EXPECT_GE(fromEastOrWest, 10);
        EXPECT_LE(fromEastOrWest, 70);
        EXPECT_GE(p.Settings.Dip, 10);
        EXPECT_LE(p.Settings.Dip, 80);
        EXPECT_TRUE(p.SpecialCases.empty());
        EXPECT_TRUE(p.Answer.has_value());
        const Explanation e = Explain(p.Settings);
        EXPECT_TRUE(e.StrikeTurned);
        EXPECT_TRUE(e.SpecialCases.empty());
        if (GetParam().level == Difficulty::LevelGround) {
            EXPECT_EQ(p.Relation, RelationKind::Level);
        }
    }
}

// The turned kinds draw after everything the other kinds draw: a seed's first problem has the
// sides of slope and dip, the slope and the thickness of the seed's first width problem.
TEST_P(TurnedKinds, KeepTheSidesSlopeAndThicknessThatTheSeedDrawsForTheOtherKinds) {
    for (const std::uint32_t seed : {1u, 5u, 77u, 4000000000u}) {
        SCOPED_TRACE(seed);
        const Problem turned = Problems(seed, 1).front();
        const Problem width =
            GenerateProblems(seed, 1, {GetParam().level, false, {}, ProblemKind::OutcropWidth})
                .front();
        const Setting& a = turned.Settings;
        const Setting& b = width.Settings;
        EXPECT_EQ(a.SlopeDirection, b.SlopeDirection);
        EXPECT_EQ(a.Slope, b.Slope);
        EXPECT_EQ(a.DipDirection, b.DipDirection);
        EXPECT_EQ(a.Thickness, b.Thickness);
        EXPECT_EQ(turned.Relation, width.Relation);
    }
}

// The answers from the givens, and the values the problems were made from, against vectors.
TEST_P(TurnedKinds, AnswersAgreeWithVectorsInDoubles) {
    for (const Problem& p : Problems(29)) {
        SCOPED_TRACE(testing::PrintToString(p));
        const Setting& s = p.Settings;
        ASSERT_TRUE(p.Answer && p.MadeFrom);
        switch (p.Find) {
            case ProblemKind::ApparentDip:
                EXPECT_EQ(p.Given, s.Dip);
                EXPECT_NEAR(*p.Answer, std::fabs(FrontTraceDip(s)), 1e-9);
                EXPECT_NEAR(*p.MadeFrom, std::fabs(FrontTraceDip(s)), 1e-9);
                break;
            case ProblemKind::TrueDip: {
                // The givens are the faces' apparent dips to two decimals.
                EXPECT_NEAR(p.Given, std::fabs(FrontTraceDip(s)), 0.005);
                const double front = DownSign(s, Face::Front) * p.Given;
                const double side = DownSign(s, Face::Side) * p.AlsoGiven;
                EXPECT_NEAR(*p.Answer, DipFromTwoLines(front, side), 1e-9);
                EXPECT_NEAR(*p.Answer, s.Dip, 0.02);
                EXPECT_EQ(*p.MadeFrom, s.Dip);
                break;
            }
            default:
                // The width along the front edge to two decimals, and the thickness from it.
                EXPECT_NEAR(ThicknessAlongTheEdge(s, p.Given), s.Thickness, 0.01);
                EXPECT_NEAR(*p.Answer, ThicknessAlongTheEdge(s, p.Given), 1e-9);
                EXPECT_EQ(*p.MadeFrom, s.Thickness);
                break;
        }
    }
}

// A typed answer: right within the kind's tolerance of the answer (1 degree for an angle, the
// lengths' tolerance for a thickness), wrong beyond it, invalid when negative.
TEST_P(TurnedKinds, RightWithinTheToleranceWrongBeyondIt) {
    const Problem p = Problems(41, 1).front();
    const double answer = *p.Answer;
    const bool angle = GetParam().kind != ProblemKind::ObliqueThickness;
    const double tolerance = angle ? 1.0 : ToleranceFor(answer);
    const auto typed = [](double value) { return std::to_string(value); };
    for (const double off : {-0.9, 0.0, 0.9}) {
        const AnswerCheck check = CheckAnswer(p, typed(answer + off * tolerance));
        EXPECT_EQ(check.Result, Verdict::Right) << off;
        EXPECT_EQ(check.Angle, angle);
        EXPECT_EQ(check.Tolerance, tolerance);
    }
    for (const double off : {-1.2, 1.2}) {
        const AnswerCheck check = CheckAnswer(p, typed(answer + off * tolerance));
        EXPECT_EQ(check.Result, Verdict::Wrong) << off;
        EXPECT_EQ(check.Note, CheckNote::OutsideTolerance);
    }
    EXPECT_EQ(CheckAnswer(p, "-3").Note, CheckNote::Negative);
    EXPECT_EQ(CheckAnswer(p, "x").Result, Verdict::Invalid);
    EXPECT_EQ(CheckNoFiniteAnswer(p).Note, CheckNote::HasFiniteValue);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TurnedKinds,
    testing::Values(KindCase{"ApparentDip", ProblemKind::ApparentDip, Difficulty::Mixed},
                    KindCase{"TrueDipLevelGround", ProblemKind::TrueDip, Difficulty::LevelGround},
                    KindCase{"TrueDip", ProblemKind::TrueDip, Difficulty::Mixed},
                    KindCase{"ObliqueThicknessSameWay", ProblemKind::ObliqueThickness,
                             Difficulty::SameDirection},
                    KindCase{"ObliqueThicknessOppositeWays", ProblemKind::ObliqueThickness,
                             Difficulty::OppositeDirections}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The kinds' keys, as a command line takes them, and the table's word on them.
TEST(TurnedKinds, AreInTheTableWithTheirKeys) {
    for (const auto& [key, kind] : std::array<std::pair<const char*, ProblemKind>, 3>{
             {{"apparent-dip", ProblemKind::ApparentDip},
              {"true-dip", ProblemKind::TrueDip},
              {"oblique-thickness", ProblemKind::ObliqueThickness}}}) {
        EXPECT_EQ(FindFromKey(key), std::optional(std::optional(kind)));
        EXPECT_EQ(FindKey(kind), key);
        EXPECT_TRUE(KindRow(kind).Turned);
        EXPECT_TRUE(KindRow(kind).NeedsFiniteWidth);
    }
    EXPECT_TRUE(AsksAngle(ProblemKind::ApparentDip));
    EXPECT_TRUE(AsksAngle(ProblemKind::TrueDip));
    EXPECT_FALSE(AsksAngle(ProblemKind::ObliqueThickness));
    for (const ProblemKindRow& row : ProblemKindTable()) {
        EXPECT_EQ(row.Turned, row.Kind == ProblemKind::ApparentDip ||
                                  row.Kind == ProblemKind::TrueDip ||
                                  row.Kind == ProblemKind::ObliqueThickness);
    }
}

// A round's record writes a turned problem's dip direction as its azimuth, and its kind.
TEST(TurnedKinds, TheRoundsRecordWritesTheDipAzimuth) {
    ProblemRecord record;
    record.Number = 1;
    record.Asked.Find = ProblemKind::TrueDip;
    record.Asked.Settings = WithDipAzimuth({20, East, 40, East, 50}, 120);
    record.Asked.Given = 36.01;
    record.Asked.AlsoGiven = 22.76;
    const std::string csv =
        RoundCsv(3, {Difficulty::Mixed, false, {}, ProblemKind::TrueDip}, 1, {record});
    EXPECT_NE(csv.find("3,mixed,true-dip,no,1,0\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\n1,true-dip,20,R,40,120,50,36.01,22.76,"), std::string::npos) << csv;
}

}  // namespace
}  // namespace korvalen::teaching
