#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "VisibleText.h"
#include "geometry/Direction.h"
#include "teaching/ThicknessFromWidth.h"
#include "teaching/ValueConversion.h"

namespace korvalen {
namespace {

using enum Direction;

TEST(TrimControlAndSpaces, RemovesCodesUpTo32FromBothEndsOnly) {
    EXPECT_EQ(TrimControlAndSpaces(" 75 "), "75");
    // The explicit length is needed because the text starts with a NUL, where construction from a
    // plain C string would stop. The literal has 12 written characters, so 13 also takes in its
    // terminating NUL, which must be trimmed too. 0x7f stays because its code, 127, is above 32.
    EXPECT_EQ(TrimControlAndSpaces(std::string("\0\t\r\n\x1f 7 5\x7f \x01", 13)), "7 5\x7f");
    EXPECT_EQ(TrimControlAndSpaces(" \t "), "");
    EXPECT_EQ(TrimControlAndSpaces(""), "");
    // Bytes of multi-byte characters are not control characters.
    EXPECT_EQ(TrimControlAndSpaces("\xc2\xa0"
                                   "5\xc2\xa0"),
              "\xc2\xa0"
              "5\xc2\xa0");
}

struct IntegerCase {
    std::string text;
    std::optional<std::int32_t> expected;
};

using testing_support::VisibleText;

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// IntegerCase.
void PrintTo(const IntegerCase& c, std::ostream* os) {
    *os << '"' << VisibleText(c.text) << '"';
}

class ParseIntegerTable : public testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerTable, GivesTheValueOrNothing) {
    const IntegerCase& c = GetParam();
    EXPECT_EQ(ParseInteger(TrimControlAndSpaces(c.text)), c.expected);
}

// 2147483648 does not fit a 32-bit int, so the lower limit is reached by a subtraction that stays
// within int.
constexpr std::int32_t Min32 = -2147483647 - 1;

// Decimal texts are checked against the signed range, while hexadecimal ones are taken as a 32-bit
// pattern that a minus sign negates modulo 2^32: $FFFFFFFF is -1, so -$FFFFFFFF is 1, and
// -$80000000 is the same pattern again. Leading zeros do not count toward the size, but $100000000
// needs a 33rd bit and is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseIntegerTable,
    testing::Values(
        // Accepted decimal forms.
        IntegerCase{" 75 ", 75}, IntegerCase{"\t\r\n75\x1f", 75}, IntegerCase{"0", 0},
        IntegerCase{"-0", 0}, IntegerCase{"+12", 12}, IntegerCase{"-12", -12},
        IntegerCase{"007", 7}, IntegerCase{"2147483647", 2147483647},
        IntegerCase{"-2147483648", Min32}, IntegerCase{"00000000000000000002147483647", 2147483647},
        // Accepted hexadecimal forms, every prefix, either case, two's complement.
        IntegerCase{"$1F", 31}, IntegerCase{"+$1F", 31}, IntegerCase{"x1f", 31},
        IntegerCase{"X1F", 31}, IntegerCase{"0x10", 16}, IntegerCase{"0X10", 16},
        IntegerCase{"-0x10", -16}, IntegerCase{"$FFFFFFFF", -1},
        IntegerCase{"$7FFFFFFF", 2147483647}, IntegerCase{"$80000000", Min32},
        IntegerCase{"-$80000000", Min32}, IntegerCase{"-$FFFFFFFF", 1},
        IntegerCase{"$0000000000000FF", 255}, IntegerCase{"$aBcDeF", 0xABCDEF},
        // Refused.
        IntegerCase{"", std::nullopt}, IntegerCase{"   ", std::nullopt},
        IntegerCase{"abc", std::nullopt}, IntegerCase{"0x", std::nullopt},
        IntegerCase{"$", std::nullopt}, IntegerCase{"-", std::nullopt},
        IntegerCase{"+", std::nullopt}, IntegerCase{"2147483648", std::nullopt},
        IntegerCase{"-2147483649", std::nullopt}, IntegerCase{"99999999999999999999", std::nullopt},
        IntegerCase{"$100000000", std::nullopt}, IntegerCase{"0x1G", std::nullopt},
        IntegerCase{"7 5", std::nullopt}, IntegerCase{"+-5", std::nullopt},
        IntegerCase{"--5", std::nullopt}, IntegerCase{"- 5", std::nullopt},
        IntegerCase{"5.0", std::nullopt}, IntegerCase{"1e3", std::nullopt},
        IntegerCase{"1,000", std::nullopt}, IntegerCase{"00x10", std::nullopt},
        IntegerCase{"0x-10", std::nullopt}, IntegerCase{"$$1", std::nullopt},
        IntegerCase{"1F", std::nullopt}, IntegerCase{"\xd9\xa5", std::nullopt}));

struct FloatCase {
    std::string text;
    char separator;
    std::optional<double> expected;
};

void PrintTo(const FloatCase& c, std::ostream* os) {
    *os << '"' << VisibleText(c.text) << "\" with '" << c.separator << '\'';
}

class ParseFloatTable : public testing::TestWithParam<FloatCase> {};

TEST_P(ParseFloatTable, GivesTheValueOrNothing) {
    const FloatCase& c = GetParam();
    const std::optional<double> parsed = ParseFloat(TrimControlAndSpaces(c.text), c.separator);
    // This must be an assertion that ends the test: a value parsed where none was expected would
    // otherwise lead to dereferencing the empty c.expected below.
    ASSERT_EQ(parsed.has_value(), c.expected.has_value());
    if (parsed) {
        // The comparison is exact, so the parser must arrive at the same double as the compiler
        // does for the literal in the row.
        EXPECT_EQ(*parsed, *c.expected);
        // -0.0 compares equal to 0.0, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(*parsed), std::signbit(*c.expected));
    }
}

// Exponents too long for any integer type must still give the right outcome: a zero mantissa stays
// zero whatever follows the e, a hugely negative exponent gives zero, and a hugely positive one is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseFloatTable,
    testing::Values(
        // Accepted, with the given separator only.
        FloatCase{" 80 ", '.', 80.0}, FloatCase{"2.5", '.', 2.5}, FloatCase{"2,5", ',', 2.5},
        FloatCase{"-2,5", ',', -2.5}, FloatCase{"+3.5", '.', 3.5}, FloatCase{".5", '.', 0.5},
        FloatCase{"5.", '.', 5.0}, FloatCase{",5", ',', 0.5}, FloatCase{"1e3", '.', 1000.0},
        FloatCase{"1E+3", '.', 1000.0}, FloatCase{"2.5e-1", '.', 0.25},
        FloatCase{"1,5E2", ',', 150.0}, FloatCase{"0.1", '.', 0.1},
        FloatCase{"57.7351", '.', 57.7351}, FloatCase{"-0", '.', -0.0},
        FloatCase{"1.7976931348623157e308", '.', 1.7976931348623157e308},
        FloatCase{"4e-320", '.', 4e-320}, FloatCase{"0e999999999999999999999", '.', 0.0},
        // Too small for a double: zero of the text's sign.
        FloatCase{"1e-400", '.', 0.0}, FloatCase{"-1e-400", '.', -0.0},
        FloatCase{"0.000001e-99999999999999999999", '.', 0.0},
        // Refused: the other separator, thousands separators, no digits, bad exponents.
        FloatCase{"2,5", '.', std::nullopt}, FloatCase{"2.5", ',', std::nullopt},
        FloatCase{"1,000.5", '.', std::nullopt}, FloatCase{"1.000,5", ',', std::nullopt},
        FloatCase{"1.2.3", '.', std::nullopt}, FloatCase{"", '.', std::nullopt},
        FloatCase{".", '.', std::nullopt}, FloatCase{"-", '.', std::nullopt},
        FloatCase{"e5", '.', std::nullopt}, FloatCase{".e5", '.', std::nullopt},
        FloatCase{"1e", '.', std::nullopt}, FloatCase{"1e+", '.', std::nullopt},
        FloatCase{"1e5.5", '.', std::nullopt}, FloatCase{"1 e5", '.', std::nullopt},
        FloatCase{"abc", '.', std::nullopt}, FloatCase{"+-1", '.', std::nullopt},
        // Not numbers of this form, or too large for a double.
        FloatCase{"inf", '.', std::nullopt}, FloatCase{"-INF", '.', std::nullopt},
        FloatCase{"infinity", '.', std::nullopt}, FloatCase{"nan", '.', std::nullopt},
        FloatCase{"0x1p3", '.', std::nullopt}, FloatCase{"$10", '.', std::nullopt},
        FloatCase{"1e400", '.', std::nullopt}, FloatCase{"-1e400", '.', std::nullopt},
        FloatCase{"1.7976931348623159e308", '.', std::nullopt},
        FloatCase{"0.0000001e99999999999999999999", '.', std::nullopt}));

struct DerivationCase {
    double width;
    int dip;
    int slope;
    std::optional<std::int32_t> expected;
    // Inclined the same way unless a case says otherwise.
    Direction slopeDirection = East;
    Direction dipDirection = East;
};

void PrintTo(const DerivationCase& c, std::ostream* os) {
    *os << "width " << std::setprecision(17) << c.width << " dip " << c.dip
        << DirectionLetter(c.dipDirection) << " slope " << c.slope
        << DirectionLetter(c.slopeDirection);
}

class ThicknessTable : public testing::TestWithParam<DerivationCase> {};

// The thickness is the width times the sine of the angle between bed and ground: 80 at dip 60 and
// slope 30 inclined the same way gives 80 * sin(30) = 40, and 120 at 45 and 20 inclined opposite
// ways gives 120 * sin(65) = 108.8, rounded to 109.
TEST_P(ThicknessTable, RoundsHalvesToEvenAndRefusesWhatDoesNotFit) {
    const DerivationCase& c = GetParam();
    const teaching::Setting angles{c.slope, c.slopeDirection, c.dip, c.dipDirection};
    EXPECT_EQ(ThicknessFromOutcropWidth(c.width, angles), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, ThicknessTable,
    testing::Values(
        DerivationCase{80.0, 90, 0, 80}, DerivationCase{80.0, 60, 30, 40},
        // A dip below the slope gives the same as the reversed difference.
        DerivationCase{80.0, 30, 60, 40}, DerivationCase{57.74, 20, 80, 50},
        DerivationCase{57.74, 80, 20, 50}, DerivationCase{80.0, 60, 30, 40, West, West},
        // Inclined opposite ways: width * sin(dip + slope).
        DerivationCase{120.0, 45, 20, 109, West, East},
        DerivationCase{120.0, 45, 20, 109, East, West},
        DerivationCase{80.0, 60, 30, 80, East, West}, DerivationCase{80.0, 30, 60, 80, West, East},
        // On level ground the directions do not matter.
        DerivationCase{80.0, 30, 0, 40, East, West}, DerivationCase{80.0, 30, 0, 40, West, West},
        // A vertical bed in a vertical cliff is parallel to it either way.
        DerivationCase{1e300, 90, 90, 0, West, East},
        // Exact halves go to the even integer.
        DerivationCase{2.5, 90, 0, 2}, DerivationCase{3.5, 90, 0, 4},
        DerivationCase{-2.5, 90, 0, -2}, DerivationCase{0.5, 90, 0, 0},
        // Equal angles give nothing of the width.
        DerivationCase{80.0, 45, 45, 0}, DerivationCase{1e300, 30, 30, 0},
        DerivationCase{-1e300, 0, 0, 0},
        // The 32-bit limits: the rounded thickness must fit.
        DerivationCase{2147483647.0, 90, 0, 2147483647},
        DerivationCase{2147483647.49, 90, 0, 2147483647},
        DerivationCase{2147483647.5, 90, 0, std::nullopt},
        DerivationCase{-2147483648.0, 90, 0, -2147483647 - 1},
        DerivationCase{-2147483648.5, 90, 0, -2147483647 - 1},
        DerivationCase{-2147483649.0, 90, 0, std::nullopt},
        DerivationCase{3e9, 90, 0, std::nullopt}, DerivationCase{1e300, 60, 30, std::nullopt},
        DerivationCase{std::numeric_limits<double>::infinity(), 90, 0, std::nullopt},
        DerivationCase{std::numeric_limits<double>::quiet_NaN(), 90, 0, std::nullopt}));

}  // namespace
}  // namespace korvalen
