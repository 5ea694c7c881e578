// The diagram's texts as the windows take them, in the language of the installed
// translation: the words are the words room's and the scene's (render/SceneWords.h).
#include "sheets/DiagramTexts.h"

#include <QLocale>

#include "render/SceneWords.h"
#include "sheets/InterfaceLanguage.h"
#include "teaching/Setting.h"
#include "words/DiagramWords.h"
#include "words/Numbers.h"

namespace korvalen {

QString DegreeText(std::int32_t degrees) {
    return ToQString(words::Degrees(degrees));
}

QString SlopeLabelText(std::int32_t slope) {
    return ToQString(SlopeLineWords(TranslatedSceneLanguage(), slope));
}

QString DipLabelText(std::int32_t dip) {
    return ToQString(DipLineWords(TranslatedSceneLanguage(), dip));
}

QString SlopeStatusText(std::int32_t slope) {
    return ToQString(SlopeStatusWords(TranslatedSceneLanguage(), slope));
}

QString DipStatusText(std::int32_t dip) {
    return ToQString(DipStatusWords(TranslatedSceneLanguage(), dip));
}

QString ThicknessLabelText(const QString& value) {
    return ToQString(words::ThicknessLineText(InterfaceTextLanguage(), value.toStdString()));
}

QString OutcropWidthLabelText(double width) {
    const words::TextLanguage language = InterfaceTextLanguage();
    return ToQString(words::WidthLineText(language, words::TwoDecimals(language, width)));
}

QString OutcropWidthLabelText(const QString& value) {
    return ToQString(words::WidthLineText(InterfaceTextLanguage(), value.toStdString()));
}

QString DirectionGroupCaption(std::uint8_t setTarget) {
    return ToQString(DirectionCaptionWords(TranslatedSceneLanguage(), setTarget));
}

QString PointerStatusText(std::int32_t x, std::int32_t y) {
    return ToQString(PointerStatusWords(x, y));
}

QString DrawingSummaryText(const DiagramState& state) {
    return ToQString(words::DrawingSummaryText(
        InterfaceTextLanguage(), teaching::CurrentSetting(state), state.OutcropWidth));
}

QString OutcropWidthTag(const QString& value) {
    return ToQString(words::WidthTagText(InterfaceTextLanguage(), value.toStdString()));
}

QString ThicknessTag(const QString& value) {
    return ToQString(words::ThicknessTagText(InterfaceTextLanguage(), value.toStdString()));
}

QString AskedThicknessTag() {
    return ToQString(words::AskedThicknessTagText(InterfaceTextLanguage()));
}

SceneLanguage TranslatedSceneLanguage() {
    SceneLanguage language = words::SceneLanguageOf(InterfaceTextLanguage());
    // A typed value is read with the regional settings' separator besides "."; the length of
    // the thickness line is shown in them.
    language.TypedDecimalSeparator = static_cast<char>(LocaleDecimalSeparator().unicode());
    language.LengthDecimalSeparator = QLocale().decimalPoint().toStdString();
    return language;
}

}  // namespace korvalen
