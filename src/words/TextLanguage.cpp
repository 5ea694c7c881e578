#include "words/TextLanguage.h"

namespace korvalen::words {

std::string_view TextLanguage::Tr(std::string_view context, std::string_view source,
                                  std::string_view comment) const {
    const std::string_view* found = Words->Find(context, source, comment);
    if (found != nullptr) {
        return *found;
    }
    if (Untranslated != nullptr && Words != &EnglishCatalogue()) {
        Untranslated->push_back(std::string(context) + "|" + std::string(source));
    }
    return source;
}

TextLanguage LanguageOf(const Catalogue& words) {
    return TextLanguage{&words, words.DecimalSeparator()};
}

SceneLanguage SceneLanguageOf(const TextLanguage& language) {
    SceneLanguage scene;
    scene.SlopeLine = language.Tr("DiagramTexts", "Slope : %1");
    scene.DipLine = language.Tr("DiagramTexts", "Dip : %1");
    scene.SlopeStatus = language.Tr("DiagramTexts", "Ground Slope - %1");
    scene.DipStatus = language.Tr("DiagramTexts", "Dip of bed - %1");
    scene.ThicknessLine = language.Tr("DiagramTexts", "True Thickness   : %1");
    scene.WidthLine = language.Tr("DiagramTexts", "Width of Outcrop : %1");
    scene.NoSingleWidth = language.Tr("DiagramTexts", "varies",
                                      "the outcrop width along a front edge across a valley");
    scene.SlopeDirectionCaption = language.Tr("DiagramTexts", "Set Slope Direction");
    scene.DipDirectionCaption = language.Tr("DiagramTexts", "Set Dip Direction");
    scene.WidthTag = language.Tr("DiagramAnnotation", "OW %1", "outcrop width");
    scene.ThicknessTag = language.Tr("DiagramAnnotation", " TT %1", "true thickness");
    scene.ApparentDipTag = language.Tr("DiagramAnnotation", "AD %1", "apparent dip");
    scene.DecimalSeparator = language.DecimalSeparator;
    scene.TypedDecimalSeparator = language.DecimalSeparator;
    scene.LengthDecimalSeparator = std::string(1, language.DecimalSeparator);
    return scene;
}

}  // namespace korvalen::words
