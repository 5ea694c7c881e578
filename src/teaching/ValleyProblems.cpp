#include "teaching/ValleyProblems.h"

#include <array>

#include "geometry/DipAzimuth.h"
#include "model/ObliqueView.h"
#include "model/ValleyDiagram.h"

namespace korvalen::teaching {

namespace {

constexpr int kAttempts = 1000;

constexpr std::array kDirections{VDirection::Upstream, VDirection::Downstream,
                                 VDirection::AlongValley, VDirection::Straight, VDirection::NoV};

// The cases a problem is built to show, drawn with equal chances.
enum class Wanted {
    Horizontal,
    DipsUpstream,
    GentlerThanFloor,
    SteeperThanFloor,
    AsFloor,
    Vertical,
    AcrossSteeply,
};
constexpr int kWantedCount = 7;

VsCase CaseOf(Wanted w) {
    switch (w) {
        case Wanted::Horizontal:
            return VsCase::FollowsContours;
        case Wanted::DipsUpstream:
        case Wanted::GentlerThanFloor:
            return VsCase::VsUpstream;
        case Wanted::SteeperThanFloor:
            return VsCase::VsDownstream;
        case Wanted::AsFloor:
            return VsCase::AlongValley;
        case Wanted::Vertical:
            return VsCase::Straight;
        case Wanted::AcrossSteeply:
            break;
    }
    return VsCase::NoV;
}

std::int32_t Downstream(ValleyFalls falls) {
    return falls == ValleyFalls::North ? 0 : 180;
}

bool Fits(const GroundValley& valley) {
    const model::BlockPixels block;
    return model::FitOfValley(model::BoxOf(block), block, valley) == model::ValleyFit::Fits;
}

Setting ValleySetting(const GroundValley& valley, std::int32_t dip, std::int32_t azimuth,
                      std::int32_t thickness) {
    Setting s;
    s.Slope = 0;
    s.Dip = dip;
    s.Thickness = thickness;
    return WithValley(WithDipAzimuth(s, azimuth), valley);
}

// A setting of each case that the block shows, for when no candidate was kept.
Setting Fallback(Wanted w) {
    const GroundValley valley{20, 10, ValleyFalls::South};
    switch (w) {
        case Wanted::Horizontal:
            return ValleySetting(valley, 0, 90, 40);
        case Wanted::DipsUpstream:
            return ValleySetting(valley, 30, 0, 40);
        case Wanted::GentlerThanFloor:
            return ValleySetting(valley, 5, 180, 40);
        case Wanted::SteeperThanFloor:
            return ValleySetting(valley, 40, 180, 40);
        case Wanted::AsFloor:
            return ValleySetting(valley, 10, 180, 40);
        case Wanted::Vertical:
            return ValleySetting(valley, 90, 0, 40);
        case Wanted::AcrossSteeply:
            break;
    }
    return ValleySetting(valley, 50, 90, 40);
}

}  // namespace

std::span<const VDirection> VDirections() {
    return kDirections;
}

std::string_view VDirectionKey(VDirection d) {
    switch (d) {
        case VDirection::Upstream:
            return "upstream";
        case VDirection::Downstream:
            return "downstream";
        case VDirection::AlongValley:
            return "along-valley";
        case VDirection::Straight:
            return "straight";
        case VDirection::NoV:
            break;
    }
    return "no-v";
}

VDirection DirectionOfCase(VsCase c) {
    switch (c) {
        case VsCase::FollowsContours:
        case VsCase::VsUpstream:
            return VDirection::Upstream;
        case VsCase::VsDownstream:
            return VDirection::Downstream;
        case VsCase::AlongValley:
            return VDirection::AlongValley;
        case VsCase::Straight:
            return VDirection::Straight;
        case VsCase::NoV:
            break;
    }
    return VDirection::NoV;
}

ValleyBed ValleyBedOf(const Setting& s) {
    const GroundValley valley = s.Valley.value_or(GroundValley{});
    return {static_cast<double>(s.Dip), static_cast<double>(DipAzimuthOf(s)),
            static_cast<double>(valley.FloorGradient),
            valley.Falls == ValleyFalls::North ? Compass::North : Compass::South,
            static_cast<double>(valley.SideSlope)};
}

ValleyProblem ValleyProblemOf(const Setting& s) {
    ValleyProblem p;
    p.Settings = s;
    p.Verdict = RuleOfVs(ValleyBedOf(s));
    p.Answer = DirectionOfCase(p.Verdict.Case);
    return p;
}

ValleyProblem ValleyProblemGenerator::Next() {
    const auto wanted = static_cast<Wanted>(random_.Between(0, kWantedCount - 1));
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        GroundValley valley;
        // A floor falling away from the viewer is seen from above only with gentle sides and
        // floor (FitOfValley).
        valley.Falls = random_.Between(0, 1) == 0 ? ValleyFalls::North : ValleyFalls::South;
        const bool north = valley.Falls == ValleyFalls::North;
        valley.SideSlope = random_.Between(north ? 8 : 10, north ? 16 : 35);
        valley.FloorGradient = random_.Between(6, north ? 12 : 25);
        const std::int32_t down = Downstream(valley.Falls);
        std::int32_t dip = 0;
        std::int32_t azimuth = down;
        switch (wanted) {
            case Wanted::Horizontal:
                azimuth = kEastAzimuth;
                break;
            case Wanted::DipsUpstream:
                azimuth = down + 180 + random_.Between(-30, 30);
                dip = random_.Between(10, 80);
                break;
            case Wanted::GentlerThanFloor:
                azimuth = down + random_.Between(-30, 30);
                dip = random_.Between(2, valley.FloorGradient - 2);
                break;
            case Wanted::SteeperThanFloor:
                azimuth = down + random_.Between(-30, 30);
                dip = random_.Between(valley.FloorGradient + 6, 80);
                break;
            case Wanted::AsFloor:
                dip = valley.FloorGradient;
                break;
            case Wanted::Vertical:
                // Its strike crosses the valley at 30 degrees or more: a vertical bed along
                // the floor would run straight and along the valley at once.
                azimuth = down + random_.Between(-60, 60);
                dip = 90;
                break;
            case Wanted::AcrossSteeply: {
                // Oblique to the floor, neither across it nor along it.
                const std::int32_t turn = random_.Between(45, 75);
                azimuth = random_.Between(0, 1) == 0 ? down - turn : down + turn;
                dip = random_.Between(valley.SideSlope + 5, 85);
                break;
            }
        }
        const std::int32_t thickness = random_.Between(20, 60);
        const ValleyProblem p = ValleyProblemOf(ValleySetting(valley, dip, azimuth, thickness));
        if (Fits(valley) && p.Verdict.Case == CaseOf(wanted)) {
            return p;
        }
    }
    return ValleyProblemOf(Fallback(wanted));
}

std::vector<ValleyProblem> GenerateValleyProblems(std::uint32_t Seed, int Count) {
    ValleyProblemGenerator generator(Seed);
    std::vector<ValleyProblem> problems;
    for (int i = 0; i < Count; ++i) {
        problems.push_back(generator.Next());
    }
    return problems;
}

}  // namespace korvalen::teaching
