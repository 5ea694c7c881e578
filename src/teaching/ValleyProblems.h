#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "teaching/PortableRandom.h"
#include "teaching/RuleOfVs.h"
#include "teaching/Setting.h"

// Problems on the rule of Vs: a valley and a bed across it, shown on the map without the
// outcrop, and the question which way the outcrop's V points.
namespace korvalen::teaching {

// The answers a valley problem offers, in the order the sheet lists them.
enum class VDirection {
    Upstream,     // the V points up the valley (a horizontal bed's too)
    Downstream,   // the V points down the valley
    AlongValley,  // the outcrop runs along the valley, parallel to its floor
    Straight,     // the outcrop crosses the valley as a straight line
    NoV,          // the outcrop crosses the valley obliquely, without a V
};

// Every answer, in the order of the enumeration.
std::span<const VDirection> VDirections();
// The word of each answer: "upstream", "downstream", "along-valley", "straight", "no-v".
std::string_view VDirectionKey(VDirection d);
// The answer that the case of the rule of Vs gives: a horizontal bed's outcrop follows the
// contours, which V upstream.
VDirection DirectionOfCase(VsCase c);

// The bed and the valley of a setting with a valley, as the rule of Vs takes them (the side
// slope included); a setting without a valley is taken as a valley of level sides and floor.
ValleyBed ValleyBedOf(const Setting& s);

struct ValleyProblem {
    // The valley (Settings.Valley), the bed's dip and dip azimuth and its thickness; the slope
    // of the plane is 0 and left aside.
    Setting Settings;
    // The rule applied to the setting, with its numbers.
    VsVerdict Verdict;
    VDirection Answer = VDirection::Upstream;

    friend bool operator==(const ValleyProblem&, const ValleyProblem&) = default;
};

// Valley problems from a seed: the same seed gives the same problems on every platform.
//
// Each problem draws, in this order, from a PortableRandom seeded with the seed:
//  1. the case to show, one of seven with equal chances: a horizontal bed, a bed dipping
//     upstream, one dipping downstream more gently than the floor falls, one dipping
//     downstream more steeply, one dipping downstream as steeply as the floor falls, a
//     vertical bed, and a bed dipping across the valley more steeply than its sides rise;
//  2. candidate settings: the way the floor falls (north or south), the side slope (8 to 16
//     for a floor falling north, 10 to 35 south) and the floor's gradient (6 to 12 north, 6 to
//     25 south), then the bed: a turn of its dip direction from straight
//     downstream or upstream (-30 to 30; 0 for a bed along the floor; -60 to 60 from
//     downstream for a vertical bed, whose strike then crosses the valley at 30 degrees or more;
//     a bed dipping across the valley turns 45 to 75 from downstream, either side, so that its
//     strike runs neither along the valley nor straight across it), its dip (for the case: below,
//     at or above the floor's gradient, or steeper than the sides), and the thickness (20 to 60).
//     The first candidate that the block can show and whose case is the one drawn is kept; after
//     1000 refused candidates a fixed setting of the case is used.
class ValleyProblemGenerator {
  public:
    explicit ValleyProblemGenerator(std::uint32_t Seed) : random_(Seed) {}

    ValleyProblem Next();

  private:
    PortableRandom random_;
};

std::vector<ValleyProblem> GenerateValleyProblems(std::uint32_t Seed, int Count);

// The problem of a setting with a valley: its verdict and answer.
ValleyProblem ValleyProblemOf(const Setting& s);

}  // namespace korvalen::teaching
