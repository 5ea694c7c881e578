// The construction of a valley setting: a valley of no depth is the plane's construction
// exactly; the valley's sides and the block's faces under them against the textbook heights;
// every edge in sight drawn once; the width along a front edge of one segment measured, along
// one that bends at the floor not.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "geometry/DipAzimuth.h"
#include "model/GroundMap.h"
#include "model/ObliqueView.h"
#include "model/TurnedDiagram.h"
#include "model/ValleyDiagram.h"

namespace korvalen::model {
namespace {

struct PlaneRow {
    std::int32_t slope;
    Direction slopeFalls;
    std::int32_t dip;
    std::int32_t azimuth;
    std::int32_t thickness;
};

void PrintTo(const PlaneRow& r, std::ostream* os) {
    *os << "slope " << r.slope << " dip " << r.dip << "/" << r.azimuth << " t " << r.thickness;
}

class NoDepthValley : public ::testing::TestWithParam<PlaneRow> {};

TEST_P(NoDepthValley, IsThePlaneExactly) {
    const PlaneRow& r = GetParam();
    DiagramSettings plane{r.slope, r.slopeFalls, r.dip, Direction::East, r.thickness, {}, {}};
    plane = WithDipAzimuth(plane, r.azimuth);
    DiagramState expected;
    ConstructAnyDiagram(expected, plane, 800, 640);
    for (const ValleyFalls falls : {ValleyFalls::North, ValleyFalls::South}) {
        const DiagramSettings valley = WithValley(plane, GroundValley{0, 0, falls});
        EXPECT_FALSE(valley.Valley.has_value());
        EXPECT_EQ(valley, plane);
        DiagramState built;
        ConstructAnyDiagram(built, valley, 800, 640);
        EXPECT_EQ(built, expected);
        // Even set directly, unnormalised, the construction takes it as the plane.
        DiagramSettings direct = plane;
        direct.Valley = GroundValley{0, 0, falls};
        ConstructAnyDiagram(built, direct, 800, 640);
        EXPECT_EQ(built, expected);
        EXPECT_FALSE(built.Valley.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, NoDepthValley,
                         ::testing::Values(PlaneRow{0, Direction::East, 90, 90, 50},
                                           PlaneRow{20, Direction::East, 40, 270, 80},
                                           PlaneRow{35, Direction::West, 30, 90, 50},
                                           PlaneRow{10, Direction::East, 45, 30, 60},
                                           PlaneRow{0, Direction::East, 0, 90, 40}));

const ObliqueView kView = ViewOf(BlockPixels{}, 800, 640, false);

// A world point as the oblique view draws it, worked from the view's rule: back by y goes
// y * 200 / depth right and y * 100 / depth up, rounded to the nearest pixel.
TPoint Drawn(double x, double y, double z) {
    const double back = y / kView.box.depth;
    return {static_cast<std::int32_t>(std::nearbyint(kView.frontTopLeft.X + x + 200.0 * back)),
            static_cast<std::int32_t>(
                std::nearbyint(kView.frontTopLeft.Y + (kView.box.height - z) - 100.0 * back))};
}

bool HasCorner(const std::vector<TPoint>& corners, TPoint p) {
    for (const TPoint& c : corners) {
        if (std::abs(c.X - p.X) <= 1 && std::abs(c.Y - p.Y) <= 1) {
            return true;
        }
    }
    return false;
}

TEST(ValleyConstruction, HasTheSidesAtTheTextbookHeights) {
    // Sides of 15 degrees, the floor falling south at 5: the floor lies as high as the block
    // allows, the far rim's rise and the floor's fall over the depth below the top.
    const double tan15 = std::tan(15.0 * 3.14159265358979323846 / 180.0);
    const double tan5 = std::tan(5.0 * 3.14159265358979323846 / 180.0);
    const double floorAtFront = 450.0 - 250.0 * tan15 - kView.box.depth * tan5;
    DiagramSettings s;
    s.Dip = 30;
    s = WithValley(WithDipAzimuth(s, 180), GroundValley{15, 5, ValleyFalls::South});
    DiagramState d;
    ConstructAnyDiagram(d, s, 800, 640);
    ASSERT_TRUE(d.ValleyFaces);
    const auto& pieces = d.ValleyFaces->GroundPieces;
    ASSERT_EQ(pieces.size(), 2u);
    const TPoint floorFront = Drawn(250.0, 0.0, floorAtFront);
    const TPoint floorBack = Drawn(250.0, kView.box.depth, floorAtFront + kView.box.depth * tan5);
    for (const auto& piece : pieces) {
        EXPECT_TRUE(HasCorner(piece, floorFront));
        EXPECT_TRUE(HasCorner(piece, floorBack));
    }
    EXPECT_TRUE(HasCorner(pieces[0], Drawn(0.0, 0.0, floorAtFront + 250.0 * tan15)));
    EXPECT_TRUE(HasCorner(pieces[1], Drawn(500.0, kView.box.depth, 450.0)));
    EXPECT_FALSE(d.ValleyFaces->SingleFrontEdge);
    EXPECT_EQ(d.OutcropWidth, 0.0);
    EXPECT_FALSE(d.Turned->FrontEdgeWidth.has_value());
}

TEST(ValleyConstruction, DrawsEveryEdgeInSightOnce) {
    DiagramSettings s;
    s.Dip = 40;
    s = WithValley(WithDipAzimuth(s, 0), GroundValley{12, 6, ValleyFalls::North});
    DiagramState d;
    ConstructAnyDiagram(d, s, 800, 640);
    ASSERT_TRUE(d.ValleyFaces);
    const auto& v = *d.ValleyFaces;
    // The floor's line, which both sides' outlines hold, is drawn once more so that it shows;
    // the front face's line under the floor, inside the face, is not drawn.
    const double floorAtFront = 450.0 - 250.0 * std::tan(12.0 * 3.14159265358979323846 / 180.0);
    const TPoint floorFront = Drawn(250.0, 0.0, floorAtFront);
    const auto has = [&v](TPoint a, TPoint b) {
        for (const LineSeg& e : v.Edges) {
            if ((TPoint{e.X1, e.Y1} == a && TPoint{e.X2, e.Y2} == b) ||
                (TPoint{e.X1, e.Y1} == b && TPoint{e.X2, e.Y2} == a)) {
                return true;
            }
        }
        return false;
    };
    int floorEdges = 0;
    for (std::size_t i = 0; i < v.GroundPieces[0].size(); ++i) {
        const TPoint a = v.GroundPieces[0][i];
        const TPoint b = v.GroundPieces[0][(i + 1) % v.GroundPieces[0].size()];
        if (has(a, b)) {
            ++floorEdges;
        }
    }
    EXPECT_EQ(floorEdges, 1);
    EXPECT_FALSE(has(Drawn(250.0, 0.0, 0.0), floorFront));
    // The front face's bottom edge, in two pieces under the two sides, is drawn.
    EXPECT_TRUE(has(Drawn(0.0, 0.0, 0.0), Drawn(250.0, 0.0, 0.0)));
    EXPECT_TRUE(has(Drawn(250.0, 0.0, 0.0), Drawn(500.0, 0.0, 0.0)));
}

TEST(ValleyConstruction, MeasuresTheWidthAlongAFrontEdgeOfOneSegment) {
    // Level sides: the ground is one plane falling north along the floor, the front edge level
    // and straight; a bed dipping 60 east across it has the width t / sin 60 along the edge.
    DiagramSettings s;
    s.Dip = 60;
    s.Thickness = 50;
    s = WithValley(s, GroundValley{0, 8, ValleyFalls::North});
    DiagramState d;
    ConstructAnyDiagram(d, s, 800, 640);
    ASSERT_TRUE(d.ValleyFaces);
    EXPECT_TRUE(d.ValleyFaces->SingleFrontEdge);
    EXPECT_EQ(d.ValleyFaces->GroundPieces.size(), 1u);
    EXPECT_NEAR(d.OutcropWidth, 50.0 / std::sin(60.0 * 3.14159265358979323846 / 180.0), 1.5);
    EXPECT_TRUE(d.Turned->FrontEdgeWidth.has_value());
}

TEST(ValleyConstruction, ItsMapHasBothSidesWithTheirContours) {
    // Sides of 15 degrees, the floor falling north at 5 from the block's top less the far
    // rim's rise: every contour's ends lie at their elevation on the textbook heights.
    const double tan15 = std::tan(15.0 * 3.14159265358979323846 / 180.0);
    const double tan5 = std::tan(5.0 * 3.14159265358979323846 / 180.0);
    const double floorAtFront = 450.0 - 250.0 * tan15;
    const auto height = [&](PlanPoint p) {
        return floorAtFront - p.y * tan5 + std::fabs(p.x - 250.0) * tan15;
    };
    DiagramSettings s;
    s.Dip = 30;
    s = WithValley(WithDipAzimuth(s, 0), GroundValley{15, 5, ValleyFalls::North});
    const GroundMap map = MapOf(s, 400, 400);
    ASSERT_EQ(map.pieces.size(), 2u);
    for (const MapPiece& piece : map.pieces) {
        EXPECT_FALSE(piece.contours.empty());
        EXPECT_FALSE(piece.outcrop.empty());
        for (const Contour& c : piece.contours) {
            EXPECT_NEAR(height(c.line.from), c.elevation, 1e-6);
            EXPECT_NEAR(height(c.line.to), c.elevation, 1e-6);
        }
    }
}

TEST(ValleyConstruction, RefusesValleysTheBlockCannotShow) {
    const Box box = BoxOf(BlockPixels{});
    EXPECT_EQ(FitOfValley(box, BlockPixels{}, {15, 5, ValleyFalls::North}), ValleyFit::Fits);
    // An east side of 30 degrees rises faster than the receding edges: seen from beneath.
    EXPECT_EQ(FitOfValley(box, BlockPixels{}, {30, 0, ValleyFalls::South}), ValleyFit::FacesAway);
    // A level floor falling north at 30 falls away faster than the receding edges rise.
    EXPECT_EQ(FitOfValley(box, BlockPixels{}, {0, 30, ValleyFalls::North}), ValleyFit::FacesAway);
    // Falling south at 45 with sides of 45: 450 - 250 tan 45 - 223.6 tan 45 < 0.
    EXPECT_EQ(FitOfValley(box, BlockPixels{}, {45, 45, ValleyFalls::South}), ValleyFit::BelowBase);
}

}  // namespace
}  // namespace korvalen::model
