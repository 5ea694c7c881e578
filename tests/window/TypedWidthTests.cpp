#include <cmath>
#include <ostream>

#include "SettingSteps.h"
#include "geometry/Direction.h"
#include "geometry/NumberText.h"

namespace korvalen::testing {
namespace {

using enum Direction;

// A width typed for one setting; it fits on the block.
struct TypedWidthCase {
    const char* name;
    int slope;
    Direction slopeDirection;
    int dip;
    Direction dipDirection;
    double typed;
    int thickness;  // derived from the typed width
};

void PrintTo(const TypedWidthCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedWidth : public SettingWindowTest,
                   public ::testing::WithParamInterface<TypedWidthCase> {};

// The derived thickness, drawn again, measures within a pixel or two of the typed width:
// the thickness follows the relation of the setting's directions.
TEST_P(TypedWidth, DrawsABedThatMeasuresTheTypedWidth) {
    const TypedWidthCase& c = GetParam();
    SetThroughControls(c.slope, c.slopeDirection, c.dip, c.dipDirection);

    TypeOutcropWidth(QString::number(c.typed));

    EXPECT_EQ(State().TrueThickness, c.thickness);
    EXPECT_NEAR(State().OutcropWidth, c.typed, 2.0);
    EXPECT_EQ(form->Label2->text(),
              QStringLiteral("Width of Outcrop : ") +
                  QString::fromStdString(FormatTwoDecimals(State().OutcropWidth)));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, TypedWidth,
    ::testing::Values(TypedWidthCase{"SameWayRight", 20, East, 45, East, 117.05, 49},
                      TypedWidthCase{"SameWayLeft", 30, West, 70, West, 150.0, 96},
                      // Slope and dip inclined opposite ways: width * sin(dip + slope).
                      TypedWidthCase{"OppositeSlopeLeftDipRight", 20, West, 45, East, 120.0, 109},
                      TypedWidthCase{"OppositeSlopeRightDipLeft", 10, East, 70, West, 80.0, 79},
                      TypedWidthCase{"LevelGroundDipRight", 0, East, 60, East, 100.0, 87},
                      TypedWidthCase{"LevelGroundDipLeft", 0, West, 30, West, 200.0, 100}),
    [](const ::testing::TestParamInfo<TypedWidthCase>& param) { return param.param.name; });

}  // namespace
}  // namespace korvalen::testing
