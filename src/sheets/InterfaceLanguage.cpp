/*
 * Keeps one interface language for the whole process and derives from it, and from the default
 * locale, how numbers are written. Record the language before building texts, since earlier ones
 * are not updated.
 */
#include "sheets/InterfaceLanguage.h"

namespace korvalen {

namespace {

QLocale::Language& RecordedLanguage() {
    static QLocale::Language language = QLocale::English;
    return language;
}

}  // namespace

void SetInterfaceLanguage(QLocale::Language language) {
    RecordedLanguage() = language;
}

QLocale::Language InterfaceLanguage() {
    return RecordedLanguage();
}

QChar LocaleDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point.front().unicode() < 128) {
        return point.front();
    }
    return QLatin1Char('.');
}

QChar ShownDecimalSeparator() {
    return InterfaceLanguage() == QLocale::English ? QLatin1Char('.') : LocaleDecimalSeparator();
}

QString ShownNumber(const QString& text) {
    const QChar separator = ShownDecimalSeparator();
    if (separator == QLatin1Char('.')) {
        return text;
    }
    // Replaces every point, so the text must hold no points besides the decimal one; "57.74"
    // becomes "57,74".
    QString shown = text;
    return shown.replace(QLatin1Char('.'), separator);
}

}  // namespace korvalen
