// The map painted on the program's canvas: each figure lands on the pixels its plan gives,
// the contacts red, the contours light brown, the ground's outline black, the outcrop hatched
// between the contacts, the front edge's values written below it, and nothing else coloured.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>

#include "geometry/DipAzimuth.h"
#include "model/GroundMap.h"
#include "render/Canvas.h"
#include "render/HatchPattern.h"
#include "render/MapPainter.h"

namespace korvalen {
namespace {

using enum Direction;

struct MapCase {
    const char* name;
    DiagramSettings settings;
    int width;
    int height;
};

void PrintTo(const MapCase& c, std::ostream* out) {
    *out << c.name;
}

TPoint At(const model::GroundMap& map, model::PlanPoint p) {
    const model::MapPixel m = model::ToMap(map.frame, p);
    return {static_cast<std::int32_t>(std::nearbyint(m.x)),
            static_cast<std::int32_t>(std::nearbyint(m.y))};
}

model::PlanPoint Between(const model::PlanSegment& s, double f) {
    return {s.from.x + f * (s.to.x - s.from.x), s.from.y + f * (s.to.y - s.from.y)};
}

bool NearColour(const Canvas& canvas, TPoint p, TColor colour) {
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (canvas.Pixel(p.X + dx, p.Y + dy) == colour) {
                return true;
            }
        }
    }
    return false;
}

class MapPainting : public ::testing::TestWithParam<MapCase> {};

TEST_P(MapPainting, FiguresLandWhereThePlanPutsThem) {
    const MapCase c = GetParam();
    const model::GroundMap map = model::MapOf(c.settings, c.width, c.height);
    Canvas canvas;
    PaintMap(map, MapLanguage{}, LoadHatchPattern(), canvas, c.width, c.height);
    ASSERT_EQ(canvas.Width(), c.width);
    ASSERT_EQ(canvas.Height(), c.height);
    EXPECT_EQ(canvas.Pixel(0, 0), clWhite);
    EXPECT_EQ(canvas.Pixel(c.width - 1, c.height - 1), clWhite);
    const model::MapPiece& piece = map.pieces.at(0);
    ASSERT_FALSE(piece.traces.empty());
    for (const model::ContactTrace& trace : piece.traces) {
        for (const double f : {0.3, 0.5, 0.7}) {
            // A line's pixel lies within half a pixel of it, across its run.
            const TPoint p = At(map, Between(trace.line, f));
            EXPECT_TRUE(NearColour(canvas, p, clRed)) << p.X << "," << p.Y;
        }
    }
    // A contour's middle, where no trace or outline passes within a few pixels of it.
    int brown = 0;
    for (const model::Contour& contour : piece.contours) {
        const TPoint p = At(map, Between(contour.line, 0.5));
        bool clear = true;
        for (int dx = -3; dx <= 3; ++dx) {
            for (int dy = -3; dy <= 3; ++dy) {
                const TColor near = canvas.Pixel(p.X + dx, p.Y + dy);
                clear = clear && near != clRed && near != clBlack;
            }
        }
        if (clear) {
            EXPECT_TRUE(NearColour(canvas, p, clContourBrown)) << contour.elevation;
            ++brown;
        }
    }
    EXPECT_GT(brown, 0);
    // The outline's corners away from the front edge (which is drawn over in blue) are black.
    for (const model::PlanPoint& corner : piece.outline) {
        if (corner.y > 1.0) {
            const TPoint p = At(map, corner);
            EXPECT_EQ(canvas.Pixel(p.X, p.Y), clBlack) << p.X << "," << p.Y;
        }
    }
    // Only the map's own colours, and the hatch's grey inside the outcrop.
    int grey = 0;
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const TColor p = canvas.Pixel(x, y);
            EXPECT_TRUE(p == clWhite || p == clBlack || p == clRed || p == clContourBrown ||
                        p == clTraverseBlue || p == clHatchGrey)
                << x << "," << y << " " << std::hex << p;
            grey += p == clHatchGrey ? 1 : 0;
        }
    }
    EXPECT_GT(grey, 0);
    // The front edge's values, written in blue below its crossings.
    ASSERT_TRUE(map.frontEdge.crossings.has_value());
    const TPoint crossing = At(map, map.frontEdge.crossings->lower);
    int blueBelow = 0;
    for (int y = crossing.Y + 4; y < std::min(c.height, crossing.Y + 30); ++y) {
        for (int x = 0; x < c.width; ++x) {
            blueBelow += canvas.Pixel(x, y) == clTraverseBlue ? 1 : 0;
        }
    }
    EXPECT_GT(blueBelow, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, MapPainting,
    ::testing::Values(MapCase{"TodaysStrikeEast", {25, East, 40, East, 50}, 400, 400},
                      MapCase{"TodaysStrikeWest", {30, West, 60, West, 60}, 500, 300},
                      MapCase{"TurnedStrike", WithDipAzimuth({40, West, 55, East, 40}, 200), 600,
                              400},
                      MapCase{"SmallMap", WithDipAzimuth({20, East, 70, East, 50}, 120), 250, 250}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// A map that asks where the outcrop runs: the contours, the outline and the strike-and-dip
// symbol, and the floor's arrow on a valley, but nothing of the bed's colours, though the same
// map with its outcrop has them.
struct HiddenCase {
    const char* name;
    DiagramSettings settings;
};

void PrintTo(const HiddenCase& c, std::ostream* out) {
    *out << c.name;
}

class MapWithoutOutcrop : public ::testing::TestWithParam<HiddenCase> {};

int CountColour(const Canvas& canvas, TColor colour) {
    int count = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            count += canvas.Pixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

TEST_P(MapWithoutOutcrop, HasNoBedColourAndShowsTheFloorsFall) {
    const HiddenCase& c = GetParam();
    const model::GroundMap map = model::MapOf(c.settings, 500, 330);
    Canvas full;
    PaintMap(map, MapLanguage{}, LoadHatchPattern(), full, 500, 330);
    EXPECT_GT(CountColour(full, clRed), 0);
    EXPECT_GT(CountColour(full, clHatchGrey), 0);

    Canvas hidden;
    PaintMap(map, MapLanguage{}, LoadHatchPattern(), hidden, 500, 330, nullptr,
             MapShows{.Outcrop = false, .FloorFall = true});
    EXPECT_EQ(CountColour(hidden, clRed), 0);
    EXPECT_EQ(CountColour(hidden, clHatchGrey), 0);
    EXPECT_GT(CountColour(hidden, clContourBrown), 0);
    const TPoint symbol = At(map, map.floor ? map.floor->symbolAside : map.symbol->at);
    EXPECT_TRUE(NearColour(hidden, symbol, clBlack));
    if (!c.settings.Valley) {
        EXPECT_FALSE(map.floor.has_value());
        return;
    }
    // The floor's line in blue, and its arrowhead beyond the middle, downstream.
    ASSERT_TRUE(map.floor.has_value());
    const model::PlanSegment floor{map.floor->upstream, map.floor->downstream};
    for (const double f : {0.2, 0.7, 0.95}) {
        EXPECT_TRUE(NearColour(hidden, At(map, Between(floor, f)), clTraverseBlue)) << f;
    }
    const bool fallsNorth = c.settings.Valley->Falls == ValleyFalls::North;
    EXPECT_EQ(map.floor->downstream.y > map.floor->upstream.y, fallsNorth);
    // The head's barbs lie upstream of its tip, which is near the floor's lower end, off the
    // floor's column on both sides.
    const TPoint tip = At(map, Between(floor, 0.85));
    const int upstreamRow = tip.Y + (fallsNorth ? 8 : -8);
    int barbs = 0;
    for (int x = tip.X - 8; x <= tip.X + 8; ++x) {
        if (std::abs(x - tip.X) > 2) {
            barbs += hidden.Pixel(x, upstreamRow) == clTraverseBlue ? 1 : 0;
        }
    }
    EXPECT_GE(barbs, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, MapWithoutOutcrop,
    ::testing::Values(
        HiddenCase{"Plane", {25, East, 40, East, 50}},
        HiddenCase{"ValleyFallingSouth", WithValley(WithDipAzimuth({0, East, 40, East, 40}, 180),
                                                    GroundValley{20, 10, ValleyFalls::South})},
        HiddenCase{"ValleyFallingNorth", WithValley(WithDipAzimuth({0, East, 30, East, 40}, 180),
                                                    GroundValley{12, 8, ValleyFalls::North})},
        HiddenCase{"HorizontalBedInValley",
                   WithValley({0, East, 0, East, 40}, GroundValley{20, 10, ValleyFalls::South})}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace korvalen
