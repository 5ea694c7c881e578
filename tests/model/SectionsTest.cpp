#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "model/BlockModel.h"
#include "model/ObliqueView.h"
#include "model/Sections.h"
#include "model/VertexEnumeration.h"

namespace korvalen::model {
namespace {

using testing::CornersOf;
using testing::Enumerate;
using testing::SetDistance;

const Box kBox = BoxOf(BlockPixels{});

// A signed slope: positive falls east, negative west.
using SectionCase = std::tuple<double, int, int, double>;  // azimuth, dip, slope, thickness

ModelSettings SettingsOf(const SectionCase& c) {
    const auto [azimuth, dip, slope, thickness] = c;
    return {static_cast<double>(std::abs(slope)), slope < 0 ? Direction::West : Direction::East,
            static_cast<double>(dip), azimuth, thickness};
}

std::string SectionCaseName(const ::testing::TestParamInfo<SectionCase>& param) {
    const auto name = [](double v) {
        std::string s = std::to_string(static_cast<long long>(std::lround(v * 10)));
        return s[0] == '-' ? "m" + s.substr(1) : s;
    };
    return "az" + name(std::get<0>(param.param)) + "_dip" + name(std::get<1>(param.param)) +
           "_slope" + name(std::get<2>(param.param)) + "_t" + name(std::get<3>(param.param));
}

class SectionsAgainstEnumeration : public ::testing::TestWithParam<SectionCase> {};

TEST_P(SectionsAgainstEnumeration, CornersAreThoseOfThePlanesMeetingInsideTheBlock) {
    const BlockModel model = ModelOf(kBox, SettingsOf(GetParam()));
    for (const Direction side : {Direction::East, Direction::West}) {
        const GroundPiece& ground = model.ground.pieces.front();
        const BedSections clipped = SectionsOf(model.box, ground, model.beds.front(), side);
        const testing::EnumeratedSections expected =
            Enumerate(model.box, ground, model.beds.front(), side);
        EXPECT_LT(SetDistance(CornersOf(clipped.ground), expected.ground), 1e-6);
        EXPECT_LT(SetDistance(CornersOf(clipped.bedOnGround), expected.bedOnGround), 1e-6);
        EXPECT_LT(SetDistance(CornersOf(clipped.bedOnFront), expected.bedOnFront), 1e-6);
        EXPECT_LT(SetDistance(CornersOf(clipped.bedOnSide), expected.bedOnSide), 1e-6);
        // Each section lies in its own plane.
        for (const Vec3& p : clipped.bedOnFront) {
            EXPECT_NEAR(p.y, 0.0, 1e-9);
        }
        for (const Vec3& p : clipped.bedOnGround) {
            EXPECT_NEAR(SignedDistance(ground.surface, p), 0.0, 1e-9);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Grid, SectionsAgainstEnumeration,
                         ::testing::Combine(::testing::Values(0.0, 30.0, 89.0, 90.0, 91.0, 135.0,
                                                              180.0, 225.0, 269.0, 270.0, 300.5,
                                                              359.0),
                                            ::testing::Values(0, 10, 45, 80, 90),
                                            ::testing::Values(0, 20, -40, 60, -90),
                                            ::testing::Values(-40.0, 0.0, 50.0, 300.0)),
                         SectionCaseName);

// The world seen in a mirror east for west: a bed dipping towards azimuth a on ground falling
// east is the mirror image of one dipping towards 360 - a on ground falling west.
class MirrorImage : public ::testing::TestWithParam<SectionCase> {};

Vec3 Mirrored(Vec3 p) {
    return {kBox.width - p.x, p.y, p.z};
}

std::vector<Vec3> MirroredCorners(const ConvexPolygon& polygon) {
    std::vector<Vec3> corners;
    for (const Vec3& p : polygon) {
        corners.push_back(Mirrored(p));
    }
    return corners;
}

TEST_P(MirrorImage, SectionsAreMirrorImages) {
    const ModelSettings setting = SettingsOf(GetParam());
    ModelSettings mirror = setting;
    mirror.azimuthDegrees = std::fmod(360.0 - setting.azimuthDegrees, 360.0);
    mirror.slopeFalls = Opposite(setting.slopeFalls);
    const BlockModel a = ModelOf(kBox, setting);
    const BlockModel b = ModelOf(kBox, mirror);
    const BedSections sa =
        SectionsOf(a.box, a.ground.pieces.front(), a.beds.front(), Direction::East);
    const BedSections sb =
        SectionsOf(b.box, b.ground.pieces.front(), b.beds.front(), Direction::West);
    EXPECT_LT(SetDistance(MirroredCorners(sa.ground), CornersOf(sb.ground)), 1e-6);
    EXPECT_LT(SetDistance(MirroredCorners(sa.bedOnGround), CornersOf(sb.bedOnGround)), 1e-6);
    EXPECT_LT(SetDistance(MirroredCorners(sa.bedOnFront), CornersOf(sb.bedOnFront)), 1e-6);
    EXPECT_LT(SetDistance(MirroredCorners(sa.bedOnSide), CornersOf(sb.bedOnSide)), 1e-6);

    // Drawn, the setting seen from the south-east and its mirror seen from the south-west
    // give the same pixels in the construction's frame (the canvas mirrors the second).
    const ObliqueView east = ViewOf(BlockPixels{}, 800, 640, false);
    const ObliqueView west = ViewOf(BlockPixels{}, 800, 640, true);
    const auto same = [&](const ConvexPolygon& p, const ConvexPolygon& q) {
        const PixelPolygon pp = ToPixels(east, p);
        const PixelPolygon qq = ToPixels(west, q);
        for (std::size_t i = 0; i < pp.size; ++i) {
            bool found = false;
            for (std::size_t j = 0; j < qq.size; ++j) {
                const TPoint d{pp.corners[i].X - qq.corners[j].X,
                               pp.corners[i].Y - qq.corners[j].Y};
                found = found || (std::abs(d.X) <= 1 && std::abs(d.Y) <= 1);
            }
            EXPECT_TRUE(found) << "corner " << i;
        }
    };
    same(sa.bedOnGround, sb.bedOnGround);
    same(sa.bedOnFront, sb.bedOnFront);
    same(sa.bedOnSide, sb.bedOnSide);
}

INSTANTIATE_TEST_SUITE_P(
    Grid, MirrorImage,
    ::testing::Combine(::testing::Values(0.0, 20.0, 89.0, 90.0, 135.0, 180.0, 200.0, 271.0),
                       ::testing::Values(0, 35, 70, 90), ::testing::Values(0, 15, 30, 55, 90),
                       ::testing::Values(-25.0, 0.0, 60.0)));

}  // namespace
}  // namespace korvalen::model
