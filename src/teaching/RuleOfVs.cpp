#include "teaching/RuleOfVs.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace korvalen::teaching {

namespace {

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}
double Degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

constexpr std::array<std::pair<VsCase, std::string_view>, 6> kKeys{{
    {VsCase::FollowsContours, "follows-contours"},
    {VsCase::VsUpstream, "vs-upstream"},
    {VsCase::VsDownstream, "vs-downstream"},
    {VsCase::AlongValley, "along-valley"},
    {VsCase::Straight, "straight"},
    {VsCase::NoV, "no-v"},
}};

}  // namespace

std::string_view VsCaseKey(VsCase c) {
    for (const auto& [key, word] : kKeys) {
        if (key == c) {
            return word;
        }
    }
    return {};
}

std::optional<VsCase> VsCaseFromKey(std::string_view key) {
    for (const auto& [c, word] : kKeys) {
        if (word == key) {
            return c;
        }
    }
    return std::nullopt;
}

VsVerdict RuleOfVs(const ValleyBed& bed) {
    const double downstream = bed.FloorFalls == Compass::South ? 180.0 : 0.0;
    const double turn = NormalAzimuth(bed.DipAzimuth - downstream);
    // The components of the dip direction along the floor (downstream) and across it; the
    // quarter turns give exact zeros and ones.
    const double along =
        turn == 90.0 || turn == 270.0
            ? 0.0
            : (turn == 0.0 ? 1.0 : (turn == 180.0 ? -1.0 : std::cos(Radians(turn))));
    const double across =
        turn == 0.0 || turn == 180.0
            ? 0.0
            : (turn == 90.0 || turn == 270.0 ? 1.0 : std::fabs(std::sin(Radians(turn))));
    VsVerdict verdict;
    verdict.FloorGradient = bed.FloorGradient;
    if (bed.Dip >= 90.0) {
        verdict.Case = VsCase::Straight;
        verdict.ApparentDipDownstream = along == 0.0 ? 0.0 : (along > 0.0 ? 90.0 : -90.0);
        verdict.ApparentDipAcross = across == 0.0 ? 0.0 : 90.0;
        return verdict;
    }
    // tan(apparent dip) = tan(dip) cos(angle between the dip direction and the section).
    const double slope = std::tan(Radians(bed.Dip));
    verdict.ApparentDipDownstream = Degrees(std::atan(slope * along));
    verdict.ApparentDipAcross = Degrees(std::atan(slope * across));
    if (bed.Dip == 0.0) {
        verdict.Case = VsCase::FollowsContours;
    } else if (std::fabs(verdict.ApparentDipDownstream - bed.FloorGradient) <= kVsAngleTolerance) {
        verdict.Case = VsCase::AlongValley;
    } else if (bed.SideSlope && verdict.ApparentDipAcross >= *bed.SideSlope - kVsAngleTolerance) {
        verdict.Case = VsCase::NoV;
    } else if (verdict.ApparentDipDownstream > bed.FloorGradient) {
        verdict.Case = VsCase::VsDownstream;
    } else {
        verdict.Case = VsCase::VsUpstream;
    }
    return verdict;
}

}  // namespace korvalen::teaching
