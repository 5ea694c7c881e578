#include "words/ObliqueTexts.h"

#include <cmath>
#include <cstdlib>

#include "teaching/Attitude.h"
#include "words/ExplanationTexts.h"
#include "words/Fill.h"
#include "words/Numbers.h"

namespace korvalen::words {

namespace {

using teaching::Explanation;
using teaching::SpecialCase;

// An azimuth as compasses write it, three digits: "030°".
std::string AzimuthDegrees(std::int32_t azimuth) {
    std::string digits = std::to_string(azimuth);
    return std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits + "\u00B0";
}

// An angle of the construction to one decimal: "36.0°".
std::string AngleText(const TextLanguage& l, double degrees) {
    return VerdictNumber(l, degrees, 1) + "\u00B0";
}

std::string ThicknessSymbol(const Explanation& e) {
    return e.Settings.Thickness < 0 ? "|t|" : "t";
}

// The sign of the cosine term: minus where the ground falls towards the side the bed dips to.
std::string TermSign(const Explanation& e) {
    return e.FallsTowardsDip ? " \u2212 " : " + ";
}

std::string DipSetting(const TextLanguage& l, const Explanation& e) {
    return Fill(l.Tr("TeachingTexts", "Dip \u03B4 = %1 %2 (dip/dip direction %3)"),
                {Degrees(e.Settings.Dip), TowardsAzimuthText(l, e.DipAzimuth),
                 teaching::DipDirectionText(e.Settings.Dip, e.DipAzimuth)});
}

std::string StrikeSetting(const TextLanguage& l, const Explanation& e) {
    return Fill(
        l.Tr("TeachingTexts", "Strike %1 by the right-hand rule (strike/dip %2)"),
        {AzimuthDegrees(e.StrikeAzimuth), teaching::StrikeDipText(e.Settings.Dip, e.DipAzimuth)});
}

std::string StrikeToFrontEdge(const TextLanguage& l, const Explanation& e) {
    return Fill(l.Tr("TeachingTexts", "The front edge makes \u03B2 = %1 with the strike"),
                Degrees(std::lround(e.StrikeToFrontEdge)));
}

std::string RelationText(const TextLanguage& l, const Explanation& e) {
    return Fill(l.Tr("TeachingTexts",
                     "Along the front edge: t = w \u00B7 |sin \u03B4 \u00B7 cos \u03B1 \u00B7 "
                     "sin \u03B2%1cos \u03B4 \u00B7 sin \u03B1|"),
                TermSign(e));
}

std::string WidthText(const TextLanguage& l, const Explanation& e) {
    const std::string dip = Degrees(e.Settings.Dip);
    const std::string slope = Degrees(e.Settings.Slope);
    const std::string beta = Degrees(std::lround(e.StrikeToFrontEdge));
    const std::string start = "w = " + ThicknessSymbol(e) +
                              " / |sin \u03B4 \u00B7 cos \u03B1 \u00B7 sin \u03B2" + TermSign(e) +
                              "cos \u03B4 \u00B7 sin \u03B1| = " + std::to_string(e.ThicknessUsed) +
                              " / |sin " + dip + " \u00B7 cos " + slope + " \u00B7 sin " + beta +
                              TermSign(e) + "cos " + dip + " \u00B7 sin " + slope + "|";
    if (!e.TheoreticalWidth) {
        return start + std::string(l.Tr("TeachingTexts",
                                        " = \u221E: the front edge runs along the strike"));
    }
    return start + " = " + NumberText(l, *e.TheoreticalWidth);
}

// The apparent dip on one face: tan(apparent) = tan(dip) * sin(angle to the strike).
std::string ApparentDipText(const TextLanguage& l, const Explanation& e, bool front,
                            const std::optional<double>& apparent) {
    const std::string_view face = front ? l.Tr("TeachingTexts", "Apparent dip on the front face")
                                        : l.Tr("TeachingTexts", "Apparent dip on the side face");
    if (!apparent) {
        return Fill(l.Tr("TeachingTexts", "%1: none, the face lies in the vertical bed"), face);
    }
    if (e.Settings.Dip == 90) {
        return Fill(l.Tr("TeachingTexts", "%1: 90\u00B0, the bed is vertical"), face);
    }
    // The side face runs north-south, at 90 - beta to the strike: sin(90 - beta) = cos(beta).
    const std::string beta = Degrees(std::lround(e.StrikeToFrontEdge));
    const std::string sine = front ? "sin " + beta : "cos " + beta;
    return Fill(l.Tr("TeachingTexts",
                     "%1: tan \u03B4"
                     "a = tan \u03B4 \u00B7 %2 = tan %3 \u00B7 %4, "
                     "\u03B4"
                     "a = %5"),
                {face, front ? "sin \u03B2" : "cos \u03B2", Degrees(e.Settings.Dip), sine,
                 AngleText(l, *apparent)});
}

std::string PerpendicularWidthText(const TextLanguage& l, const Explanation& e) {
    // A turned bed is never parallel to the ground, which falls east or west.
    if (!e.PerpendicularWidth) {
        return {};
    }
    return Fill(l.Tr("TeachingTexts",
                     "At right angles to the contacts: w\u22A5 = %1 / sin \u03B8 = %2 / sin %3 = "
                     "%4, \u03B8 the angle between bed and ground; no traverse is shorter"),
                {ThicknessSymbol(e), std::to_string(e.ThicknessUsed), AngleText(l, e.BedToGround),
                 NumberText(l, *e.PerpendicularWidth)});
}

std::vector<std::string> TurnedSpecialCaseTexts(const TextLanguage& l, const Explanation& e) {
    std::vector<std::string> texts;
    for (const SpecialCase c : e.SpecialCases) {
        switch (c) {
            case SpecialCase::Vertical:
                texts.emplace_back(l.Tr("TeachingTexts",
                                        "A vertical bed: it shows its whole dip on every face "
                                        "that does not run along its strike, and it has no "
                                        "vertical thickness."));
                break;
            case SpecialCase::Cliff:
                texts.emplace_back(l.Tr("TeachingTexts",
                                        "A ground slope of 90\u00B0: the ground is a vertical "
                                        "cliff and the map width is 0."));
                break;
            default: {
                // The cases that read alike for any strike.
                teaching::Explanation one = e;
                one.SpecialCases = {c};
                const std::vector<std::string> said = words::SpecialCaseTexts(l, one);
                texts.insert(texts.end(), said.begin(), said.end());
            }
        }
    }
    return texts;
}

}  // namespace

std::string TowardsAzimuthText(const TextLanguage& l, std::int32_t azimuth) {
    return Fill(l.Tr("TeachingTexts", "towards %1"), AzimuthDegrees(azimuth));
}

ExplanationTexts ObliqueExplanationTextsOf(const TextLanguage& l, const Explanation& e) {
    const teaching::Setting& s = e.Settings;
    ExplanationTexts texts;
    texts.Settings = {SlopeSettingText(l, s),     DipSetting(l, e),        StrikeSetting(l, e),
                      ThicknessSettingText(l, s), StrikeToFrontEdge(l, e), ViewSideText(l, s)};
    texts.Relation = RelationText(l, e);
    texts.Width = WidthText(l, e);
    texts.Measured = MeasuredWidthText(l, e);
    texts.Apparent = {ApparentDipText(l, e, true, e.ApparentDipFront),
                      ApparentDipText(l, e, false, e.ApparentDipSide)};
    texts.Perpendicular = PerpendicularWidthText(l, e);
    texts.Vertical = VerticalThicknessText(l, e);
    texts.MapWidth = {MapWidthText(l, e)};
    texts.SpecialCases = TurnedSpecialCaseTexts(l, e);
    return texts;
}

}  // namespace korvalen::words
