#include "words/ProblemTexts.h"

#include <cmath>

#include "teaching/ProblemKinds.h"
#include "words/ExplanationTexts.h"
#include "words/Fill.h"
#include "words/MapFormTexts.h"
#include "words/Numbers.h"
#include "words/TurnedProblemTexts.h"

namespace korvalen::words {

namespace {

using teaching::Explanation;

// The statement without the side from which the block is seen.
std::string StatementText(const TextLanguage& l, const teaching::Problem& p) {
    if (teaching::KindRow(p.Find).MapForm) {
        return MapProblemText(l, p);
    }
    if (teaching::KindRow(p.Find).Turned) {
        return TurnedProblemText(l, p);
    }
    const teaching::Setting& s = p.Settings;
    if (p.Find == teaching::ProblemKind::Predict) {
        return Fill(l.Tr("TeachingTexts",
                         "Ground slope \u03B1 = %1, dip \u03B4 = %2. Where do the bed's contacts "
                         "cross the front edge of the ground? Mark both crossings."),
                    {SlopeValueText(l, s), DipValueText(l, s)});
    }
    if (p.Find == teaching::ProblemKind::OutcropWidth) {
        return Fill(
            l.Tr("TeachingTexts",
                 "Ground slope \u03B1 = %1, dip \u03B4 = %2, true thickness t = %3. Find "
                 "the outcrop width w."),
            {SlopeValueText(l, s), DipValueText(l, s), std::to_string(std::llround(p.Given))});
    }
    return Fill(l.Tr("TeachingTexts",
                     "Ground slope \u03B1 = %1, dip \u03B4 = %2, outcrop width w = %3. Find the "
                     "true thickness t."),
                {SlopeValueText(l, s), DipValueText(l, s), NumberText(l, p.Given)});
}

// "w = 100.00", "t = 50.00", "h = 93.97", "δ = 26.07°", "δa = 36.01°" with the value written
// as given.
std::string ValueOfAskedText(const TextLanguage& l, const teaching::Problem& p,
                             std::string_view value) {
    switch (teaching::KindRow(p.Find).Asked) {
        case teaching::Quantity::OutcropWidth:
            return Fill(l.Tr("TeachingTexts", "w = %1"), value);
        case teaching::Quantity::MapWidth:
            return Fill("h = %1", value);
        case teaching::Quantity::TrueDip:
            return Fill("\u03B4 = %1\u00B0", value);
        case teaching::Quantity::ApparentDipFront:
        case teaching::Quantity::ApparentDipSide:
            return Fill("\u03B4a = %1\u00B0", value);
        case teaching::Quantity::TrueThickness:
        case teaching::Quantity::ElevationDifference:
        case teaching::Quantity::FrontEdgeWidth:
            break;
    }
    return Fill(l.Tr("TeachingTexts", "t = %1"), value);
}

}  // namespace

std::string ToleranceText(const TextLanguage& l) {
    return std::string(
        l.Tr("TeachingTexts",
             "An answer counts as right when it lies within 1 pixel or 2 % of the expected "
             "value, whichever is larger."));
}

std::string ToleranceText(const TextLanguage& l, std::optional<teaching::ProblemKind> find) {
    if (!find || !teaching::AsksAngle(*find)) {
        return ToleranceText(l);
    }
    return std::string(l.Tr("TeachingTexts",
                            "An angle counts as right when it lies within 1\u00B0 of the expected "
                            "value."));
}

std::string ProblemText(const TextLanguage& l, const teaching::Problem& p) {
    // The usual view from the east goes without saying; the other one is named, since its
    // picture recedes the other way.
    if (!teaching::BlockSeenFromWest(p.Settings)) {
        return StatementText(l, p);
    }
    return StatementText(l, p) + " " +
           std::string(l.Tr("TeachingTexts", "The block is seen from the west."));
}

std::string CheckMessage(const TextLanguage& l, const teaching::AnswerCheck& check,
                         std::string_view typed) {
    using teaching::CheckNote;
    // The numbers with as many decimals as decide the verdict, so that they agree with it;
    // angles in degrees.
    const auto shown = [&](double value) {
        return VerdictNumber(l, value, check.Decimals) + (check.Angle ? "\u00B0" : "");
    };
    const std::string expected = check.Expected ? shown(*check.Expected) : std::string();
    const std::string answer = check.Typed ? shown(*check.Typed) : std::string();
    switch (check.Note) {
        case CheckNote::WithinTolerance:
            return Fill(l.Tr("TeachingTexts", "Right: %1 lies within %2 of %3."),
                        {answer, shown(check.Tolerance), expected});
        case CheckNote::OutsideTolerance:
            return Fill(
                l.Tr("TeachingTexts", "Wrong: %1 is %2 away from %3; an answer counts within %4."),
                {answer, shown(std::fabs(*check.Typed - *check.Expected)), expected,
                 shown(check.Tolerance)});
        case CheckNote::Empty:
            return std::string(l.Tr("TeachingTexts", "Type a number as your answer."));
        case CheckNote::NotANumber:
            return Fill(l.Tr("TeachingTexts", "'%1' is not a number."), Trimmed(typed));
        case CheckNote::Negative:
            if (check.Angle) {
                return std::string(l.Tr("TeachingTexts", "Dips are not negative."));
            }
            return std::string(l.Tr("TeachingTexts", "Widths and thicknesses are not negative."));
        case CheckNote::NoFiniteValue:
            return std::string(l.Tr(
                "TeachingTexts",
                "Wrong: the bed is parallel to the ground, so its outcrop has no finite width."));
        case CheckNote::NoFiniteValueRight:
            return std::string(l.Tr(
                "TeachingTexts",
                "Right: the bed is parallel to the ground, so its outcrop has no finite width."));
        case CheckNote::HasFiniteValue:
            break;
    }
    return Fill(l.Tr("TeachingTexts", "Wrong: the answer has a finite value, %1."), expected);
}

std::string SolutionText(const TextLanguage& l, const teaching::Problem& p, const Explanation& e) {
    if (teaching::KindRow(p.Find).MapForm) {
        const std::vector<std::string> lines = MapSolutionTexts(l, p, e);
        return lines.size() > 1 ? lines[1] : std::string();
    }
    if (teaching::KindRow(p.Find).Turned) {
        return TurnedWorkingText(l, p, e);
    }
    if (p.Find == teaching::ProblemKind::OutcropWidth || !p.Answer) {
        return TheoreticalWidthText(l, e);
    }
    return Fill(l.Tr("TeachingTexts", "t = w \u00B7 %1 = %2 \u00B7 %3 = %4"),
                {RelationSineSymbol(e), NumberText(l, p.Given), RelationSineNumbers(e),
                 NumberText(l, *p.Answer)});
}

std::string AnswerText(const TextLanguage& l, const teaching::Problem& p) {
    if (!p.Answer) {
        return std::string(l.Tr("TeachingTexts", "no finite width"));
    }
    return ValueOfAskedText(l, p, NumberText(l, *p.Answer));
}

std::string RecordedAnswerText(const TextLanguage& l, const teaching::ProblemRecord& r) {
    const bool judged =
        r.Result == teaching::Outcome::Right || r.Result == teaching::Outcome::Wrong;
    if (!judged || !r.Check.Expected) {
        return AnswerText(l, r.Asked);
    }
    return ValueOfAskedText(l, r.Asked, VerdictNumber(l, *r.Check.Expected, r.Check.Decimals));
}

std::vector<std::string> WorkedSolutionTexts(const TextLanguage& l, const teaching::Problem& p,
                                             const Explanation& e) {
    std::vector<std::string> lines;
    if (teaching::KindRow(p.Find).Turned) {
        lines = TurnedSolutionTexts(l, p, e);
        // The width a ruler finds along the front edge, for the problem that starts from it.
        if (p.Find == teaching::ProblemKind::ObliqueThickness) {
            lines.push_back(MeasuredWidthText(l, e));
        }
        return lines;
    }
    if (teaching::KindRow(p.Find).MapForm) {
        lines = MapSolutionTexts(l, p, e);
    } else {
        lines = {RelationFormulaText(l, e), SolutionText(l, p, e),
                 Fill(l.Tr("TeachingTexts", "Answer: %1"), AnswerText(l, p))};
    }
    lines.push_back(MeasuredWidthText(l, e));
    for (std::string& special : SpecialCaseTexts(l, e)) {
        lines.push_back(std::move(special));
    }
    return lines;
}

std::string DifficultyText(const TextLanguage& l, teaching::Difficulty level) {
    switch (level) {
        case teaching::Difficulty::LevelGround:
            return std::string(l.Tr("TeachingTexts", "Level ground only"));
        case teaching::Difficulty::SameDirection:
            return std::string(l.Tr("TeachingTexts", "Slope and dip the same way"));
        case teaching::Difficulty::OppositeDirections:
            return std::string(l.Tr("TeachingTexts", "Slope and dip opposite ways"));
        case teaching::Difficulty::Mixed:
            break;
    }
    return std::string(l.Tr("TeachingTexts", "Mixed"));
}

std::string FindText(const TextLanguage& l, std::optional<teaching::ProblemKind> find) {
    if (!find) {
        return std::string(l.Tr("TeachingTexts", "Mixed"));
    }
    switch (*find) {
        case teaching::ProblemKind::OutcropWidth:
            return std::string(l.Tr("TeachingTexts", "Find the outcrop width"));
        case teaching::ProblemKind::TrueThickness:
            return std::string(l.Tr("TeachingTexts", "Find the true thickness"));
        case teaching::ProblemKind::ThicknessFromMap:
            return std::string(l.Tr("TeachingTexts", "Find the true thickness from a map"));
        case teaching::ProblemKind::ApparentDip:
            return std::string(l.Tr("TeachingTexts", "Find the apparent dip"));
        case teaching::ProblemKind::TrueDip:
            return std::string(l.Tr("TeachingTexts", "Find the true dip"));
        case teaching::ProblemKind::ObliqueThickness:
            return std::string(l.Tr("TeachingTexts", "Find the thickness, strike oblique"));
        case teaching::ProblemKind::Predict:
            return std::string(l.Tr("TeachingTexts", "Predict the outcrop, then see"));
        case teaching::ProblemKind::MapWidth:
            break;
    }
    return std::string(l.Tr("TeachingTexts", "Find the width on a map"));
}

}  // namespace korvalen::words
