// korvalen-terms-html <document.rtf> <out.html>: the terms document as an HTML fragment for
// the page, read by the same rich-text reader as the terms window and written by the text
// document's own HTML writer, so the page keeps its fonts, sizes, colours, highlights and
// indents. Run at build time; the fragment is the document's body as one <div>.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QRegularExpression>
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
    return QStringLiteral("<div class=\"terms-document\"%1>%2</div>\n")
        .arg(match.captured(1), match.captured(2));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: korvalen-terms-html <document.rtf> <out.html>\n");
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
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (fragment.isEmpty() || !out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(fragment.toUtf8()) < 0 || !out.flush()) {
        std::fprintf(stderr, "korvalen-terms-html: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
