#include "sheets/InterfaceLanguage.h"

namespace korvalen {

namespace {

struct RecordedLanguage {
    QLocale::Language Language = QLocale::English;
    QString Code;
};

RecordedLanguage& Recorded() {
    static RecordedLanguage recorded;
    return recorded;
}

}  // namespace

void SetInterfaceLanguage(QLocale::Language language, const QString& code) {
    // Without a catalogue's code a language's own (its two letters, "de") finds its catalogue,
    // so that its texts do not fall back to English unseen.
    const QString own =
        code.isEmpty() ? QLocale(language).name().section(QLatin1Char('_'), 0, 0) : code;
    Recorded() = {language, language == QLocale::English ? QString() : own};
}

QLocale::Language InterfaceLanguage() {
    return Recorded().Language;
}

QString InterfaceLanguageCode() {
    return Recorded().Code;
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

words::TextLanguage InterfaceTextLanguage() {
    words::TextLanguage language;
    if (InterfaceLanguage() != QLocale::English) {
        const words::Catalogue* catalogue =
            words::FindCatalogue(InterfaceLanguageCode().toStdString());
        if (catalogue != nullptr) {
            language.Words = catalogue;
        }
    }
    language.DecimalSeparator = static_cast<char>(ShownDecimalSeparator().unicode());
    return language;
}

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

QStringList ToQStringList(const std::vector<std::string>& texts) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts) {
        list << QString::fromStdString(text);
    }
    return list;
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
