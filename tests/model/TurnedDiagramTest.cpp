// The diagram of a turned strike as the construction builds it: the width measured along the
// front edge against the relation of an oblique traverse, the trace on the front face against
// the apparent dip, mirror images, today's construction kept at 90 and 270, and no jump when
// the azimuth turns through them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "TodayAgreement.h"
#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "geometry/DipAzimuth.h"
#include "model/TurnedDiagram.h"

namespace korvalen::model {
namespace {

using enum Direction;
using testing::CornersOf;
using testing::OutlineDistance;

constexpr std::int32_t kWidth = 800;
constexpr std::int32_t kHeight = 640;

DiagramState Built(const DiagramSettings& s) {
    DiagramState d;
    ConstructAnyDiagram(d, s, kWidth, kHeight);
    return d;
}

DiagramSettings Turned(std::int32_t slope, Direction side, std::int32_t dip, std::int32_t azimuth,
                       std::int32_t thickness = 50) {
    return WithDipAzimuth({slope, side, dip, Direction::East, thickness}, azimuth);
}

// The width along the front edge by vectors in doubles, written out here: the front edge runs
// east along the ground's fall line, u = (cos a, 0, -+sin a); the bed's pole
// n = (sin d sin A, sin d cos A, cos d); w = |t| / |u . n|.
std::optional<double> WidthByVectors(std::int32_t slope, Direction side, std::int32_t dip,
                                     std::int32_t azimuth, std::int32_t thickness) {
    const double r = std::numbers::pi / 180.0;
    const double fall = side == East ? -1.0 : 1.0;
    const double u[3] = {std::cos(slope * r), 0.0, fall * std::sin(slope * r)};
    const double n[3] = {std::sin(dip * r) * std::sin(azimuth * r),
                         std::sin(dip * r) * std::cos(azimuth * r), std::cos(dip * r)};
    const double along = std::abs(u[0] * n[0] + u[1] * n[1] + u[2] * n[2]);
    if (along < 1e-12) {
        return std::nullopt;
    }
    return std::abs(thickness) / along;
}

// The corners of each of the bed's faces as drawn, today's or a turned bed's.
std::vector<std::vector<TPoint>> Faces(const DiagramState& d) {
    if (d.Turned) {
        return {d.Turned->OnGround.Corners, d.Turned->OnFront.Corners, d.Turned->OnSide.Corners};
    }
    return {CornersOf(d.BedTop), CornersOf(d.BedFront), CornersOf(d.BedSide)};
}

// How far a step moves the bed's faces: the largest distance of a corner of one face to the
// other face's outline (a corner sliding along its own edge moves by how far it leaves that
// edge), over the three faces; faces that are empty on both sides move nothing.
double Moved(const DiagramState& a, const DiagramState& b) {
    const auto fa = Faces(a);
    const auto fb = Faces(b);
    double worst = 0.0;
    for (std::size_t i = 0; i < fa.size(); ++i) {
        if (fa[i].size() >= 3 && fb[i].size() >= 3) {
            worst = std::max(worst, OutlineDistance(fa[i], fb[i]));
        }
    }
    return std::round(worst * 1e6) / 1e6;
}

// The faces' corners in a fixed order: a mirror image runs round each face the other way.
std::vector<std::vector<TPoint>> Sorted(std::vector<std::vector<TPoint>> faces) {
    for (auto& face : faces) {
        std::sort(face.begin(), face.end(),
                  [](TPoint p, TPoint q) { return p.X < q.X || (p.X == q.X && p.Y < q.Y); });
    }
    return faces;
}

const std::int32_t kSlopes[] = {0, 20, 45};
const std::int32_t kDips[] = {20, 45, 70};

TEST(TurnedDiagram, WidthMeasuredAlongTheFrontEdgeFollowsTheRelation) {
    std::ostringstream report;
    double worstAll = 0.0;
    for (const Direction side : {East, West}) {
        for (const std::int32_t slope : kSlopes) {
            for (const std::int32_t dip : kDips) {
                double worst = 0.0;
                double sum = 0.0;
                int fits = 0;
                for (std::int32_t azimuth = 0; azimuth < 360; azimuth += 5) {
                    const DiagramState d = Built(Turned(slope, side, dip, azimuth));
                    const auto relation = WidthByVectors(slope, side, dip, azimuth, 50);
                    if (d.Outcrop != OutcropExtent::Whole || !relation) {
                        continue;
                    }
                    ++fits;
                    // Each end of the width is rounded once to a pixel: at most half a pixel's
                    // diagonal each.
                    const double off = std::abs(d.OutcropWidth - *relation);
                    EXPECT_LE(off, std::sqrt(2.0))
                        << "slope " << slope << DirectionLetter(side) << " dip " << dip
                        << " azimuth " << azimuth << ": " << d.OutcropWidth << " against "
                        << *relation;
                    worst = std::max(worst, off);
                    sum += off;
                }
                worstAll = std::max(worstAll, worst);
                report << "slope " << slope << DirectionLetter(side) << " dip " << dip << ": "
                       << fits << " of 72 fit, mean " << (fits > 0 ? sum / fits : 0.0)
                       << ", worst " << worst << "\n";
            }
        }
    }
    std::cout << report.str() << "worst of all " << worstAll << "\n";
}

// The bed's trace on the front face goes down at the apparent dip, tan a = tan d * |sin A|,
// towards the side the dip leans to; the trace's ends are rounded once, so its drawn angle is
// off by at most the angle that a pixel's diagonal makes over its length.
TEST(TurnedDiagram, FrontFaceShowsTheApparentDip) {
    for (const std::int32_t slope : kSlopes) {
        for (const std::int32_t dip : kDips) {
            for (std::int32_t azimuth = 5; azimuth < 360; azimuth += 25) {
                const DiagramState d = Built(Turned(slope, East, dip, azimuth));
                const LineSeg t = d.Turned->FrontTrace;
                const double dx = t.X2 - t.X1;
                const double dy = t.Y2 - t.Y1;  // down the picture
                const double length = std::hypot(dx, dy);
                if (length < 40.0) {
                    continue;
                }
                const double r = std::numbers::pi / 180.0;
                const double expected =
                    std::atan(std::tan(dip * r) * std::abs(std::sin(azimuth * r))) / r;
                const double drawn = std::atan(std::abs(dy / dx)) / r;
                EXPECT_NEAR(drawn, expected, std::atan(std::sqrt(2.0) / length) / r + 1e-9)
                    << "slope " << slope << " dip " << dip << " azimuth " << azimuth;
                // Lower towards the east where the dip leans east.
                const bool downEast = (dx > 0.0) == (dy > 0.0);
                if (azimuth % 180 != 0) {
                    EXPECT_EQ(downEast, azimuth < 180) << "azimuth " << azimuth;
                }
            }
        }
    }
}

// Ground and bed mirrored east for west: a ground falling west steeply enough to be seen from
// the west is drawn as the mirror image of the mirrored setting, whose construction it is; on
// a gentler slope both are seen from the east and measure the same width.
TEST(TurnedDiagram, MirroredSettingsMirrorTheirConstruction) {
    for (const std::int32_t slope : {10, 40}) {
        for (const std::int32_t dip : kDips) {
            for (std::int32_t azimuth = 10; azimuth < 360; azimuth += 35) {
                const DiagramState east = Built(Turned(slope, East, dip, azimuth));
                const DiagramState west =
                    Built(Turned(slope, West, dip, NormalAzimuth(360 - azimuth)));
                const std::string name = "slope " + std::to_string(slope) + " dip " +
                                         std::to_string(dip) + " azimuth " +
                                         std::to_string(azimuth);
                if (slope >= 27) {
                    EXPECT_EQ(Sorted(Faces(east)), Sorted(Faces(west))) << name;
                    EXPECT_EQ(Sorted({east.Turned->HiddenTrace}),
                              Sorted({west.Turned->HiddenTrace}))
                        << name;
                }
                EXPECT_NEAR(east.OutcropWidth, west.OutcropWidth, std::sqrt(2.0)) << name;
            }
        }
    }
}

// At 90 and 270 the construction is today's, exactly; a turned azimuth builds the same block
// and ground.
TEST(TurnedDiagram, EastAndWestAreTodaysConstruction) {
    for (const std::int32_t slope : {0, 20, 45}) {
        for (const Direction side : {East, West}) {
            for (const std::int32_t dip : {0, 30, 90}) {
                for (const std::int32_t azimuth : {90, 270}) {
                    const DiagramSettings s = Turned(slope, side, dip, azimuth);
                    EXPECT_FALSE(s.DipAzimuth.has_value());
                    DiagramState today;
                    ConstructDiagram(today, s, kWidth, kHeight);
                    EXPECT_EQ(Built(s), today);
                    DiagramState turned = Built(Turned(slope, side, dip == 0 ? 30 : dip, 120));
                    EXPECT_EQ(turned.SurfacePlane, Built(Turned(slope, side, 30, 90)).SurfacePlane);
                }
            }
        }
    }
}

// Turning the azimuth through 90 or 270, where the construction changes from the model's to
// today's and back, moves the bed's faces no more than a pixel (a pixel each way, the
// diagonal) beyond what the next step moves them.
TEST(TurnedDiagram, NoJumpThroughEastAndWest) {
    std::ostringstream report;
    int settings = 0;
    int beyond = 0;
    double worstExcess = 0.0;
    for (const Direction side : {East, West}) {
        for (const std::int32_t slope : {0, 10, 20, 30, 45, 60}) {
            for (const std::int32_t dip : {15, 30, 45, 60, 75, 90}) {
                for (const std::int32_t thickness : {30, 50, 100}) {
                    for (const std::int32_t middle : {90, 270}) {
                        for (const int way : {-1, 1}) {
                            const DiagramState at =
                                Built(Turned(slope, side, dip, middle, thickness));
                            const DiagramState one =
                                Built(Turned(slope, side, dip, middle + way, thickness));
                            const DiagramState two =
                                Built(Turned(slope, side, dip, middle + 2 * way, thickness));
                            const double jump = Moved(at, one);
                            const double beside = Moved(one, two);
                            ++settings;
                            const double excess = jump - beside;
                            worstExcess = std::max(worstExcess, excess);
                            if (excess > std::sqrt(2.0) + 1e-9) {
                                ++beyond;
                                report << "slope " << slope << DirectionLetter(side) << " dip "
                                       << dip << " t " << thickness << " at " << middle
                                       << (way > 0 ? "+" : "-") << ": " << jump << " against "
                                       << beside << "\n";
                            }
                        }
                    }
                }
            }
        }
    }
    std::cout << report.str() << beyond << " of " << settings
              << " steps beyond the rule, worst excess " << worstExcess << "\n";
    EXPECT_EQ(beyond, 0);
}

}  // namespace
}  // namespace korvalen::model
