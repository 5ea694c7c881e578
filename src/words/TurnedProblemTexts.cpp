#include "words/TurnedProblemTexts.h"

#include <cmath>

#include "geometry/DipAzimuth.h"
#include "teaching/ObliqueAnswers.h"
#include "teaching/ProblemKinds.h"
#include "words/ExplanationTexts.h"
#include "words/Fill.h"
#include "words/Numbers.h"
#include "words/ObliqueTexts.h"
#include "words/ProblemTexts.h"

namespace korvalen::words {

namespace {

using teaching::Compass;
using teaching::Explanation;
using teaching::Face;
using teaching::ProblemKind;

// An azimuth as compasses write it, three digits: "030°".
std::string AzimuthDegrees(std::int32_t azimuth) {
    std::string digits = std::to_string(azimuth);
    return std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits + "\u00B0";
}

// An angle of a problem, to two decimals: "36.01°".
std::string AngleText(const TextLanguage& l, double degrees) {
    return NumberText(l, degrees) + "\u00B0";
}

std::int32_t DipAzimuthOf(const teaching::Problem& p) {
    return korvalen::DipAzimuthOf(p.Settings);
}

// The sign of the cosine term: minus where the ground falls towards the side the bed dips to.
// A horizontal bed dips to no side, and either sign gives the same: the sum is written.
std::string TermSign(const Explanation& e) {
    return e.FallsTowardsDip && teaching::HasDipDirection(e.Settings) ? " \u2212 " : " + ";
}

std::string Beta(const Explanation& e) {
    return Degrees(std::lround(e.StrikeToFrontEdge));
}

// The strike, or for a horizontal bed, which has none, what the dip says of it.
std::string StrikeLine(const TextLanguage& l, const teaching::Problem& p) {
    if (!teaching::HasDipDirection(p.Settings)) {
        return DipSettingText(l, p.Settings);
    }
    const std::int32_t azimuth = DipAzimuthOf(p);
    return Fill(l.Tr("TeachingTexts", "Strike %1 by the right-hand rule (strike/dip %2)"),
                {AzimuthDegrees(teaching::StrikeOf(azimuth)),
                 teaching::StrikeDipText(p.Settings.Dip, azimuth)});
}

std::string BetaLine(const TextLanguage& l, const Explanation& e) {
    return Fill(l.Tr("TeachingTexts", "The front edge makes \u03B2 = %1 with the strike"), Beta(e));
}

std::string GivenTrace(const TextLanguage& l, const teaching::Problem& p, Face face) {
    return DownTowardsText(l, face == Face::Front ? p.Given : p.AlsoGiven,
                           teaching::StatedTrace(p.Settings, face).DownTowards);
}

std::string AnswerLine(const TextLanguage& l, const teaching::Problem& p) {
    return Fill(l.Tr("TeachingTexts", "Answer: %1"), AnswerText(l, p));
}

std::vector<std::string> ApparentDipSolution(const TextLanguage& l, const teaching::Problem& p,
                                             const Explanation& e) {
    std::vector<std::string> lines{
        std::string(l.Tr("TeachingTexts",
                         "tan \u03B4"
                         "a = tan \u03B4 \u00B7 sin \u03B2, \u03B2 the angle between the "
                         "strike and the face")),
        StrikeLine(l, p), BetaLine(l, e), TurnedWorkingText(l, p, e), AnswerLine(l, p)};
    if (p.Answer) {
        lines.push_back(
            Fill(l.Tr("TeachingTexts", "On the front face the trace dips %1."),
                 DownTowardsText(l, *p.Answer,
                                 teaching::StatedTrace(p.Settings, Face::Front).DownTowards)));
    }
    return lines;
}

std::vector<std::string> TrueDipSolution(const TextLanguage& l, const teaching::Problem& p,
                                         const Explanation& e) {
    std::vector<std::string> lines{
        std::string(l.Tr("TeachingTexts",
                         "tan \u03B4 = \u221A(tan\u00B2 \u03B4"
                         "a front + tan\u00B2 \u03B4"
                         "a side): "
                         "the two faces are vertical sections at right angles")),
        TurnedWorkingText(l, p, e)};
    const teaching::TrueDip found = teaching::TrueDipAnswer(
        {p.Given, teaching::StatedTrace(p.Settings, Face::Front).DownTowards},
        {p.AlsoGiven, teaching::StatedTrace(p.Settings, Face::Side).DownTowards});
    if (found.DipAzimuth) {
        lines.push_back(Fill(
            l.Tr("TeachingTexts",
                 "The bed dips %1, between the ends of the faces that the traces "
                 "go down to."),
            TowardsAzimuthText(l, teaching::NormalAzimuth(
                                      static_cast<std::int32_t>(std::lround(*found.DipAzimuth))))));
    }
    lines.push_back(AnswerLine(l, p));
    return lines;
}

std::vector<std::string> ThicknessSolution(const TextLanguage& l, const teaching::Problem& p,
                                           const Explanation& e) {
    return {StrikeLine(l, p), BetaLine(l, e),
            Fill(l.Tr("TeachingTexts",
                      "Along the front edge: t = w \u00B7 |sin \u03B4 \u00B7 cos \u03B1 \u00B7 "
                      "sin \u03B2%1cos \u03B4 \u00B7 sin \u03B1|"),
                 TermSign(e)),
            TurnedWorkingText(l, p, e), AnswerLine(l, p)};
}

}  // namespace

std::string DownTowardsText(const TextLanguage& l, double dip,
                            std::optional<teaching::Compass> downTowards) {
    const std::string angle = AngleText(l, dip);
    if (!downTowards) {
        return angle;
    }
    switch (*downTowards) {
        case Compass::North:
            return Fill(l.Tr("TeachingTexts", "%1 down to the north"), angle);
        case Compass::East:
            return Fill(l.Tr("TeachingTexts", "%1 down to the east"), angle);
        case Compass::South:
            return Fill(l.Tr("TeachingTexts", "%1 down to the south"), angle);
        case Compass::West:
            break;
    }
    return Fill(l.Tr("TeachingTexts", "%1 down to the west"), angle);
}

std::string TurnedProblemText(const TextLanguage& l, const teaching::Problem& p) {
    const teaching::Setting& s = p.Settings;
    const std::string slope = SlopeValueText(l, s);
    switch (p.Find) {
        case ProblemKind::ApparentDip: {
            const std::int32_t azimuth = DipAzimuthOf(p);
            if (!teaching::HasDipDirection(s)) {
                return Fill(l.Tr("TeachingTexts",
                                 "Ground slope \u03B1 = %1, dip \u03B4 = %2. Find the apparent "
                                 "dip \u03B4"
                                 "a of the bed's trace on the front face, which runs "
                                 "west\u2013"
                                 "east."),
                            {slope, DipValueText(l, s)});
            }
            return Fill(l.Tr("TeachingTexts",
                             "Ground slope \u03B1 = %1, strike %2 by the right-hand rule, true dip "
                             "\u03B4 = %3 (strike/dip %4). Find the apparent dip \u03B4"
                             "a of the "
                             "bed's trace on the front face, which runs west\u2013"
                             "east."),
                        {slope, AzimuthDegrees(teaching::StrikeOf(azimuth)), Degrees(s.Dip),
                         teaching::StrikeDipText(s.Dip, azimuth)});
        }
        case ProblemKind::TrueDip:
            return Fill(l.Tr("TeachingTexts",
                             "Ground slope \u03B1 = %1. On the front face, which runs "
                             "west\u2013"
                             "east, the bed's trace dips %2; on the side face, which "
                             "runs south\u2013north, it dips %3. Find the true dip \u03B4."),
                        {slope, GivenTrace(l, p, Face::Front), GivenTrace(l, p, Face::Side)});
        default:
            break;
    }
    return Fill(l.Tr("TeachingTexts",
                     "Ground slope \u03B1 = %1, dip \u03B4 = %2. Along the front edge the outcrop "
                     "is w = %3 wide. Find the true thickness t."),
                {slope, DipValueText(l, s), NumberText(l, p.Given)});
}

std::vector<std::string> TurnedLegend(const TextLanguage& l, const teaching::Problem& p) {
    const std::string asked = "?";
    switch (p.Find) {
        case ProblemKind::ApparentDip:
            return {teaching::HasDipDirection(p.Settings)
                        ? Fill(l.Tr("TeachingTexts", "Strike/dip %1 (right-hand rule)"),
                               teaching::StrikeDipText(p.Settings.Dip, DipAzimuthOf(p)))
                        : DipLegendText(l, p.Settings),
                    Fill(l.Tr("TeachingTexts", "Front face: AD %1"), asked)};
        case ProblemKind::TrueDip:
            return {Fill(l.Tr("TeachingTexts", "Front face: AD %1"), GivenTrace(l, p, Face::Front)),
                    Fill(l.Tr("TeachingTexts", "Side face: AD %1"), GivenTrace(l, p, Face::Side)),
                    Fill(l.Tr("TeachingTexts", "Dip %1"), asked)};
        default:
            break;
    }
    return {DipLegendText(l, p.Settings)};
}

std::string TurnedWorkingText(const TextLanguage& l, const teaching::Problem& p,
                              const Explanation& e) {
    const std::string answer = p.Answer ? NumberText(l, *p.Answer) : std::string("\u221E");
    switch (p.Find) {
        case ProblemKind::ApparentDip:
            return Fill(
                "\u03B4"
                "a = arctan(tan %1 \u00B7 sin %2) = %3\u00B0",
                {Degrees(p.Settings.Dip), Beta(e), answer});
        case ProblemKind::TrueDip:
            return Fill("\u03B4 = arctan \u221A(tan\u00B2 %1 + tan\u00B2 %2) = %3\u00B0",
                        {AngleText(l, p.Given), AngleText(l, p.AlsoGiven), answer});
        default:
            break;
    }
    const std::string dip = Degrees(p.Settings.Dip);
    const std::string slope = Degrees(p.Settings.Slope);
    return "t = " + NumberText(l, p.Given) + " \u00B7 |sin " + dip + " \u00B7 cos " + slope +
           " \u00B7 sin " + Beta(e) + TermSign(e) + "cos " + dip + " \u00B7 sin " + slope +
           "| = " + answer;
}

std::vector<std::string> TurnedSolutionTexts(const TextLanguage& l, const teaching::Problem& p,
                                             const Explanation& e) {
    switch (p.Find) {
        case ProblemKind::ApparentDip:
            return ApparentDipSolution(l, p, e);
        case ProblemKind::TrueDip:
            return TrueDipSolution(l, p, e);
        default:
            break;
    }
    return ThicknessSolution(l, p, e);
}

}  // namespace korvalen::words
