#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "IndependentPlanes.h"
#include "teaching/ApparentDip.h"
#include "teaching/ObliqueAnswers.h"

namespace korvalen::teaching {
namespace {

using namespace independent;
using enum Compass;

struct TraceCase {
    double Dip;
    double DipAzimuth;
    Face OnFace;
    std::optional<double> Expected;  // degrees; nothing: the face lies in the bed
    std::optional<Compass> Down;
};

void PrintTo(const TraceCase& c, std::ostream* os) {
    *os << c.Dip << "/" << c.DipAzimuth << (c.OnFace == Face::Front ? " front" : " side");
}

class TraceOnAFace : public ::testing::TestWithParam<TraceCase> {};

// Worked by hand: tan a = tan(dip) * |cos(A - phi)|, phi 90 on the front face, 0 on the side.
INSTANTIATE_TEST_SUITE_P(
    HandChecked, TraceOnAFace,
    ::testing::Values(
        // 40/120: front 0.8391 * cos 30 = 0.7267 -> 36.005, down east; side 0.8391 * cos 120
        // -> 0.4195 -> 22.76, down south.
        TraceCase{40, 120, Face::Front, 36.0052, East},
        TraceCase{40, 120, Face::Side, 22.7605, South},
        // 45/045: tan a = 1 * 0.7071 on both faces.
        TraceCase{45, 45, Face::Front, 35.2644, East},
        TraceCase{45, 45, Face::Side, 35.2644, North},
        // 60/300: front 1.732 * 0.866 = 1.5 -> 56.31 west; side 1.732 * 0.5 -> 40.89 north.
        TraceCase{60, 300, Face::Front, 56.3099, West},
        TraceCase{60, 300, Face::Side, 40.8934, North},
        // Down the dip, and along the strike (level).
        TraceCase{35, 90, Face::Front, 35, East}, TraceCase{35, 90, Face::Side, 0, std::nullopt},
        TraceCase{35, 270, Face::Front, 35, West}, TraceCase{35, 0, Face::Side, 35, North},
        TraceCase{35, 180, Face::Side, 35, South}, TraceCase{35, 180, Face::Front, 0, std::nullopt},
        // A horizontal bed is level on every face.
        TraceCase{0, 123, Face::Front, 0, std::nullopt},
        TraceCase{0, 123, Face::Side, 0, std::nullopt},
        // A vertical bed: 90 on a face across its strike, no lower end; no trace on a face
        // along it.
        TraceCase{90, 45, Face::Front, 90, std::nullopt},
        TraceCase{90, 45, Face::Side, 90, std::nullopt},
        TraceCase{90, 0, Face::Front, std::nullopt, std::nullopt},
        TraceCase{90, 270, Face::Side, std::nullopt, std::nullopt},
        TraceCase{90, 90, Face::Front, 90, std::nullopt}));

TEST_P(TraceOnAFace, GivesTheApparentDipAndItsLowerEnd) {
    const TraceCase& c = GetParam();
    const FaceTrace trace = TraceOnFace(c.Dip, c.DipAzimuth, c.OnFace);
    ASSERT_EQ(trace.Dip.has_value(), c.Expected.has_value());
    if (c.Expected) {
        EXPECT_NEAR(*trace.Dip, *c.Expected, 1e-4);
    }
    EXPECT_EQ(trace.DownTowards, c.Down);
    // The problem's answer is the same trace, given by the right-hand-rule strike.
    EXPECT_EQ(ApparentDipAnswer(c.Dip, c.DipAzimuth - 90.0, c.OnFace), trace);
}

// Over a grid the trace is that of the bed plane met with the face's vertical plane, and obeys
// tan a = tan(dip) * sin(beta), beta the angle between strike and face, never steeper than the
// true dip.
TEST(ApparentDip, IsTheBedPlanesTraceAndTheTextbookRelation) {
    for (double dip = 5; dip < 90; dip += 7) {
        for (double azimuth = 0; azimuth < 360; azimuth += 5) {
            const Vec n = BedNormal(dip, azimuth);
            for (const Face face : {Face::Front, Face::Side}) {
                const Vec along = face == Face::Front ? Vec{1, 0, 0} : Vec{0, 1, 0};
                // The bed plane through the origin at one unit along the face: n . (along + z up) =
                // 0.
                const double z = -DotOf(n, along) / n[2];
                const FaceTrace trace = TraceOnFace(dip, azimuth, face);
                ASSERT_TRUE(trace.Dip);
                EXPECT_NEAR(*trace.Dip, Deg(std::atan(std::fabs(z))), 1e-9)
                    << dip << "/" << azimuth;
                const double beta = std::asin(std::fabs(
                    std::sin(Rad((face == Face::Front ? 90.0 : 0.0) - (azimuth - 90.0)))));
                EXPECT_NEAR(std::tan(Rad(*trace.Dip)), std::tan(Rad(dip)) * std::sin(beta),
                            1e-9 * std::tan(Rad(dip)));
                EXPECT_NEAR(AngleBetweenStrikeAndSection(azimuth, FaceAzimuth(face)), Deg(beta),
                            1e-9);
                EXPECT_LE(*trace.Dip, dip + 1e-12);
                if (std::fabs(z) > 1e-12) {
                    const Compass lowerEnd =
                        face == Face::Front ? (z < 0 ? East : West) : (z < 0 ? North : South);
                    EXPECT_EQ(trace.DownTowards, lowerEnd) << dip << "/" << azimuth;
                }
            }
        }
    }
}

// Dip and azimuth -> the two faces' traces -> dip and azimuth again.
TEST(TrueDipFromFaces, RoundTripsOverAGrid) {
    for (double dip = 1; dip < 90; dip += 4) {
        for (double azimuth = 0; azimuth < 360; azimuth += 3) {
            const TrueDip back = TrueDipFromFaces(TraceOnFace(dip, azimuth, Face::Front),
                                                  TraceOnFace(dip, azimuth, Face::Side));
            EXPECT_NEAR(back.Dip, dip, 1e-9) << dip << "/" << azimuth;
            ASSERT_TRUE(back.DipAzimuth) << dip << "/" << azimuth;
            EXPECT_NEAR(AzimuthDifference(*back.DipAzimuth, azimuth), 0.0, 1e-9)
                << dip << "/" << azimuth;
        }
    }
}

struct InverseCase {
    const char* Name;
    FaceTrace Front;
    FaceTrace Side;
    TrueDip Expected;
};

class TrueDipFromTwoFaces : public ::testing::TestWithParam<InverseCase> {};

// tan^2 dip = tan^2 a1 + tan^2 a2 by hand: 30 east and 30 north give sqrt(2) * 0.5774 = 0.8165,
// 39.23 towards 045; 20 west and 35 south give hypot(0.3640, 0.7002) = 0.7892, 38.28 towards
// 180 + atan(0.3640 / 0.7002) = 207.47.
INSTANTIATE_TEST_SUITE_P(
    HandChecked, TrueDipFromTwoFaces,
    ::testing::Values(
        InverseCase{"BothInclined", {30.0, East}, {30.0, North}, {39.2315, 45.0}},
        InverseCase{"WestAndSouth", {20.0, West}, {35.0, South}, {38.2789, 207.4656}},
        InverseCase{"LevelOnTheSide", {30.0, East}, {0.0, std::nullopt}, {30.0, 90.0}},
        InverseCase{"LevelOnTheFront", {0.0, std::nullopt}, {30.0, South}, {30.0, 180.0}},
        InverseCase{"Horizontal", {0.0, std::nullopt}, {0.0, std::nullopt}, {0.0, std::nullopt}},
        InverseCase{
            "VerticalOnBoth", {90.0, std::nullopt}, {90.0, std::nullopt}, {90.0, std::nullopt}},
        InverseCase{"VerticalOnTheFront", {90.0, std::nullopt}, {30.0, North}, {90.0, 90.0}},
        InverseCase{"VerticalOnTheSide", {20.0, West}, {90.0, std::nullopt}, {90.0, 0.0}},
        InverseCase{
            "NoTraceOnTheFront", {std::nullopt, std::nullopt}, {90.0, std::nullopt}, {90.0, 0.0}},
        InverseCase{
            "NoTraceOnTheSide", {90.0, std::nullopt}, {std::nullopt, std::nullopt}, {90.0, 90.0}}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST_P(TrueDipFromTwoFaces, GivesTheDipAndItsAzimuth) {
    const InverseCase& c = GetParam();
    const TrueDip result = TrueDipAnswer(c.Front, c.Side);
    EXPECT_NEAR(result.Dip, c.Expected.Dip, 1e-4);
    ASSERT_EQ(result.DipAzimuth.has_value(), c.Expected.DipAzimuth.has_value());
    if (c.Expected.DipAzimuth) {
        EXPECT_NEAR(*result.DipAzimuth, *c.Expected.DipAzimuth, 1e-4);
    }
}

// A vertical bed's traces give it back, with the azimuth of its pole below 180.
TEST(TrueDipFromFaces, VerticalBedAlongAFaceComesBack) {
    for (const double azimuth : {0.0, 90.0, 180.0, 270.0}) {
        const TrueDip back = TrueDipFromFaces(TraceOnFace(90, azimuth, Face::Front),
                                              TraceOnFace(90, azimuth, Face::Side));
        EXPECT_EQ(back.Dip, 90.0);
        EXPECT_EQ(back.DipAzimuth, std::fmod(azimuth, 180.0)) << azimuth;
    }
}

}  // namespace
}  // namespace korvalen::teaching
