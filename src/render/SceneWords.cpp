#include "render/SceneWords.h"

#include <algorithm>

#include "geometry/NumberText.h"

namespace korvalen {

std::string FillIn(std::string_view format, std::string_view value) {
    std::string text(format);
    const std::size_t at = text.find("%1");
    // A format without the marker comes back unchanged, without the value.
    if (at != std::string::npos) {
        text.replace(at, 2, value);
    }
    return text;
}

std::string WithSeparator(std::string text, char separator) {
    // Every "." is replaced, so the text should be a bare number.
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

std::string WithSeparator(std::string_view text, std::string_view separator) {
    std::string out;
    // The result is built piece by piece because the separator may have any length; an empty one
    // drops the dot.
    for (const char c : text) {
        if (c == '.') {
            out += separator;
        } else {
            out += c;
        }
    }
    return out;
}

std::string DegreeWords(std::int32_t degrees) {
    return std::to_string(degrees) + "\u00B0";
}

std::string SlopeLineWords(const SceneLanguage& language, std::int32_t slope) {
    return FillIn(language.SlopeLine, DegreeWords(slope));
}

std::string DipLineWords(const SceneLanguage& language, std::int32_t dip) {
    return FillIn(language.DipLine, DegreeWords(dip));
}

std::string SlopeStatusWords(const SceneLanguage& language, std::int32_t slope) {
    return FillIn(language.SlopeStatus, DegreeWords(slope));
}

std::string DipStatusWords(const SceneLanguage& language, std::int32_t dip) {
    return FillIn(language.DipStatus, DegreeWords(dip));
}

std::string ThicknessLineWords(const SceneLanguage& language, std::string_view value) {
    return FillIn(language.ThicknessLine, value);
}

std::string WidthLineWords(const SceneLanguage& language, double width) {
    // The separator is exchanged before FillIn, so full stops in the wording itself stay as they
    // are.
    return FillIn(language.WidthLine,
                  WithSeparator(FormatTwoDecimals(width), language.DecimalSeparator));
}

std::string NoSingleWidthLineWords(const SceneLanguage& language) {
    return FillIn(language.WidthLine, language.NoSingleWidth);
}

std::string DirectionCaptionWords(const SceneLanguage& language, std::uint8_t setTarget) {
    // Any target other than 1 gives the slope caption.
    return setTarget == 1 ? language.DipDirectionCaption : language.SlopeDirectionCaption;
}

std::string PointerStatusWords(std::int32_t x, std::int32_t y) {
    return "X:" + std::to_string(x) + "  Y:" + std::to_string(y);
}

std::string WidthTagWords(const SceneLanguage& language, std::string_view value) {
    return FillIn(language.WidthTag, value);
}

std::string ThicknessTagWords(const SceneLanguage& language, std::string_view value) {
    // Right-aligned in three characters, as a field width pads.
    std::string padded(value);
    // "7" gains two spaces, while "1234" is kept whole rather than cut.
    if (padded.size() < 3) {
        padded.insert(0, 3 - padded.size(), ' ');
    }
    return FillIn(language.ThicknessTag, padded);
}

std::string ApparentDipTagWords(const SceneLanguage& language, std::int64_t degrees) {
    return FillIn(language.ApparentDipTag, std::to_string(degrees) + "\u00B0");
}

}  // namespace korvalen
