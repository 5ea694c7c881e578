#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "model/TodayAgreement.h"

namespace korvalen::model {
namespace {

using testing::Agreement;
using testing::Compare;

const char* OutcropName(OutcropExtent o) {
    switch (o) {
        case OutcropExtent::Whole:
            return "Whole";
        case OutcropExtent::CoversEdge:
            return "CoversEdge";
        case OutcropExtent::AlongGround:
            return "AlongGround";
    }
    return "?";
}
const char* PlacementName(Placement p) {
    switch (p) {
        case Placement::FromTopEdge:
            return "FromTopEdge";
        case Placement::Centred:
            return "Centred";
        case Placement::AlongGround:
            return "AlongGround";
    }
    return "?";
}

struct Tally {
    int count = 0;
    double ground = 0, top = 0, front = 0, side = 0;
    DiagramSettings worst;
    double worstValue = -1;
};

// Every 5 degrees of slope (both ways) and dip (both ways), seven thicknesses, at 800 x 640:
// the largest distances per kind of placement, printed for the record.
// The angle between bed and ground in the section of the front face, in degrees, 0 to 90.
int AngleBetween(const DiagramSettings& s) {
    int between = s.Dip;
    if (s.Slope != 0) {
        between = s.DipDirection == s.SlopeDirection || s.Dip == 0 ? std::abs(s.Dip - s.Slope)
                                                                   : s.Dip + s.Slope;
    }
    return between > 90 ? 180 - between : between;
}

// The outcrop width of the relation along the front edge.
double RelationWidth(const DiagramSettings& s) {
    return std::fabs(s.Thickness) / std::sin(AngleBetween(s) * M_PI / 180.0);
}

// Where today's construction follows the plain geometry, the model placed with today's outcrop
// middle draws the same faces: the ground within a pixel (the rounding of its front edge's
// end), the outcrop within today's own tolerance of the relation's width split between its
// two ends, and the bed's sections on the faces within 3 pixels of today's outlines wherever
// the bed crosses the ground at 10 degrees or more and neither it nor the ground is steeper
// than 80 degrees (today's
// contacts are whole-pixel lines 450 pixels long, whose direction is off by up to a tenth of
// a degree; a gentler crossing or a steeper dip magnifies that where a contact meets an edge
// at a grazing angle, and on a ground of 85 degrees a crossing a few pixels from the edge's
// end is held at the end).
TEST(TodayAgreement, FollowsThePlainGeometryWithTodaysOutcropMiddle) {
    for (int slope = 0; slope <= 90; slope += 5) {
        for (const Direction slopeWay : {Direction::East, Direction::West}) {
            for (int dip = 0; dip <= 90; dip += 5) {
                for (const Direction dipWay : {Direction::East, Direction::West}) {
                    for (const int t : {10, 50, 150, 400}) {
                        const DiagramSettings s{slope, slopeWay, dip, dipWay, t};
                        const Agreement a = Compare(s, 800, 640, testing::Follow::TodaysMiddle);
                        const std::string name = std::to_string(slope) + DirectionLetter(slopeWay) +
                                                 " " + std::to_string(dip) +
                                                 DirectionLetter(dipWay) + " t" + std::to_string(t);
                        EXPECT_LE(a.ground, 1.0) << name;
                        if (a.today.Outcrop == OutcropExtent::AlongGround) {
                            EXPECT_LE(a.bedOnGround, 1.0) << name;
                            continue;
                        }
                        EXPECT_LE(a.bedOnGround, 1.5 + 0.01 * RelationWidth(s)) << name;
                        if (AngleBetween(s) >= 10 && dip <= 80 && slope <= 80) {
                            EXPECT_LE(a.frontOutline, 3.0) << name;
                            EXPECT_LE(a.sideOutline, 3.0) << name;
                        }
                    }
                }
            }
        }
    }
}

class TodayAgreementSweep : public ::testing::TestWithParam<testing::Follow> {};

TEST_P(TodayAgreementSweep, AtEastAndWestDips) {
    std::map<std::string, Tally> tallies;
    for (int slope = 0; slope <= 90; slope += 5) {
        for (const Direction slopeWay : {Direction::East, Direction::West}) {
            for (int dip = 0; dip <= 90; dip += 5) {
                for (const Direction dipWay : {Direction::East, Direction::West}) {
                    for (const int t : {-60, 0, 10, 50, 150, 400, 900}) {
                        const DiagramSettings s{slope, slopeWay, dip, dipWay, t};
                        const Agreement a = Compare(s, 800, 640, GetParam());
                        ASSERT_TRUE(a.frameAgrees);
                        const std::string key = std::string(OutcropName(a.today.Outcrop)) + "/" +
                                                PlacementName(a.placement);
                        Tally& k = tallies[key];
                        ++k.count;
                        k.ground = std::max(k.ground, a.ground);
                        k.top = std::max(k.top, a.bedOnGround);
                        k.front = std::max(k.front, a.bedOnFront);
                        k.side = std::max(k.side, a.bedOnSide);
                        if (a.Worst() > k.worstValue) {
                            k.worstValue = a.Worst();
                            k.worst = s;
                        }
                    }
                }
            }
        }
    }
    for (const auto& [key, k] : tallies) {
        std::printf(
            "%-24s n=%5d ground %6.1f top %6.1f front %6.1f side %6.1f  worst %d%c %d%c t%d\n",
            key.c_str(), k.count, k.ground, k.top, k.front, k.side, k.worst.Slope,
            DirectionLetter(k.worst.SlopeDirection), k.worst.Dip,
            DirectionLetter(k.worst.DipDirection), k.worst.Thickness);
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, TodayAgreementSweep,
                         ::testing::Values(testing::Follow::OwnRule,
                                           testing::Follow::TodaysMiddle));

}  // namespace
}  // namespace korvalen::model
