#pragma once

// The drawings the sweeps draw: thicknesses from a pixel to more than twice the default and a
// negative one, each in the default drawing and in a 1920 x 1080 one.

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace korvalen::testing {

struct PictureCase {
    std::int32_t Width;
    std::int32_t Height;
    std::int32_t Thickness;
};

inline void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << c.Width << 'x' << c.Height << ", thickness " << c.Thickness;
}

inline std::vector<PictureCase> EveryThicknessInTwoSizes() {
    std::vector<PictureCase> cases;
    for (const auto& [width, height] : {std::pair{800, 640}, std::pair{1920, 1080}}) {
        for (const std::int32_t thickness : {1, 5, 10, 20, 50, 120, -50}) {
            cases.push_back({width, height, thickness});
        }
    }
    return cases;
}

inline std::string PictureCaseName(const ::testing::TestParamInfo<PictureCase>& info) {
    const PictureCase& c = info.param;
    return std::to_string(c.Width) + "x" + std::to_string(c.Height) + "Thickness" +
           (c.Thickness < 0 ? "Minus" : "") + std::to_string(std::abs(c.Thickness));
}

}  // namespace korvalen::testing
