// Texts filled in as the toolkit's arg() fills them, so that a translator's markers mean
// what they mean in every other text of the program: each case against QString::arg.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "words/Fill.h"

namespace korvalen::words {
namespace {

struct FillCase {
    const char* name;
    const char* format;
    std::vector<std::string> values;
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

QString ToolkitFill(const FillCase& c) {
    const QString format = QString::fromUtf8(c.format);
    std::vector<QString> v;
    for (const std::string& value : c.values) {
        v.push_back(QString::fromStdString(value));
    }
    switch (v.size()) {
        case 1:
            return format.arg(v[0]);
        case 2:
            return format.arg(v[0], v[1]);
        case 3:
            return format.arg(v[0], v[1], v[2]);
        default:
            return format.arg(v[0], v[1], v[2], v[3]);
    }
}

class FillAsTheToolkit : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillAsTheToolkit, GivesTheSameText) {
    const FillCase& c = GetParam();
    std::string filled;
    switch (c.values.size()) {
        case 1:
            filled = Fill(c.format, c.values[0]);
            break;
        case 2:
            filled = Fill(c.format, {c.values[0], c.values[1]});
            break;
        case 3:
            filled = Fill(c.format, {c.values[0], c.values[1], c.values[2]});
            break;
        default:
            filled = Fill(c.format, {c.values[0], c.values[1], c.values[2], c.values[3]});
    }
    EXPECT_EQ(QString::fromStdString(filled), ToolkitFill(c));
}

INSTANTIATE_TEST_SUITE_P(
    Markers, FillAsTheToolkit,
    ::testing::Values(FillCase{"One", "Dip %1", {"45\u00B0"}},
                      FillCase{"Repeated",
                               "|%1 \u00B7 sin %2 \u2212 %3 \u00B7 cos %2|",
                               {"93.97", "50\u00B0", "34.20"}},
                      FillCase{"OutOfOrder",
                               "From the map, w = %4: h = %1 and \u0394z = %2, so %3.",
                               {"93.97", "34.20", "t = 50.00", "100.00"}},
                      FillCase{"BeyondTheValues", "w = %1 / %2 = %3 / %4", {"t", "sin \u03B4"}},
                      FillCase{"Adjacent", " (whole-pixel construction: %1%2)", {"+", "0.35"}},
                      FillCase{"ValueWithAMarker", "'%1' is not a number, %2", {"%2", "x"}},
                      FillCase{"TranslatorsOrder", "%2 : %1", {"a", "b"}},
                      FillCase{"TwoDigits", "%10 and %1", {"ten", "one"}},
                      FillCase{"NoMarker", "An answer counts within 1 pixel or 2 %.", {"x"}},
                      FillCase{"Gap", "%1 then %3", {"first", "second"}}),
    [](const ::testing::TestParamInfo<FillCase>& c) { return std::string(c.param.name); });

TEST(RightAligned, PadsAsTheToolkitsFieldWidth) {
    for (const char* value : {"", "?", "50", "123", "4567890", "\u0105\u017C"}) {
        const QString toolkit = QStringLiteral(" TT %1").arg(QString::fromUtf8(value), 3);
        EXPECT_EQ(QString::fromStdString(Fill(" TT %1", RightAligned(value, 3))), toolkit) << value;
    }
}

TEST(Trimmed, TakesTheSpacesTheToolkitTakes) {
    for (const char* text : {"5O", "  5O \t", "\u00A05O\u3000", "\u2003 5 O \u2029", "\u200B5O", "",
                             " \u00A0 ", "\u00E45\u00E4"}) {
        EXPECT_EQ(QString::fromStdString(std::string(Trimmed(text))),
                  QString::fromUtf8(text).trimmed())
            << text;
    }
}

}  // namespace
}  // namespace korvalen::words
