#include "words/DiagramWords.h"

#include "words/Fill.h"
#include "words/Numbers.h"
#include "words/ObliqueTexts.h"

namespace korvalen::words {

std::string ThicknessLineText(const TextLanguage& l, std::string_view value) {
    return Fill(l.Tr("DiagramTexts", "True Thickness   : %1"), value);
}

std::string WidthLineText(const TextLanguage& l, std::string_view value) {
    return Fill(l.Tr("DiagramTexts", "Width of Outcrop : %1"), value);
}

std::string WidthTagText(const TextLanguage& l, std::string_view value) {
    return Fill(l.Tr("DiagramAnnotation", "OW %1", "outcrop width"), value);
}

std::string ThicknessTagText(const TextLanguage& l, std::string_view value) {
    return Fill(l.Tr("DiagramAnnotation", " TT %1", "true thickness"), RightAligned(value, 3));
}

std::string AskedThicknessTagText(const TextLanguage& l) {
    return Fill(l.Tr("DiagramAnnotation", " TT %1", "true thickness"), "?");
}

namespace {

std::string CompassText(const TextLanguage& l, Direction direction) {
    return std::string(direction == Direction::West ? l.Tr("DiagramTexts", "to the west")
                                                    : l.Tr("DiagramTexts", "to the east"));
}

}  // namespace

std::string DrawingSummaryText(const TextLanguage& l, const teaching::Setting& s,
                               double outcropWidth) {
    // A horizontal bed has no dip direction to name.
    // A turned strike is named by the azimuth its dip points to.
    const std::string dipDirection = !teaching::HasDipDirection(s)
                                         ? std::string(l.Tr("DiagramTexts", "(horizontal bed)"))
                                     : s.DipAzimuth ? TowardsAzimuthText(l, *s.DipAzimuth)
                                                    : CompassText(l, s.DipDirection);
    const std::string summary = Fill(
        l.Tr("DiagramTexts", "Ground slope %1 %2, dip %3 %4, true thickness %5, outcrop width %6"),
        {Degrees(s.Slope), CompassText(l, s.SlopeDirection), Degrees(s.Dip), dipDirection,
         std::to_string(s.Thickness), TwoDecimals(l, outcropWidth)});
    // The view from the east is the usual one; the other is named.
    if (!teaching::BlockSeenFromWest(s)) {
        return summary;
    }
    return Fill(l.Tr("DiagramTexts", "%1, block seen from the west"), summary);
}

}  // namespace korvalen::words
