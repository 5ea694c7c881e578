#pragma once

#include <QLocale>

// The languages of the windows' texts. The program's texts are written in English; a
// translation compiled into the program (":/i18n/korvalen_<language>.qm") replaces them, and
// the toolkit's own translation (from the system's Qt translations) then gives its standard
// dialogs and buttons the same language.
namespace korvalen {

// Installs the translation for the first of `locale`'s interface languages (in order of
// preference, as QLocale::uiLanguages() lists them) that the program has one for, with the
// toolkit's own for that language where it is installed. A preference for English before
// any translated language keeps the English texts. Replaces whatever an earlier call
// installed, records the language (sheets/InterfaceLanguage.h) and returns it:
// QLocale::English when the texts stay English.
QLocale::Language InstallTranslations(const QLocale& locale);

// Removes the installed translations: the texts are English again.
void RemoveTranslations();

}  // namespace korvalen
