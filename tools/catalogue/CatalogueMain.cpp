// korvalen-catalogue <output.cpp> <function> <korvalen_<code>.ts>...: the translation
// catalogues as C++ data (words/Catalogue.h), so that the texts of every language are made
// without a toolkit, the same on the desktop, in korvalen-render and in the browser. Each
// catalogue becomes one Catalogue: its code from the file's name, its name and decimal
// separator from the language it declares, and every finished translation, sorted for the
// lookup. `function` names the list of them (TranslatedCatalogues for the program's).
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Entry {
    std::string Context;
    std::string Source;
    std::string Comment;
    std::string Translation;
};

struct Language {
    std::string Code;
    std::string Name;
    char DecimalSeparator = '.';
    std::vector<Entry> Entries;
};

[[noreturn]] void Fail(const QString& message) {
    std::fprintf(stderr, "korvalen-catalogue: %s\n", qUtf8Printable(message));
    std::exit(1);
}

// One <message>: its source, comment and translation; unfinished, vanished and obsolete
// translations and empty ones are left out, so their English shows, as the toolkit's
// translator shows it.
void ReadMessage(QXmlStreamReader& xml, const std::string& context, std::vector<Entry>& entries) {
    Entry entry;
    entry.Context = context;
    bool translated = false;
    bool numerus = xml.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes");
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        if (name == QStringLiteral("source")) {
            entry.Source = xml.readElementText().toStdString();
        } else if (name == QStringLiteral("comment")) {
            entry.Comment = xml.readElementText().toStdString();
        } else if (name == QStringLiteral("translation")) {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            translated = type.isEmpty() && !text.isEmpty();
            entry.Translation = text.toStdString();
        } else {
            xml.skipCurrentElement();
        }
    }
    if (translated && !numerus) {
        entries.push_back(std::move(entry));
    }
}

// The language's own name as a list of languages shows it, first letter capital: a language
// of no region by its name alone ("Español", where the toolkit names Spain's "español de
// España"), one of a region with the region ("Português (Brasil)").
QString NameOf(const QLocale& locale, bool ofRegion) {
    QString name = locale.nativeLanguageName();
    const QString territory = locale.nativeTerritoryName();
    if (ofRegion) {
        if (!name.contains(territory)) {
            name += QStringLiteral(" (%1)").arg(territory);
        }
    } else {
        for (const QString& suffix : {QStringLiteral(" de ") + territory,
                                      QStringLiteral(" (") + territory + QLatin1Char(')')}) {
            if (name.endsWith(suffix)) {
                name.chop(suffix.size());
            }
        }
    }
    if (!name.isEmpty()) {
        name[0] = name[0].toUpper();
    }
    return name;
}

Language ReadCatalogue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Fail(QStringLiteral("cannot read %1").arg(path));
    }
    Language language;
    // "korvalen_de.ts" speaks "de".
    const QString base = QFileInfo(path).completeBaseName();
    language.Code = base.mid(base.indexOf(QLatin1Char('_')) + 1).toStdString();
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QStringLiteral("TS")) {
        Fail(QStringLiteral("%1 is not a translation catalogue").arg(path));
    }
    const QLocale locale(xml.attributes().value(QStringLiteral("language")).toString());
    language.Name = NameOf(locale, language.Code.find('_') != std::string::npos).toStdString();
    const QString point = locale.decimalPoint();
    // One plain character, as a number's text holds it; "." for any other.
    if (point.size() == 1 && point.front().isPunct() && point.front().unicode() < 0x80 &&
        point.front() != QLatin1Char('\'') && point.front() != QLatin1Char('\\')) {
        language.DecimalSeparator = static_cast<char>(point.front().unicode());
    }
    while (xml.readNextStartElement()) {
        if (xml.name() != QStringLiteral("context")) {
            xml.skipCurrentElement();
            continue;
        }
        std::string context;
        while (xml.readNextStartElement()) {
            if (xml.name() == QStringLiteral("name")) {
                context = xml.readElementText().toStdString();
            } else if (xml.name() == QStringLiteral("message")) {
                ReadMessage(xml, context, language.Entries);
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    if (xml.hasError()) {
        Fail(QStringLiteral("%1: %2 (line %3)").arg(path, xml.errorString()).arg(xml.lineNumber()));
    }
    const auto key = [](const Entry& e) { return std::tie(e.Context, e.Source, e.Comment); };
    std::sort(language.Entries.begin(), language.Entries.end(),
              [&](const Entry& a, const Entry& b) { return key(a) < key(b); });
    return language;
}

// A C++ string literal of UTF-8 bytes: octal escapes for everything outside printable ASCII,
// so that no escape runs into the character after it.
std::string Literal(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F || c == '?') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: korvalen-catalogue <output.cpp> <function> <korvalen_<code>.ts>...\n");
        return 2;
    }
    std::vector<Language> languages;
    for (int i = 3; i < argc; ++i) {
        languages.push_back(ReadCatalogue(QString::fromLocal8Bit(argv[i])));
    }
    std::string out =
        "// Generated by korvalen-catalogue from the translation catalogues; do not edit.\n"
        "#include \"words/Catalogue.h\"\n\n"
        "namespace korvalen::words {\n\n"
        "namespace {\n\n";
    std::string list;
    for (std::size_t n = 0; n < languages.size(); ++n) {
        const Language& language = languages[n];
        const std::string messages = "kMessages" + std::to_string(n);
        if (!language.Entries.empty()) {
            out += "constexpr Message " + messages + "[] = {\n";
            for (const Entry& e : language.Entries) {
                out += "    {" + Literal(e.Context) + ", " + Literal(e.Source) + ", " +
                       Literal(e.Comment) + ", " + Literal(e.Translation) + "},\n";
            }
            out += "};\n";
        }
        out += "constexpr Catalogue kCatalogue" + std::to_string(n) + "{" + Literal(language.Code) +
               ", " + Literal(language.Name) + ", '" + std::string(1, language.DecimalSeparator) +
               "', " + (language.Entries.empty() ? std::string("{}") : messages) + "};\n\n";
        list += "&kCatalogue" + std::to_string(n) + ", ";
    }
    out += "constexpr const Catalogue* kAll[] = {" + list + "nullptr};\n\n";
    out += "}  // namespace\n\n";
    out += "std::span<const Catalogue* const> " + std::string(argv[2]) +
           "() {\n    return std::span<const Catalogue* const>(kAll, " +
           std::to_string(languages.size()) + ");\n}\n\n";
    out += "}  // namespace korvalen::words\n";

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Fail(QStringLiteral("cannot write %1").arg(QString::fromLocal8Bit(argv[1])));
    }
    file.write(out.data(), static_cast<qint64>(out.size()));
    return 0;
}
