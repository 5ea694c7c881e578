#pragma once

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "words/TextLanguage.h"

// The language the windows speak, and the way numbers are written in them. The texts are
// English unless a translation has been installed at start-up (ui/Translations.h). With
// English texts every number keeps "." as its decimal separator, whatever the regional
// settings; with translated texts numbers take the separator of the regional settings (a
// German "57,74"). korvalen-render installs no translation, so its texts and numbers never
// depend on the locale.
namespace korvalen {

// Records the language of the installed translation (QLocale::English when none is) and the
// code its catalogue goes by ("de", "pt_BR"; empty for English; without one, the language's
// own two letters), which names the catalogue of the teaching texts and the terms document.
void SetInterfaceLanguage(QLocale::Language language, const QString& code = {});
QLocale::Language InterfaceLanguage();
QString InterfaceLanguageCode();

// The decimal separator of the regional settings (the default locale) when it is one ASCII
// character, else ".": the one typed values are read with, besides ".".
QChar LocaleDecimalSeparator();

// The separator that numbers are shown with: "." for English texts, otherwise
// LocaleDecimalSeparator().
QChar ShownDecimalSeparator();

// A number written with "." (such as "57.74") as the windows show it.
QString ShownNumber(const QString& text);

// The language the teaching texts are written in: the words of the installed translation's
// catalogue (English when none is installed), numbers with ShownDecimalSeparator().
words::TextLanguage InterfaceTextLanguage();

// The words room's UTF-8 texts as the windows take them.
QString ToQString(const std::string& text);
QStringList ToQStringList(const std::vector<std::string>& texts);

}  // namespace korvalen
