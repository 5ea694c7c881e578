#include <gtest/gtest.h>

#include <clocale>
#include <iomanip>
#include <limits>
#include <string>

#include "geometry/NumberText.h"
#include "geometry/Primitives.h"

namespace korvalen {
namespace {

struct TextCase {
    double Value;
    const char* Text;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << std::setprecision(17) << c.Value << " as " << c.Text;
}

class TwoDecimalsTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TwoDecimalsTest, WritesFixedPointWithTwoDecimals) {
    EXPECT_EQ(FormatTwoDecimals(GetParam().Value), GetParam().Text) << GetParam().Value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, TwoDecimalsTest,
    ::testing::Values(TextCase{50.0, "50.00"}, TextCase{117.047, "117.05"}, TextCase{2.125, "2.13"},
                      TextCase{57.7351, "57.74"}, TextCase{0.0, "0.00"}, TextCase{-0.0, "0.00"},
                      TextCase{0.004, "0.00"}, TextCase{0.005, "0.01"},
                      TextCase{0.995, "0.99"} /* 0.99499999... */, TextCase{9.9951, "10.00"},
                      TextCase{99.999, "100.00"}, TextCase{-2.125, "-2.13"},
                      TextCase{-0.004, "-0.00"}, TextCase{-117.047, "-117.05"},
                      // 1.005 is 1.00499999999999989... in binary: below the half on 18 digits.
                      TextCase{1.005, "1.00"}, TextCase{70.71067811865476, "70.71"},
                      TextCase{424.0, "424.00"},
                      // Large values are written in full, never with an exponent.
                      TextCase{1.0e20, "100000000000000000000.00"},
                      // Digits beyond the eighteenth are written as zeros.
                      TextCase{123456789012345678901234.0, "123456789012345686000000.00"},
                      TextCase{2147483647.0, "2147483647.00"}, TextCase{1.0e-300, "0.00"}));

TEST(TwoDecimalsTest, EighteenDigitsDecideTheHalf) {
    // The double nearest to 1000.005 is 1000.0049999999999954525...: below the half in
    // binary, but its first 18 digits round to 1000.00500000000000, a half that goes away
    // from zero.
    EXPECT_EQ(FormatTwoDecimals(1000.005), "1000.01");
    EXPECT_EQ(FormatTwoDecimals(-1000.255), "-1000.26");
    // 2.675 is 2.67499999999999982236431605997495353221893310546875: its 18 digits
    // 2.67499999999999982 stay below the half.
    EXPECT_EQ(FormatTwoDecimals(2.675), "2.67");
}

TEST(TwoDecimalsTest, NonFiniteValuesGiveWords) {
    EXPECT_EQ(FormatTwoDecimals(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(FormatTwoDecimals(-std::numeric_limits<double>::infinity()), "-INF");
    EXPECT_EQ(FormatTwoDecimals(std::numeric_limits<double>::quiet_NaN()), "NAN");
}

class GeneralTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(GeneralTest, WritesAtMostFifteenSignificantDigits) {
    EXPECT_EQ(FormatGeneral(GetParam().Value, '.'), GetParam().Text) << GetParam().Value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, GeneralTest,
    ::testing::Values(TextCase{49.73932046178354, "49.7393204617835"}, TextCase{50.0, "50"},
                      TextCase{0.0, "0"}, TextCase{-0.0, "0"}, TextCase{-3.5, "-3.5"},
                      TextCase{0.1, "0.1"}, TextCase{1.0 / 3.0, "0.333333333333333"},
                      TextCase{2.0 / 3.0, "0.666666666666667"}, TextCase{0.00001, "0.00001"},
                      TextCase{0.000012345, "0.000012345"}, TextCase{0.000001, "1E-6"},
                      TextCase{-0.0000015, "-1.5E-6"}, TextCase{1.5e20, "1.5E20"},
                      TextCase{999999999999999.0, "999999999999999"},
                      // Sixteen nines round up to a sixteen-digit integer: exponent form.
                      TextCase{9999999999999999.0, "1E16"},
                      TextCase{1234567890123456.0, "1.23456789012346E15"},
                      TextCase{123456.0, "123456"}, TextCase{0.5, "0.5"}));

TEST(GeneralTest, UsesTheGivenSeparatorOnlyForFractions) {
    EXPECT_EQ(FormatGeneral(49.73932046178354, ','), "49,7393204617835");
    EXPECT_EQ(FormatGeneral(50.0, ','), "50");
    EXPECT_EQ(FormatGeneral(1.5e20, ','), "1,5E20");
}

TEST(GeneralTest, MeasuredThicknessLineOfDip60) {
    // The true-thickness line of dip 60 runs from (308, 405) to (265, 430).
    EXPECT_EQ(FormatGeneral(Distance(308, 405, 265, 430), '.'), "49.7393204617835");
    EXPECT_EQ(FormatGeneral(Distance(171, 405, 121, 405), '.'), "50");
}

TEST(NumberTextLocaleTest, IndependentOfTheProcessLocale) {
    // A locale with a decimal comma, where one is installed; the texts must not change.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous != nullptr ? previous : "C";
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            break;
        }
    }
    EXPECT_EQ(FormatTwoDecimals(1234.5), "1234.50");
    EXPECT_EQ(FormatGeneral(1234.5, '.'), "1234.5");
    EXPECT_EQ(FormatGeneral(1.5e20, '.'), "1.5E20");
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace korvalen
