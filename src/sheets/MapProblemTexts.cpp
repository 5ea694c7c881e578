// The map form's texts as the windows take them, in the language of the installed
// translation, made by the words room.
#include "sheets/MapProblemTexts.h"

#include "sheets/InterfaceLanguage.h"
#include "words/MapFormTexts.h"

namespace korvalen {

QString MapFormulaText(const teaching::Explanation& e) {
    return ToQString(words::MapFormulaText(InterfaceTextLanguage(), e));
}

QString MapFormAgreementText(const teaching::Explanation& e) {
    return ToQString(words::MapFormAgreementText(InterfaceTextLanguage(), e));
}

QString MapProblemText(const teaching::Problem& p) {
    return ToQString(words::MapProblemText(InterfaceTextLanguage(), p));
}

QStringList MapSolutionTexts(const teaching::Problem& p, const teaching::Explanation& e) {
    return ToQStringList(words::MapSolutionTexts(InterfaceTextLanguage(), p, e));
}

}  // namespace korvalen
