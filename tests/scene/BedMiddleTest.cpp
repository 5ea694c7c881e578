// The press a key makes: at the bed's middle the pointer is over the bed and the press labels
// it (status panel 2 then gives the thickness line's length), in the block seen from the east
// and from the west (a mirrored picture), for straight and turned strikes; where no bed shows,
// there is no middle.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "geometry/DipAzimuth.h"
#include "geometry/Direction.h"
#include "geometry/ViewSide.h"
#include "scene/DiagramScene.h"

namespace korvalen {
namespace {

using enum Direction;

struct BedCase {
    const char* Name;
    DiagramSettings Setting;
    std::int32_t Azimuth;  // -1: the dip direction alone
};

std::ostream& operator<<(std::ostream& out, const BedCase& c) {
    return out << c.Name;
}

class BedMiddleTest : public testing::TestWithParam<BedCase> {};

TEST_P(BedMiddleTest, APressThereLabelsTheBed) {
    const BedCase& c = GetParam();
    DiagramScene scene(800, 640);
    const DiagramSettings setting =
        c.Azimuth < 0 ? c.Setting : WithDipAzimuth(c.Setting, c.Azimuth);
    scene.ShowSetting(setting, SliderTarget::Dip);
    const std::optional<TPoint> middle = scene.BedMiddle();
    ASSERT_TRUE(middle.has_value());
    EXPECT_GE(middle->X, 0);
    EXPECT_LT(middle->X, scene.Width());
    EXPECT_GE(middle->Y, 0);
    EXPECT_LT(middle->Y, scene.Height());
    EXPECT_TRUE(scene.MovePointer(middle->X, middle->Y).Controls.PointerOverBed);
    const SceneUpdate held = scene.Press(middle->X, middle->Y);
    EXPECT_FALSE(held.Texts.StatusPanels[2].empty());
    EXPECT_FALSE(held.Changed.empty());
}

// The pixel one drawing-width mirror away is not on the bed where the picture is mirrored:
// the middle is given in the picture's own columns.
TEST(BedMiddle, IsInThePicturesColumnsWhereTheBlockIsSeenFromTheWest) {
    DiagramScene scene(800, 640);
    scene.ShowSetting({40, West, 30, East, 50}, SliderTarget::Dip);
    ASSERT_TRUE(SeenFromWest(40, West));
    const std::optional<TPoint> middle = scene.BedMiddle();
    ASSERT_TRUE(middle.has_value());
    EXPECT_TRUE(scene.MovePointer(middle->X, middle->Y).Controls.PointerOverBed);
    EXPECT_FALSE(scene.MovePointer(799 - middle->X, middle->Y).Controls.PointerOverBed);
}

TEST(BedMiddle, NoneWhereTheBedHasNoThickness) {
    DiagramScene scene(800, 640);
    scene.ShowSetting({10, East, 60, East, 0}, SliderTarget::Dip);
    EXPECT_FALSE(scene.BedMiddle().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, BedMiddleTest,
    testing::Values(BedCase{"start-up vertical bed", {0, East, 90, East, 50}, -1},
                    BedCase{"same way", {20, East, 50, East, 50}, -1},
                    BedCase{"opposite ways", {30, West, 40, East, 50}, -1},
                    BedCase{"dip gentler than slope", {40, East, 25, East, 70}, -1},
                    BedCase{"horizontal bed", {15, East, 0, West, 50}, -1},
                    BedCase{"thin bed", {10, East, 60, East, 2}, -1},
                    BedCase{"negative thickness", {10, East, 60, East, -40}, -1},
                    BedCase{"turned strike", {20, East, 40, East, 50}, 120},
                    BedCase{"turned strike seen from the west", {35, West, 40, East, 50}, 200}),
    [](const testing::TestParamInfo<BedCase>& tested) {
        std::string name = tested.param.Name;
        for (char& ch : name) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

}  // namespace
}  // namespace korvalen
