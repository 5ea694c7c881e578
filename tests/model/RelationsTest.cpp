#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "model/BlockModel.h"
#include "model/ObliqueView.h"
#include "model/Relations.h"
#include "model/Sections.h"

namespace korvalen::model {
namespace {

const Box kBox = BoxOf(BlockPixels{});

// The textbook's apparent dip: tan(apparent) = tan(dip) * sin(beta).
double TextbookApparentDip(double dip, double sinBeta) {
    if (dip == 90.0) {
        return sinBeta == 0.0 ? 0.0 : 90.0;
    }
    return std::atan(std::tan(dip * M_PI / 180.0) * std::fabs(sinBeta)) * 180.0 / M_PI;
}

using DipCase = std::tuple<double, double>;  // azimuth, dip

class ApparentDipOnFaces : public ::testing::TestWithParam<DipCase> {};

TEST_P(ApparentDipOnFaces, FollowsTheRelationOnBothFaces) {
    const auto [azimuth, dip] = GetParam();
    const Bed bed{dip, azimuth, 50.0, UpwardNormal(dip, azimuth), 0.0};
    // The front face runs east-west: the angle between it and the strike (azimuth - 90) has
    // the sine |sin azimuth|; for the north-south side face it is |cos azimuth|.
    const double a = azimuth * M_PI / 180.0;
    EXPECT_NEAR(ApparentDip(bed, kFrontFaceNormal), TextbookApparentDip(dip, std::sin(a)), 1e-9);
    EXPECT_NEAR(ApparentDip(bed, kEastFaceNormal), TextbookApparentDip(dip, std::cos(a)), 1e-9);
}

TEST_P(ApparentDipOnFaces, TheFrontSectionsContactsLieAtTheApparentDip) {
    const auto [azimuth, dip] = GetParam();
    const BlockModel model = ModelOf(kBox, {10.0, Direction::East, dip, azimuth, 60.0});
    const Bed& bed = model.beds.front();
    const BedSections s = SectionsOf(model.box, model.ground.pieces.front(), bed, Direction::East);
    const double expected = TextbookApparentDip(dip, std::sin(azimuth * M_PI / 180.0));
    int contacts = 0;
    for (std::size_t i = 0; i < s.bedOnFront.size(); ++i) {
        const Vec3 p = s.bedOnFront[i];
        const Vec3 q = s.bedOnFront[(i + 1) % s.bedOnFront.size()];
        for (const Plane& contact : {bed.LowerContact(), bed.UpperContact()}) {
            if (Norm(q - p) > 5.0 && std::fabs(SignedDistance(contact, p)) < 1e-9 &&
                std::fabs(SignedDistance(contact, q)) < 1e-9) {
                ++contacts;
                const double angle =
                    std::atan2(std::fabs(q.z - p.z), std::fabs(q.x - p.x)) * 180.0 / M_PI;
                EXPECT_NEAR(angle, expected, 1e-7) << "edge " << i;
            }
        }
    }
    EXPECT_GT(contacts, 0);
}

INSTANTIATE_TEST_SUITE_P(Grid, ApparentDipOnFaces,
                         ::testing::Combine(::testing::Values(10.0, 45.0, 89.0, 90.0, 120.0, 160.0,
                                                              200.0, 250.0, 270.0, 333.0),
                                            ::testing::Values(15.0, 40.0, 75.0, 90.0)));

TEST(ApparentDip, AFaceAlongTheStrikeShowsTheBedLevel) {
    const Bed north{50.0, 0.0, 10.0, UpwardNormal(50.0, 0.0), 0.0};
    EXPECT_NEAR(ApparentDip(north, kFrontFaceNormal), 0.0, 1e-12);
    EXPECT_NEAR(ApparentDip(north, kEastFaceNormal), 50.0, 1e-12);
    const Bed level{0.0, 123.0, 10.0, UpwardNormal(0.0, 123.0), 0.0};
    EXPECT_EQ(ApparentDip(level, kFrontFaceNormal), 0.0);
    EXPECT_EQ(ApparentDip(level, kEastFaceNormal), 0.0);
}

// Widths along traverses against the slope form of the relation written out,
// t = L |sin d cos s sin b -+ cos d sin s|, for a traverse of slope s at angle b to the strike:
// here the ground's front edge, falling east at s, with the strike at azimuth - 90.
struct WidthCase {
    double azimuth, dip, slope, thickness;
};

class WidthAlongFrontEdge : public ::testing::TestWithParam<WidthCase> {};

TEST_P(WidthAlongFrontEdge, MatchesTheTraverseRelationAndIsNeverShorterThanTheWidthProper) {
    const WidthCase c = GetParam();
    const Bed bed{c.dip, c.azimuth, c.thickness, UpwardNormal(c.dip, c.azimuth), 0.0};
    const Plane ground = SlopingGround(kBox, c.slope, Direction::East).pieces.front().surface;
    const Vec3 u = FrontEdgeDirection(ground);
    const double r = M_PI / 180.0;
    // The traverse runs east, down the slope; the bed's dip has the component sin(azimuth)
    // along it (beta between strike and the east-west traverse).
    const double sinBeta = std::sin(c.azimuth * r);
    const double factor = std::fabs(std::sin(c.dip * r) * std::cos(c.slope * r) * sinBeta -
                                    std::cos(c.dip * r) * std::sin(c.slope * r));
    const std::optional<double> along = WidthAlongTraverse(bed, u);
    ASSERT_TRUE(along.has_value());
    EXPECT_NEAR(*along, std::fabs(c.thickness) / factor, 1e-9 * *along);
    EXPECT_NEAR(ThicknessFromTraverse(bed, *along, u), std::fabs(c.thickness), 1e-9);
    const std::optional<double> proper = PerpendicularWidth(bed, ground);
    ASSERT_TRUE(proper.has_value());
    EXPECT_LE(*proper, *along * (1 + 1e-12));
}

INSTANTIATE_TEST_SUITE_P(Cases, WidthAlongFrontEdge,
                         ::testing::Values(WidthCase{90, 40, 0, 50}, WidthCase{90, 40, 20, 50},
                                           WidthCase{270, 40, 20, -50}, WidthCase{120, 60, 15, 80},
                                           WidthCase{30, 75, 35, 10}, WidthCase{200, 25, 10, 40},
                                           WidthCase{340, 90, 45, 20}));

TEST(Widths, AlongTheStrikeThereIsNoWidthAndParallelToTheGroundNone) {
    const Bed bed{40.0, 90.0, 30.0, UpwardNormal(40.0, 90.0), 0.0};
    EXPECT_FALSE(WidthAlongTraverse(bed, {0.0, 1.0, 0.0}).has_value());
    const Plane ground{UpwardNormal(40.0, 90.0), 0.0};
    EXPECT_FALSE(PerpendicularWidth(bed, ground).has_value());
}

}  // namespace
}  // namespace korvalen::model
