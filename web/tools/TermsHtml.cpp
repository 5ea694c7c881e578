// korvalen-terms-html <document.rtf> <out.html> <out.css>: the terms document as an HTML
// fragment for the page, read by the same rich-text reader as the terms window and written
// by the text document's own HTML writer, so the page keeps its fonts, sizes, colours,
// highlights and indents. The page allows no style written into its elements, so each
// element's style becomes a class of the style sheet written beside the fragment. Run at
// build time; the fragment is the document's body as one <div>.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>
#include <cstdio>

#include "richtext/RtfReader.h"

namespace {

// The window's own type: the document's text without a font of its own is drawn in it.
constexpr int kTermsFontPixels = 11;

// The <body> of a whole HTML page as a <div> with the body's style, or nothing.
QString BodyAsDivision(const QString& html) {
    static const QRegularExpression body(QStringLiteral("<body([^>]*)>(.*)</body>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = body.match(html);
    if (!match.hasMatch()) {
        return {};
    }
    return QStringLiteral("<div%1>%2</div>\n").arg(match.captured(1), match.captured(2));
}

// A style attribute's declarations without the writer's own (-qt-) ones.
QString Declarations(const QString& style) {
    QStringList kept;
    for (const QString& declaration : style.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = declaration.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1String("-qt-"))) {
            kept << trimmed;
        }
    }
    return kept.join(QStringLiteral("; "));
}

// Every style="..." of the fragment replaced by a class, the first element (the document's
// <div>) also of the class terms-document; the classes' rules into `sheet`.
QString StylesAsClasses(const QString& fragment, QString& sheet) {
    static const QRegularExpression style(QStringLiteral(" style=\"([^\"]*)\""));
    QHash<QString, int> classes;
    QString out;
    qsizetype from = 0;
    bool first = true;
    for (QRegularExpressionMatchIterator it = style.globalMatch(fragment); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString declarations = Declarations(match.captured(1));
        if (!classes.contains(declarations)) {
            const int number = static_cast<int>(classes.size());
            classes.insert(declarations, number);
            sheet += QStringLiteral(".terms-document .ts%1, .terms-document.ts%1 { %2 }\n")
                         .arg(number)
                         .arg(declarations);
        }
        out += fragment.mid(from, match.capturedStart() - from);
        out += QStringLiteral(" class=\"%1ts%2\"")
                   .arg(first ? QStringLiteral("terms-document ") : QString())
                   .arg(classes.value(declarations));
        first = false;
        from = match.capturedEnd();
    }
    return out + fragment.mid(from);
}

bool Write(const char* path, const QString& text) {
    QFile out(QString::fromLocal8Bit(path));
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(text.toUtf8()) >= 0 &&
           out.flush();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: korvalen-terms-html <document.rtf> <out.html> <out.css>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "korvalen-terms-html: cannot read %s\n", argv[1]);
        return 1;
    }
    QTextDocument doc;
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(kTermsFontPixels);
    doc.setDefaultFont(font);
    korvalen::LoadRtf(doc, in.readAll());

    const QString fragment = BodyAsDivision(doc.toHtml());
    QString sheet;
    const QString html = StylesAsClasses(fragment, sheet);
    if (fragment.isEmpty() || !html.startsWith(QLatin1String("<div class=\"terms-document "))) {
        std::fprintf(stderr, "korvalen-terms-html: no document in %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i <= 3; ++i) {
        if (!Write(argv[i], i == 2 ? html : sheet)) {
            std::fprintf(stderr, "korvalen-terms-html: cannot write %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
