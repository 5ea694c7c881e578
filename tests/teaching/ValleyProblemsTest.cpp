// Valley problems: every problem's answer against the rule of Vs worked here in doubles from
// the bed's dip vector and the floor's line (not through the teaching room's formulas), the
// mix of answers a sheet gets, the block able to show every valley, and the same problems
// from the same seed.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "geometry/DipAzimuth.h"
#include "model/ObliqueView.h"
#include "model/ValleyDiagram.h"
#include "teaching/ValleyProblems.h"

namespace korvalen::teaching {
namespace {

double Rad(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// The textbook's rule: the bed's rise towards downstream per unit along the floor (the slope
// of its apparent dip) against the floor's fall per unit; across the valley its apparent dip
// against the sides.
VDirection TextbookDirection(const Setting& s) {
    const GroundValley& v = *s.Valley;
    if (s.Dip == 90) {
        return VDirection::Straight;
    }
    if (s.Dip == 0) {
        return VDirection::Upstream;  // follows the contours, which V upstream
    }
    const double a = Rad(DipAzimuthOf(s));
    const double dipX = std::sin(a);  // east component of the dip direction
    const double dipY = std::cos(a);  // north component
    const double downstreamY = v.Falls == ValleyFalls::North ? 1.0 : -1.0;
    const double tanDip = std::tan(Rad(s.Dip));
    const double alongSlope = tanDip * dipY * downstreamY;  // down the bed, towards downstream
    const double acrossSlope = tanDip * std::fabs(dipX);
    const double floorSlope = std::tan(Rad(v.FloorGradient));
    if (std::fabs(alongSlope - floorSlope) < 1e-9) {
        return VDirection::AlongValley;
    }
    if (acrossSlope >= std::tan(Rad(v.SideSlope)) - 1e-9) {
        return VDirection::NoV;
    }
    return alongSlope > floorSlope ? VDirection::Downstream : VDirection::Upstream;
}

TEST(ValleyProblems, AnswersFollowTheRuleWorkedIndependently) {
    std::map<VDirection, int> answers;
    std::map<ValleyFalls, int> falling;
    int horizontal = 0;
    int dipsUpstream = 0;
    int gentler = 0;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        for (const ValleyProblem& p : GenerateValleyProblems(seed, 10)) {
            ASSERT_TRUE(p.Settings.Valley.has_value());
            const GroundValley& v = *p.Settings.Valley;
            EXPECT_EQ(
                model::FitOfValley(model::BoxOf(model::BlockPixels{}), model::BlockPixels{}, v),
                model::ValleyFit::Fits);
            EXPECT_EQ(p.Answer, TextbookDirection(p.Settings))
                << "seed " << seed << " dip " << p.Settings.Dip << "/" << DipAzimuthOf(p.Settings)
                << " sides " << v.SideSlope << " floor " << v.FloorGradient;
            ++answers[p.Answer];
            falling[v.Falls] += 1;
            const double towardsDownstream =
                std::cos(Rad(DipAzimuthOf(p.Settings))) * (v.Falls == ValleyFalls::North ? 1 : -1);
            // A vertical bed's strike and that of a bed without a V cross the valley
            // obliquely: neither would otherwise be told from one that runs along the valley.
            if (p.Answer == VDirection::Straight) {
                EXPECT_GE(std::fabs(towardsDownstream), 0.5 - 1e-12) << DipAzimuthOf(p.Settings);
            }
            if (p.Answer == VDirection::NoV) {
                EXPECT_GT(std::fabs(towardsDownstream), 0.25) << DipAzimuthOf(p.Settings);
                EXPECT_LT(std::fabs(towardsDownstream), 0.75) << DipAzimuthOf(p.Settings);
            }
            if (p.Settings.Dip == 0) {
                ++horizontal;
            } else if (p.Answer == VDirection::Upstream && towardsDownstream < 0) {
                ++dipsUpstream;
            } else if (p.Answer == VDirection::Upstream && towardsDownstream > 0) {
                ++gentler;
            }
        }
    }
    // 400 problems: every answer and every way to an upstream V comes up in a useful share.
    for (const VDirection d : VDirections()) {
        EXPECT_GE(answers[d], 30) << VDirectionKey(d);
    }
    EXPECT_GE(falling[ValleyFalls::North], 60);
    EXPECT_GE(falling[ValleyFalls::South], 60);
    EXPECT_GE(horizontal, 30);
    EXPECT_GE(dipsUpstream, 30);
    EXPECT_GE(gentler, 30);
}

TEST(ValleyProblems, TheSameSeedGivesTheSameProblems) {
    EXPECT_EQ(GenerateValleyProblems(7, 12), GenerateValleyProblems(7, 12));
    EXPECT_NE(GenerateValleyProblems(7, 12), GenerateValleyProblems(8, 12));
    // A longer sheet begins with the shorter one's problems.
    const auto longer = GenerateValleyProblems(7, 20);
    const auto shorter = GenerateValleyProblems(7, 12);
    EXPECT_TRUE(std::equal(shorter.begin(), shorter.end(), longer.begin()));
}

// Pinned problems of one seed, so that a change of the draws shows up on every platform.
TEST(ValleyProblems, SeedOneDrawsThesePlatformIndependentProblems) {
    struct Pinned {
        std::int32_t dip, azimuth, side, floor;
        ValleyFalls falls;
        std::int32_t thickness;
        VDirection answer;
    };
    const std::vector<Pinned> expected{
        {0, 90, 26, 14, ValleyFalls::South, 21, VDirection::Upstream},
        {71, 110, 25, 25, ValleyFalls::South, 32, VDirection::NoV},
        {90, 163, 24, 8, ValleyFalls::South, 34, VDirection::Straight},
        {16, 206, 14, 10, ValleyFalls::North, 56, VDirection::Upstream},
    };
    const std::vector<ValleyProblem> problems = GenerateValleyProblems(1, 4);
    ASSERT_EQ(problems.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Setting& s = problems[i].Settings;
        EXPECT_EQ(s.Dip, expected[i].dip) << i;
        EXPECT_EQ(DipAzimuthOf(s), expected[i].azimuth) << i;
        EXPECT_EQ(s.Valley->SideSlope, expected[i].side) << i;
        EXPECT_EQ(s.Valley->FloorGradient, expected[i].floor) << i;
        EXPECT_EQ(s.Valley->Falls, expected[i].falls) << i;
        EXPECT_EQ(s.Thickness, expected[i].thickness) << i;
        EXPECT_EQ(problems[i].Answer, expected[i].answer) << i;
    }
}

}  // namespace
}  // namespace korvalen::teaching
