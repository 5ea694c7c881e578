// The explanation of a bed across a valley: it names the case of the rule of Vs the picture
// shows, gives the bed's apparent dip along the floor (worked here from tan a = tan d cos b)
// against the floor's gradient, and where the front edge bends at the floor it gives no width
// and no plane relation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "geometry/DipAzimuth.h"
#include "teaching/Explanation.h"
#include "model/GroundMap.h"
#include "words/ExplanationTexts.h"
#include "words/MapWords.h"

namespace korvalen::words {
namespace {

struct VsRow {
    const char* name;
    std::int32_t dip;
    std::optional<std::int32_t> azimuth;  // none: due east
    GroundValley valley;
    const char* caseWords;  // what the case's sentence says
    // The angle between the dip direction and downstream, for the apparent dip along the floor;
    // none where the sentence gives no apparent dip along the floor.
    std::optional<double> fromDownstream;
};

void PrintTo(const VsRow& r, std::ostream* os) {
    *os << r.name;
}

std::string TwoDecimalDegrees(double degrees) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f\u00B0", degrees);
    return text;
}

// The bed's apparent dip along the floor, from the textbook relation alone.
double ApparentDip(double dip, double fromDownstream) {
    const double toRadians = std::numbers::pi / 180.0;
    return std::atan(std::tan(dip * toRadians) * std::cos(fromDownstream * toRadians)) / toRadians;
}

std::vector<std::string> LinesOf(const VsRow& r) {
    teaching::Setting s;
    s.Dip = r.dip;
    if (r.azimuth) {
        s = WithDipAzimuth(s, *r.azimuth);
    }
    s = WithValley(s, r.valley);
    return ExplanationTextsOf(TextLanguage{}, teaching::Explain(s)).Lines();
}

bool AnyLineHas(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    });
}

class RuleOfVsParagraph : public testing::TestWithParam<VsRow> {};

TEST_P(RuleOfVsParagraph, NamesTheCaseAndItsReason) {
    const VsRow& r = GetParam();
    const std::vector<std::string> lines = LinesOf(r);
    EXPECT_TRUE(AnyLineHas(lines, r.caseWords)) << testing::PrintToString(lines);
    if (r.fromDownstream) {
        // The reason's number: the apparent dip along the floor, without its sign, which the
        // words give ("upstream", "downstream").
        const std::string along =
            TwoDecimalDegrees(std::fabs(ApparentDip(r.dip, *r.fromDownstream)));
        EXPECT_TRUE(std::any_of(
            lines.begin(), lines.end(),
            [&](const std::string& line) {
                const std::size_t reason = line.find("Along the floor its apparent dip");
                return reason != std::string::npos && line.find(along, reason) != std::string::npos;
            }))
            << along << "\n"
            << testing::PrintToString(lines);
    }
}

constexpr GroundValley kSouth{20, 10, ValleyFalls::South};  // downstream is south, azimuth 180
constexpr GroundValley kNorth{20, 10, ValleyFalls::North};

INSTANTIATE_TEST_SUITE_P(
    Cases, RuleOfVsParagraph,
    testing::Values(
        VsRow{"horizontal", 0, std::nullopt, kNorth,
              "a horizontal bed follows the contours, so its outcrop Vs upstream (south)",
              std::nullopt},
        VsRow{"horizontal, level floor",
              0,
              std::nullopt,
              {20, 0, ValleyFalls::North},
              "follows the contours, which run along a level floor",
              std::nullopt},
        VsRow{"dips upstream", 30, 0, kSouth,
              "the bed dips upstream, so its outcrop Vs upstream (north)", 180.0},
        VsRow{"dips upstream, oblique", 30, 20, kSouth, "Vs upstream (north)", 160.0},
        VsRow{"downstream, steeper", 30, 180, kSouth,
              "dips downstream more steeply than the floor falls, so its outcrop Vs downstream "
              "(south)",
              0.0},
        VsRow{"downstream, steeper, falls north",
              40,
              0,
              {10, 20, ValleyFalls::North},
              "Vs downstream (north)",
              0.0},
        VsRow{"downstream, gentler", 5, 180, kSouth,
              "dips downstream more gently than the floor falls, so its outcrop Vs upstream "
              "(north)",
              0.0},
        VsRow{"downstream, as steeply", 10, 180, kSouth,
              "dips downstream as steeply as the floor falls, so its outcrop runs along the valley",
              0.0},
        VsRow{"vertical", 90, std::nullopt, kNorth, "a vertical bed's outcrop runs straight",
              std::nullopt},
        VsRow{"no V", 40, std::nullopt, kNorth,
              "makes no V. Across the valley its apparent dip is 40.00\u00B0, no gentler than "
              "the sides' slope of 20\u00B0",
              std::nullopt}),
    [](const testing::TestParamInfo<VsRow>& row) {
        std::string name = row.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return std::isalnum(c) == 0; }, '_');
        return name;
    });

TEST(ValleyExplanation, AcrossTwoSidesGivesNoWidthAndNoPlaneRelation) {
    const std::vector<std::string> lines = LinesOf({"", 30, 180, kSouth, "", std::nullopt});
    EXPECT_TRUE(AnyLineHas(lines,
                           "Ground: a valley, its sides sloping 20\u00B0, its floor "
                           "falling 10\u00B0 towards the south"));
    EXPECT_TRUE(AnyLineHas(lines, "the outcrop width along it has no single value"));
    for (const char* plane : {"Ground slope", "w = t /", "Measured on the diagram", "Map width",
                              "Level ground", "The ground is level"}) {
        EXPECT_FALSE(AnyLineHas(lines, plane)) << plane;
    }
    // What does not depend on the ground still holds.
    EXPECT_TRUE(AnyLineHas(lines, "Vertical thickness v = t / cos \u03B4 = 50 / cos 30\u00B0"));
}

TEST(ValleyExplanation, OnLevelSidesTheLevelFrontEdgeKeepsItsWidth) {
    // Level sides: one plane falling along the floor, its front edge level and one segment.
    teaching::Setting s;
    s.Slope = 30;  // left aside by the valley
    s.Dip = 40;
    s = WithValley(s, GroundValley{0, 10, ValleyFalls::North});
    const teaching::Explanation e = teaching::Explain(s);
    ASSERT_TRUE(e.TheoreticalWidth);
    EXPECT_NEAR(*e.TheoreticalWidth, 50.0 / std::sin(40.0 * std::numbers::pi / 180.0), 1e-9);
    EXPECT_NEAR(e.MeasuredWidth, *e.TheoreticalWidth, 2.0);
    const std::vector<std::string> lines = ExplanationTextsOf(TextLanguage{}, e).Lines();
    EXPECT_TRUE(AnyLineHas(lines, "w = t / sin \u03B4 = 50 / sin 40\u00B0"));
    EXPECT_FALSE(AnyLineHas(lines, "Ground slope"));
    EXPECT_FALSE(AnyLineHas(lines, "no single value"));
}

TEST(ValleyMapValues, SayTheyVaryWhereTheOutcropMeetsTheFrontEdgeTwice) {
    // A gentle bed whose V's arms both reach the front edge, and one crossing it once a contact.
    teaching::Setting twice;
    twice.Dip = 5;
    twice.Thickness = 10;
    twice = WithValley(WithDipAzimuth(twice, 180), kSouth);
    EXPECT_EQ(MapValuesText(TextLanguage{}, model::MapOf(twice, 400, 400)),
              "h varies, \u0394z varies");
    teaching::Setting once = twice;
    once.Dip = 40;
    once = WithDipAzimuth(once, 100);
    EXPECT_EQ(MapValuesText(TextLanguage{}, model::MapOf(once, 400, 400)).substr(0, 4), "h = ");
}

}  // namespace
}  // namespace korvalen::words
