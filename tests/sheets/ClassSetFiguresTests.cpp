#include <gtest/gtest.h>
#include <QImage>
#include <QStringList>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "geometry/Direction.h"
#include "sheets/ProblemFigure.h"
#include "teaching/Explanation.h"
#include "teaching/ProblemKinds.h"
#include "teaching/Problems.h"

// The figures of a class set of every kind, with special cases: each shows the outcrop whose
// width it gives or asks for (on the ground, where the view sees it), and the problem's labels
// and legend in full.
namespace korvalen {
namespace {

using teaching::Problem;
using teaching::ProblemKind;

// The outcrop's hatch over the ground's pale green.
bool OnTheGround(QRgb pixel) {
    return (pixel & 0xffffffU) == 0xcbdccbU;
}

// What a class set asks for: one kind, or either of width and thickness.
struct Asked {
    std::optional<ProblemKind> Kind;
};

void PrintTo(const Asked& asked, std::ostream* out) {
    *out << (asked.Kind ? teaching::KindRow(*asked.Kind).Key : "mixed");
}

class ClassSetFigures : public ::testing::TestWithParam<Asked> {};

TEST_P(ClassSetFigures, ShowTheOutcropAndTheWholeLegend) {
    // As a class set of 30 students with 6 problems each from seed 7.
    const std::vector<Problem> problems = teaching::GenerateProblems(
        7, 180, teaching::ProblemOptions(teaching::Difficulty::Mixed, true, {}, GetParam().Kind));
    int checked = 0;
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const Problem& p = problems[i];
        const QImage figure = DrawProblemFigure(p);
        const teaching::Explanation e = teaching::Explain(p.Settings);
        int outcrop = 0;
        int blue = 0;
        for (int y = 0; y < figure.height(); ++y) {
            for (int x = 0; x < figure.width(); ++x) {
                const QRgb pixel = figure.pixel(x, y);
                outcrop += OnTheGround(pixel) ? 1 : 0;
                blue += (pixel & 0xffffffU) == 0x0000ffU ? 1 : 0;
            }
        }
        const std::string where =
            "problem " + std::to_string(i + 1) + " of student " + std::to_string(i / 6 + 1) +
            ", slope " + std::to_string(p.Settings.Slope) +
            DirectionLetter(p.Settings.SlopeDirection) + ", dip " + std::to_string(p.Settings.Dip);
        if (e.MeasuredWidth >= 8.0) {
            EXPECT_GT(outcrop, 0) << "no outcrop to measure, " << where;
            ++checked;
        }
        // The legend's lines and the two labels: every line has its text.
        const QStringList legend = ProblemLegend(p);
        EXPECT_GE(legend.size(), 2) << where;
        for (const QString& line : legend) {
            EXPECT_FALSE(line.trimmed().isEmpty()) << where;
        }
        EXPECT_GT(blue, 60 * legend.size()) << "labels or legend missing, " << where;
    }
    EXPECT_GT(checked, 150);
}

std::string KindName(const ::testing::TestParamInfo<Asked>& param) {
    if (!param.param.Kind) {
        return "Mixed";
    }
    // The kind's key without its hyphen: "map-thickness" becomes "mapthickness".
    std::string name;
    for (const char c : teaching::KindRow(*param.param.Kind).Key) {
        if (c != '-') {
            name += c;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ClassSetFigures,
                         ::testing::Values(Asked{std::nullopt}, Asked{ProblemKind::OutcropWidth},
                                           Asked{ProblemKind::TrueThickness},
                                           Asked{ProblemKind::ThicknessFromMap},
                                           Asked{ProblemKind::MapWidth}),
                         KindName);

}  // namespace
}  // namespace korvalen
