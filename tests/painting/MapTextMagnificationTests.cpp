// The map's texts magnified for screens of several device pixels a logical one: at
// magnification 1 the map keeps its pixels exactly; magnified, the north arrow's letter and
// the scale bar's length are the same glyph pixels, each an n x n square, and the texts keep
// clear of each other and of the map's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "geometry/DipAzimuth.h"
#include "model/GroundMap.h"
#include "render/Canvas.h"
#include "render/HatchPattern.h"
#include "render/MapPainter.h"

namespace korvalen {
namespace {

using enum Direction;

DiagramSettings Valley(DiagramSettings s, std::int32_t side, std::int32_t floor,
                       ValleyFalls falls) {
    return WithValley(s, GroundValley{side, floor, falls});
}

// FNV-1a over the pixels, row after row.
std::uint64_t PixelHash(const Canvas& canvas) {
    std::uint64_t hash = 14695981039346656037ULL;
    const std::size_t count =
        static_cast<std::size_t>(canvas.Width()) * static_cast<std::size_t>(canvas.Height());
    for (std::size_t i = 0; i < count; ++i) {
        hash = (hash ^ canvas.Pixels()[i]) * 1099511628211ULL;
    }
    return hash;
}

struct KeptCase {
    const char* name;
    DiagramSettings settings;
    std::int32_t width;
    std::int32_t height;
    bool givens;
    std::uint64_t hash;  // of the map as drawn before texts could be magnified
};

void PrintTo(const KeptCase& c, std::ostream* out) {
    *out << c.name;
}

class MapAtMagnificationOne : public ::testing::TestWithParam<KeptCase> {};

TEST_P(MapAtMagnificationOne, KeepsEveryPixel) {
    const KeptCase& c = GetParam();
    const MapGivens givens{"h = 119.09", "\u0394z = ?"};
    Canvas canvas;
    PaintMap(model::MapOf(c.settings, c.width, c.height, model::kContourInterval, 1), MapLanguage{},
             LoadHatchPattern(), canvas, c.width, c.height, c.givens ? &givens : nullptr);
    EXPECT_EQ(PixelHash(canvas), c.hash) << std::hex << PixelHash(canvas);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, MapAtMagnificationOne,
    ::testing::Values(
        KeptCase{"TodaysStrike", {25, East, 40, East, 50}, 400, 400, false, 0xc6970ffa3121fd03ULL},
        KeptCase{"DipWest", {30, West, 60, West, 60}, 500, 300, false, 0x463ecd491cae781eULL},
        KeptCase{"Turned", WithDipAzimuth({40, West, 55, East, 40}, 200), 600, 400, false,
                 0x46819dfc9f28fdceULL},
        KeptCase{"LevelBed", {20, East, 0, East, 50}, 300, 300, false, 0xd5a403ec97641e14ULL},
        KeptCase{"Valley", Valley({0, East, 30, East, 50}, 25, 10, ValleyFalls::South), 400, 400,
                 false, 0x02fb35491779e66aULL},
        KeptCase{"Givens", {20, East, 45, East, 50}, 400, 280, true, 0x56f7d5a06e9944ebULL}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// A part of a painted map: its pixels of one colour inside a rectangle, cut to their bounding
// box, as rows of 0 and 1.
struct Stamp {
    std::int32_t left = std::numeric_limits<std::int32_t>::max();
    std::int32_t top = std::numeric_limits<std::int32_t>::max();
    std::int32_t right = -1;
    std::int32_t bottom = -1;
    std::vector<std::string> rows;
    bool Empty() const { return right < 0; }
    bool Meets(const Stamp& o) const {
        return !Empty() && !o.Empty() && left <= o.right && o.left <= right && top <= o.bottom &&
               o.top <= bottom;
    }
};

Stamp StampOf(const Canvas& canvas, TColor colour, std::int32_t x0, std::int32_t y0,
              std::int32_t x1, std::int32_t y1) {
    Stamp s;
    for (std::int32_t y = std::max(0, y0); y < std::min(canvas.Height(), y1); ++y) {
        for (std::int32_t x = std::max(0, x0); x < std::min(canvas.Width(), x1); ++x) {
            if (canvas.Pixel(x, y) == colour) {
                s.left = std::min(s.left, x);
                s.top = std::min(s.top, y);
                s.right = std::max(s.right, x);
                s.bottom = std::max(s.bottom, y);
            }
        }
    }
    for (std::int32_t y = s.top; y <= s.bottom; ++y) {
        std::string row;
        for (std::int32_t x = s.left; x <= s.right; ++x) {
            row += canvas.Pixel(x, y) == colour ? '1' : '0';
        }
        s.rows.push_back(row);
    }
    return s;
}

// The stamp with each pixel an n x n square.
std::vector<std::string> Enlarged(const Stamp& s, std::int32_t n) {
    std::vector<std::string> rows;
    for (const std::string& row : s.rows) {
        std::string wide;
        for (const char pixel : row) {
            wide.append(static_cast<std::size_t>(n), pixel);
        }
        for (std::int32_t k = 0; k < n; ++k) {
            rows.push_back(wide);
        }
    }
    return rows;
}

TPoint Rounded(model::MapPixel p) {
    return {static_cast<std::int32_t>(std::lround(p.x)),
            static_cast<std::int32_t>(std::lround(p.y))};
}

// The map's texts found by their places: the letter above the north arrow's tip (nothing
// else is drawn above it), the front edge's values in blue below the edge, and the scale
// bar's length in black to the right of the bar.
struct MapTextStamps {
    Stamp north;
    Stamp values;
    Stamp scaleText;
    Stamp scaleBar;
};

MapTextStamps StampsOf(const model::GroundMap& map, const Canvas& canvas) {
    const TPoint tip = Rounded(map.north.tip);
    const std::int32_t edge = Rounded(model::ToMap(map.frame, {0.0, 0.0})).Y;
    const TPoint bar = Rounded(map.scaleBar.start);
    const auto barEnd =
        static_cast<std::int32_t>(std::lround(map.scaleBar.start.x + map.scaleBar.pixels));
    MapTextStamps stamps;
    stamps.north = StampOf(canvas, clBlack, 0, 0, map.width, tip.Y);
    stamps.values = StampOf(canvas, clTraverseBlue, 0, edge + 4, map.width, map.height);
    stamps.scaleText = StampOf(canvas, clBlack, barEnd + 1, edge + 4, map.width, map.height);
    stamps.scaleBar = StampOf(canvas, clBlack, bar.X, edge + 4, barEnd + 1, map.height);
    return stamps;
}

Canvas Painted(const model::GroundMap& map) {
    Canvas canvas;
    PaintMap(map, MapLanguage{}, LoadHatchPattern(), canvas, map.width, map.height);
    return canvas;
}

struct MagnifiedCase {
    const char* name;
    DiagramSettings settings;
    std::int32_t width;  // at magnification 1; the magnified map is n times as large
    std::int32_t height;
    std::int32_t magnification;
};

void PrintTo(const MagnifiedCase& c, std::ostream* out) {
    *out << c.name << " x" << c.magnification;
}

class MagnifiedMap : public ::testing::TestWithParam<MagnifiedCase> {};

// A map n times as large with its texts magnified n times writes the north letter and the
// scale bar's length as the same glyph pixels, each an n x n square.
TEST_P(MagnifiedMap, TextsAreTheGlyphPixelsEnlarged) {
    const MagnifiedCase& c = GetParam();
    const std::int32_t n = c.magnification;
    const model::GroundMap plain = model::MapOf(c.settings, c.width, c.height);
    const model::GroundMap large =
        model::MapOf(c.settings, c.width * n, c.height * n, model::kContourInterval, n);
    EXPECT_EQ(large.textMagnification, n);
    const MapTextStamps one = StampsOf(plain, Painted(plain));
    const MapTextStamps many = StampsOf(large, Painted(large));
    ASSERT_FALSE(one.north.Empty());
    ASSERT_FALSE(one.scaleText.Empty());
    EXPECT_EQ(many.north.rows, Enlarged(one.north, n));
    EXPECT_EQ(many.scaleText.rows, Enlarged(one.scaleText, n));
}

// Magnified or not, at the panel's square and the page's wide map, the values below the front
// edge keep clear of the scale bar and its length, the north letter stays above the plan, and
// every text lies inside the map.
TEST_P(MagnifiedMap, TextsKeepClearOfEachOther) {
    const MagnifiedCase& c = GetParam();
    const std::int32_t n = c.magnification;
    for (const auto& [w, h] :
         {std::pair{c.width * n, c.height * n}, std::pair{c.width * n, c.width * n * 7 / 10}}) {
        const model::GroundMap map = model::MapOf(c.settings, w, h, model::kContourInterval, n);
        const MapTextStamps s = StampsOf(map, Painted(map));
        ASSERT_FALSE(s.values.Empty()) << w << "x" << h;
        EXPECT_FALSE(s.values.Meets(s.scaleText)) << w << "x" << h;
        EXPECT_FALSE(s.values.Meets(s.scaleBar)) << w << "x" << h;
        EXPECT_LT(s.values.bottom, s.scaleBar.top) << w << "x" << h;
        double north = 0.0;
        for (const model::PlanPoint& corner : map.pieces.at(0).outline) {
            north = std::max(north, corner.y);
        }
        const double planTop = model::ToMap(map.frame, {0.0, north}).y;
        EXPECT_LT(s.north.bottom, planTop) << w << "x" << h;
        EXPECT_GE(s.north.top, 0);
        EXPECT_LT(s.scaleText.bottom, h);
        EXPECT_LT(s.scaleText.right, w);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, MagnifiedMap,
    ::testing::Values(MagnifiedCase{"TodaysStrike", {25, East, 40, East, 50}, 400, 400, 2},
                      MagnifiedCase{"TodaysStrike", {25, East, 40, East, 50}, 400, 400, 3},
                      MagnifiedCase{"Turned", WithDipAzimuth({40, West, 55, East, 40}, 200), 300,
                                    300, 2},
                      MagnifiedCase{"SmallPanel", {20, West, 60, West, 40}, 240, 240, 3}),
    [](const auto& param_info) {
        return std::string(param_info.param.name) + "x" +
               std::to_string(param_info.param.magnification);
    });

// The magnification for a screen's device pixel ratio: the nearest whole number, 1 to 4.
TEST(MapTextMagnification, IsTheNearestWholeRatio) {
    const std::pair<double, std::int32_t> cases[] = {
        {0.5, 1}, {1.0, 1}, {1.25, 1},
        {1.5, 2}, {2.0, 2}, {2.625, 3},
        {3.0, 3}, {8.0, 4}, {std::numeric_limits<double>::quiet_NaN(), 1}};
    for (const auto& [ratio, magnification] : cases) {
        EXPECT_EQ(model::MapTextMagnification(ratio), magnification) << ratio;
    }
}

}  // namespace
}  // namespace korvalen
