// Worksheets as web pages: read back with an XML reader (the page is written so that one can
// read it), against the PDF of the same command read by poppler's tools.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <vector>

#include "sheets/HtmlMarkup.h"
#include "sheets/HtmlWorksheet.h"
#include "sheets/InterfaceLanguage.h"
#include "sheets/Worksheet.h"
#include "support/RenderProcess.h"
#include "support/SheetReading.h"
#include "words/FigureDescriptions.h"

namespace korvalen::testing {
namespace {

// What a reader of the page meets: its language and title, the headings in order ("h1 ..."),
// the images, and the text of each key entry (its line breaks as "\n").
struct ReadPage {
    QString Error;
    QString Lang;
    QString Title;
    QStringList Headings;
    std::vector<QString> Alts;
    std::vector<QImage> Images;
    QStringList KeyEntries;
};

QString Collapsed(QString text) {
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

ReadPage Read(const QByteArray& html) {
    ReadPage page;
    QXmlStreamReader xml(html);
    QString heading;
    QString* collecting = nullptr;
    int entryDepth = 0;
    QString entry;
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            const QString name = xml.name().toString();
            const auto attributes = xml.attributes();
            if (name == QStringLiteral("html")) {
                page.Lang = attributes.value(QStringLiteral("lang")).toString();
            } else if (name == QStringLiteral("title")) {
                page.Title = xml.readElementText();
                --depth;
            } else if (name == QStringLiteral("h1") || name == QStringLiteral("h2")) {
                heading = name + QLatin1Char(' ');
                collecting = &heading;
            } else if (name == QStringLiteral("img")) {
                page.Alts.push_back(attributes.value(QStringLiteral("alt")).toString());
                const QString src = attributes.value(QStringLiteral("src")).toString();
                const QString prefix = QStringLiteral("data:image/png;base64,");
                page.Images.push_back(
                    src.startsWith(prefix)
                        ? QImage::fromData(
                              QByteArray::fromBase64(src.mid(prefix.size()).toLatin1()), "PNG")
                        : QImage());
            } else if (name == QStringLiteral("br") && collecting != nullptr) {
                *collecting += QLatin1Char('\n');
            } else if (name == QStringLiteral("section") &&
                       attributes.value(QStringLiteral("class")) == QStringLiteral("entry")) {
                entryDepth = depth;
                entry.clear();
                collecting = &entry;
            }
        } else if (xml.isCharacters() && !xml.isWhitespace() && collecting != nullptr) {
            *collecting += xml.text();
        } else if (xml.isEndElement()) {
            const QString name = xml.name().toString();
            if ((name == QStringLiteral("h1") || name == QStringLiteral("h2")) &&
                collecting == &heading) {
                page.Headings << heading;
                collecting = entryDepth > 0 ? &entry : nullptr;
                if (entryDepth > 0) {
                    entry += heading.mid(3) + QLatin1Char('\n');
                }
            } else if (depth == entryDepth && name == QStringLiteral("section")) {
                page.KeyEntries << entry;
                entryDepth = 0;
                collecting = nullptr;
            }
            --depth;
        }
    }
    if (xml.hasError()) {
        page.Error =
            xml.errorString() + QStringLiteral(" at line ") + QString::number(xml.lineNumber());
    }
    return page;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The images of a PDF as pdfimages decodes them, in its order.
std::vector<QImage> PdfImages(const QString& pdf, const QString& folder) {
    const QString root = QDir(folder).filePath(QStringLiteral("pdfimage"));
    RunProgram(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, root});
    std::vector<QImage> images;
    for (const QString& name :
         QDir(folder).entryList({QStringLiteral("pdfimage-*.png")}, QDir::Files, QDir::Name)) {
        images.push_back(QImage(QDir(folder).filePath(name)));
    }
    return images;
}

bool SamePixels(const QImage& a, const QImage& b) {
    return a.size() == b.size() &&
           a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// A class set of two students with maps and a key of its own, once as web pages and once as
// PDFs, from the same options.
class HtmlBesidePdf : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir();
        for (const char* form : {"html", "pdf"}) {
            const QString suffix = QString::fromLatin1(form);
            const RenderResult run = Render(
                {QStringLiteral("--worksheet"), QStringLiteral("3"), QStringLiteral("--seed"),
                 QStringLiteral("11"), QStringLiteral("--students"), QStringLiteral("2"),
                 QStringLiteral("--with-map"), QStringLiteral("--special"), QStringLiteral("--out"),
                 Path(QStringLiteral("sheet.") + suffix), QStringLiteral("--key"),
                 Path(QStringLiteral("key.") + suffix)});
            ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        }
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    static QString Path(const QString& name) { return dir_->filePath(name); }
    static WorksheetOptions Options() {
        WorksheetOptions options;
        options.Problems = 3;
        options.Seed = 11;
        options.SpecialCases = true;
        options.WithMap = true;
        options.Students = 2;
        options.Key = AnswerKeyPlace::Separate;
        return options;
    }

    static QTemporaryDir* dir_;
};

QTemporaryDir* HtmlBesidePdf::dir_ = nullptr;

TEST_F(HtmlBesidePdf, HeadingsInOrderAndEveryFigureDescribed) {
    const ReadPage page = Read(FileBytes(Path(QStringLiteral("sheet.html"))));
    ASSERT_TRUE(page.Error.isEmpty()) << page.Error.toStdString();
    EXPECT_EQ(page.Lang, QStringLiteral("en"));
    EXPECT_EQ(page.Title, QStringLiteral("Korvalen worksheet, seed 11"));
    QStringList headings;
    std::vector<QString> alts;
    for (int student = 1; student <= 2; ++student) {
        headings << QStringLiteral("h1 Outcrop width and true thickness · Student %1").arg(student);
        const std::vector<teaching::Problem> problems = WorksheetProblems(Options(), student);
        for (int i = 0; i < 3; ++i) {
            headings << QStringLiteral("h2 Problem %1").arg(i + 1);
            const teaching::Problem& p = problems[static_cast<std::size_t>(i)];
            alts.push_back(ToQString(words::ProblemFigureDescription({}, p)));
            alts.push_back(ToQString(words::ProblemMapDescription({}, p)));
        }
    }
    EXPECT_EQ(page.Headings, headings);
    EXPECT_EQ(page.Alts, alts);
    for (const QString& alt : page.Alts) {
        EXPECT_FALSE(alt.trimmed().isEmpty());
    }
    // The description gives what the figure gives and asks what it asks: never the answer.
    EXPECT_TRUE(page.Alts[0].startsWith(QStringLiteral("Block diagram: Ground slope ")))
        << page.Alts[0].toStdString();
    EXPECT_TRUE(page.Alts[0].contains(QStringLiteral("?"))) << page.Alts[0].toStdString();
}

TEST_F(HtmlBesidePdf, EveryImageIsThePdfsFigurePixelForPixel) {
    const ReadPage page = Read(FileBytes(Path(QStringLiteral("sheet.html"))));
    const QString folder = Path(QStringLiteral("images"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::vector<QImage> pdf = PdfImages(Path(QStringLiteral("sheet.pdf")), folder);
    ASSERT_EQ(page.Images.size(), 12U);
    ASSERT_EQ(pdf.size(), page.Images.size());
    for (std::size_t i = 0; i < pdf.size(); ++i) {
        ASSERT_FALSE(page.Images[i].isNull()) << i;
        EXPECT_TRUE(SamePixels(page.Images[i], pdf[i])) << "image " << i;
    }
}

TEST_F(HtmlBesidePdf, KeyHoldsThePdfKeysEntries) {
    const ReadPage key = Read(FileBytes(Path(QStringLiteral("key.html"))));
    ASSERT_TRUE(key.Error.isEmpty()) << key.Error.toStdString();
    EXPECT_EQ(key.Headings.value(0), QStringLiteral("h1 Answer key"));
    ASSERT_EQ(key.KeyEntries.size(), 6);
    EXPECT_TRUE(key.KeyEntries[3].startsWith(QStringLiteral("Student 2, problem 1\n")))
        << key.KeyEntries[3].toStdString();
    // Entry by entry, the PDF key's text: its headings, relations, numbers and answers.
    const QString pdf = FlatText(Path(QStringLiteral("key.pdf")));
    qsizetype from = 0;
    for (const QString& entry : key.KeyEntries) {
        const qsizetype at = pdf.indexOf(Collapsed(entry), from);
        EXPECT_GE(at, from) << "not in the PDF key, in order: " << entry.toStdString();
        from = std::max(from, at);
    }
}

TEST_F(HtmlBesidePdf, TheSameCommandGivesTheSameBytes) {
    const RenderResult again =
        Render({QStringLiteral("--worksheet"), QStringLiteral("3"), QStringLiteral("--seed"),
                QStringLiteral("11"), QStringLiteral("--students"), QStringLiteral("2"),
                QStringLiteral("--with-map"), QStringLiteral("--special"), QStringLiteral("--out"),
                Path(QStringLiteral("again.HTM")), QStringLiteral("--key"),
                Path(QStringLiteral("again-key.htm"))});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(FileBytes(Path(QStringLiteral("again.HTM"))),
              FileBytes(Path(QStringLiteral("sheet.html"))));
    EXPECT_EQ(FileBytes(Path(QStringLiteral("again-key.htm"))),
              FileBytes(Path(QStringLiteral("key.html"))));
}

// A sheet of valley problems as a web page: the title, each problem's map without the outcrop
// described, the PDF's own images, and the key's answers with the block and the map of the
// outcrop, in the PDF key's order.
TEST(HtmlWorksheet, ValleyProblemsAsThePdfHasThem) {
    QTemporaryDir dir;
    for (const char* form : {"html", "pdf"}) {
        const QString suffix = QString::fromLatin1(form);
        const RenderResult run = Render(
            {QStringLiteral("--worksheet"), QStringLiteral("2"), QStringLiteral("--seed"),
             QStringLiteral("5"), QStringLiteral("--kind"), QStringLiteral("valley-v"),
             QStringLiteral("--out"), dir.filePath(QStringLiteral("v.") + suffix),
             QStringLiteral("--key"), dir.filePath(QStringLiteral("vk.") + suffix)});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    }
    const ReadPage sheet = Read(FileBytes(dir.filePath(QStringLiteral("v.html"))));
    ASSERT_TRUE(sheet.Error.isEmpty()) << sheet.Error.toStdString();
    EXPECT_EQ(sheet.Headings, (QStringList{QStringLiteral("h1 The rule of Vs"),
                                           QStringLiteral("h2 Problem 1"),
                                           QStringLiteral("h2 Problem 2")}));
    const QString noOutcrop = ToQString(words::ValleyMapDescription({}, false));
    EXPECT_EQ(sheet.Alts, (std::vector<QString>{noOutcrop, noOutcrop}));
    const QString folder = dir.filePath(QStringLiteral("images"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::vector<QImage> pdf = PdfImages(dir.filePath(QStringLiteral("v.pdf")), folder);
    ASSERT_EQ(pdf.size(), sheet.Images.size());
    for (std::size_t i = 0; i < pdf.size(); ++i) {
        EXPECT_TRUE(SamePixels(sheet.Images[i], pdf[i])) << "image " << i;
    }
    const QString html = QString::fromUtf8(FileBytes(dir.filePath(QStringLiteral("v.html"))));
    EXPECT_TRUE(html.contains(QStringLiteral("In which direction does the outcrop V?")));
    EXPECT_TRUE(html.contains(QStringLiteral("downstream")));

    const ReadPage key = Read(FileBytes(dir.filePath(QStringLiteral("vk.html"))));
    ASSERT_TRUE(key.Error.isEmpty()) << key.Error.toStdString();
    ASSERT_EQ(key.KeyEntries.size(), 2);
    EXPECT_EQ(key.Alts.size(), 4U);
    EXPECT_EQ(key.Alts.back(), ToQString(words::ValleyMapDescription({}, true)));
    const QString pdfKey = FlatText(dir.filePath(QStringLiteral("vk.pdf")));
    EXPECT_FALSE(pdfKey.contains(QStringLiteral("counts as right")));
    for (const QString& entry : key.KeyEntries) {
        EXPECT_TRUE(pdfKey.contains(Collapsed(entry))) << entry.toStdString();
    }
}

TEST(HtmlWorksheet, AKeyInTheOtherFormIsRefused) {
    QTemporaryDir dir;
    const RenderResult run =
        Render({QStringLiteral("--worksheet"), QStringLiteral("2"), QStringLiteral("--out"),
                dir.filePath(QStringLiteral("s.html")), QStringLiteral("--key"),
                dir.filePath(QStringLiteral("k.pdf"))});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("--key must end like --out")) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("s.html"))));
}

// A German sheet with its key after the problems: German headings and decimal commas, every
// character as it is, and the page still well formed.
TEST(HtmlWorksheet, GermanSheetKeepsItsLanguageAndCharacters) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SetInterfaceLanguage(QLocale::German, QStringLiteral("de"));
    WorksheetOptions options;
    options.Problems = 2;
    options.Seed = 4;
    const auto files = MakeHtmlWorksheetFiles(options);
    const std::vector<teaching::Problem> problems = WorksheetProblems(options, 0);
    const QString solution = KeyEntryLines(problems[0]).join(QLatin1Char('\n'));
    SetInterfaceLanguage(QLocale::English);
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(files);
    EXPECT_FALSE(files->Key);
    const ReadPage page = Read(files->Sheets);
    ASSERT_TRUE(page.Error.isEmpty()) << page.Error.toStdString();
    EXPECT_EQ(page.Lang, QStringLiteral("de"));
    EXPECT_EQ(page.Headings.value(1), QStringLiteral("h2 Aufgabe 1"));
    EXPECT_TRUE(page.Alts.at(0).startsWith(QStringLiteral("Blockbild: ")))
        << page.Alts[0].toStdString();
    ASSERT_EQ(page.KeyEntries.size(), 2);
    EXPECT_EQ(page.KeyEntries[0], QStringLiteral("Aufgabe 1\n") + solution);
    EXPECT_TRUE(solution.contains(QRegularExpression(QStringLiteral("\\d,\\d\\d"))))
        << solution.toStdString();
}

// Text that would be markup reads back as the same text, in an element and in an attribute.
TEST(HtmlWorksheet, EscapedTextReadsBackUnchanged) {
    const QString text = QString::fromUtf8("w < t & \"δ\" > 'α' — Mächtigkeit");
    const QByteArray page =
        (QStringLiteral("<p title=\"") + HtmlEscaped(text) + QStringLiteral("\">") +
         HtmlEscaped(text + QStringLiteral("\nend"), true) + QStringLiteral("</p>"))
            .toUtf8();
    QXmlStreamReader xml(page);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.attributes().value(QStringLiteral("title")).toString(), text);
    xml.readNext();
    EXPECT_EQ(xml.text().toString(), text);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name().toString(), QStringLiteral("br"));
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_FALSE(HtmlEscaped(text).contains(QLatin1Char('<')));
}

}  // namespace
}  // namespace korvalen::testing
