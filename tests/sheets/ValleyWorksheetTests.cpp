// Worksheets of valley problems (korvalen-render --kind valley-v): each problem asks which way
// the outcrop Vs on a map that shows no outcrop, with the choices to tick; the key gives the
// answer, its reason, and the block and the map with the outcrop. Read back with pdftotext and
// pdfimages; the same command gives the same bytes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <set>

#include "PdfChecks.h"
#include "render/Colors.h"
#include "sheets/ValleySheet.h"
#include "sheets/Worksheet.h"
#include "support/FakeControls.h"
#include "support/RenderProcess.h"
#include "support/SheetReading.h"

namespace korvalen::testing {
namespace {

using teaching::ValleyProblem;

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ValleySheet : public ::testing::Test {
  protected:
    // Runs the renderer with --kind valley-v and the arguments, "@" standing for the work
    // folder.
    RenderResult Run(QStringList arguments) {
        for (QString& argument : arguments) {
            argument.replace(QLatin1Char('@'), dir.path());
        }
        return RunProgram(
            QStringLiteral(KORVALEN_RENDER_PATH),
            QStringList{QStringLiteral("--kind"), QStringLiteral("valley-v")} + arguments);
    }
    QString Path(const QString& name) const { return dir.filePath(name); }

    // The PDF's images as pdfimages decodes them, in order.
    std::vector<QImage> Images(const QString& pdf, const QString& root) {
        RunProgram(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, Path(root)});
        std::vector<QImage> images;
        for (const QString& name :
             QDir(dir.path())
                 .entryList({root + QStringLiteral("-*.png")}, QDir::Files, QDir::Name)) {
            images.push_back(QImage(Path(name)).convertToFormat(QImage::Format_RGB32));
        }
        return images;
    }

    QTemporaryDir dir;
};

WorksheetOptions ValleyOptions(int problems, std::uint32_t seed, int students = 0) {
    WorksheetOptions options;
    options.Problems = problems;
    options.Seed = seed;
    options.Valley = true;
    options.Students = students;
    return options;
}

int PixelsOf(const QImage& image, TColor colour) {
    // 0x00RRGGBB, as a QRgb holds it.
    const QRgb wanted = colour;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += (image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF) ? 1 : 0;
        }
    }
    return count;
}

TEST_F(ValleySheet, AsksOnTheMapAndTheKeyGivesTheAnswerItsReasonAndTheOutcrop) {
    const RenderResult result =
        Run({"--worksheet", "4", "--seed", "3", "--key", "@/key.pdf", "--out", "@/sheet.pdf"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(PassesQpdfCheck(Path(QStringLiteral("sheet.pdf"))));
    EXPECT_TRUE(PassesQpdfCheck(Path(QStringLiteral("key.pdf"))));
    const std::vector<ValleyProblem> problems = WorksheetValleyProblems(ValleyOptions(4, 3), 0);

    const QString sheet = FlatText(Path(QStringLiteral("sheet.pdf")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("The rule of Vs")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("kind: valley-v")));
    EXPECT_EQ(sheet.count(QStringLiteral("In which direction does the outcrop V?")), 4);
    for (const char* choice :
         {"upstream", "downstream", "along the valley", "straight", "no V: crosses obliquely"}) {
        EXPECT_EQ(sheet.count(QString::fromUtf8("\u2610 ") + QString::fromLatin1(choice)), 4)
            << choice;
    }
    // The sheet's maps are the problems' maps without the outcrop: no bed colour on them.
    const std::vector<QImage> maps = Images(Path(QStringLiteral("sheet.pdf")), QStringLiteral("s"));
    ASSERT_EQ(maps.size(), problems.size());
    for (std::size_t i = 0; i < problems.size(); ++i) {
        EXPECT_EQ(DifferingPixels(
                      maps[i],
                      DrawValleyMap(problems[i], 800, false).convertToFormat(QImage::Format_RGB32)),
                  0)
            << i;
        EXPECT_EQ(PixelsOf(maps[i], clRed), 0) << i;
        EXPECT_EQ(PixelsOf(maps[i], clHatchGrey), 0) << i;
    }

    // The key: each problem's answer and reason, in order, then its block and map with the
    // outcrop drawn.
    const QString key = FlatText(Path(QStringLiteral("key.pdf")));
    qsizetype at = 0;
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const QString entry = QStringLiteral("Problem %1 ").arg(i + 1) +
                              ValleyKeyLines(problems[i]).join(QLatin1Char(' '));
        const qsizetype found = key.indexOf(entry, at);
        EXPECT_GE(found, at) << entry.toStdString() << "\n" << key.toStdString();
        at = std::max(at, found);
    }
    const std::vector<QImage> figures =
        Images(Path(QStringLiteral("key.pdf")), QStringLiteral("k"));
    ASSERT_EQ(figures.size(), 2 * problems.size());
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const QImage& block = figures[2 * i];
        const QImage& map = figures[2 * i + 1];
        EXPECT_EQ(DifferingPixels(
                      block, DrawValleyBlock(problems[i]).convertToFormat(QImage::Format_RGB32)),
                  0)
            << i;
        EXPECT_EQ(
            DifferingPixels(
                map, DrawValleyMap(problems[i], 800, true).convertToFormat(QImage::Format_RGB32)),
            0)
            << i;
        EXPECT_GT(PixelsOf(map, clRed), 0) << i;
        EXPECT_GT(PixelsOf(block, clRed), 0) << i;
    }
}

// The key's answers name the direction the rule gives each problem; between them the problems
// of a class set's sheets ask every one of the choices.
TEST_F(ValleySheet, AClassSetsKeyAnswersEachStudentsProblems) {
    const RenderResult result =
        Run({"--worksheet", "5", "--seed", "11", "--students", "3", "--out", "@/class.pdf"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QString text = FlatText(Path(QStringLiteral("class.pdf")));
    std::set<teaching::VDirection> asked;
    for (int student = 1; student <= 3; ++student) {
        EXPECT_TRUE(text.contains(QStringLiteral("Student %1").arg(student)));
        const std::vector<ValleyProblem> problems =
            WorksheetValleyProblems(ValleyOptions(5, 11, 3), student);
        EXPECT_NE(problems, WorksheetValleyProblems(ValleyOptions(5, 11, 3), 0));
        for (std::size_t i = 0; i < problems.size(); ++i) {
            EXPECT_EQ(problems[i].Answer, teaching::DirectionOfCase(problems[i].Verdict.Case));
            asked.insert(problems[i].Answer);
            EXPECT_TRUE(
                text.contains(QStringLiteral("Student %1, problem %2 ").arg(student).arg(i + 1) +
                              ValleyKeyLines(problems[i]).join(QLatin1Char(' '))))
                << student << " " << i;
        }
    }
    EXPECT_GE(asked.size(), 4u);
}

TEST_F(ValleySheet, TheSameCommandGivesTheSameBytes) {
    for (const char* name : {"a", "b"}) {
        const QString sheet = QStringLiteral("@/%1.pdf").arg(QString::fromLatin1(name));
        const QString key = QStringLiteral("@/%1-key.pdf").arg(QString::fromLatin1(name));
        ASSERT_EQ(Run({"--worksheet", "3", "--seed", "8", "--students", "2", "--key", key, "--out",
                       sheet})
                      .exitCode,
                  0);
    }
    ASSERT_EQ(Run({"--worksheet", "3", "--seed", "9", "--out", "@/other.pdf"}).exitCode, 0);
    const QByteArray a = Bytes(Path(QStringLiteral("a.pdf")));
    ASSERT_FALSE(a.isEmpty());
    EXPECT_EQ(a, Bytes(Path(QStringLiteral("b.pdf"))));
    EXPECT_EQ(Bytes(Path(QStringLiteral("a-key.pdf"))), Bytes(Path(QStringLiteral("b-key.pdf"))));
    EXPECT_NE(a, Bytes(Path(QStringLiteral("other.pdf"))));
}

TEST_F(ValleySheet, AnUnknownKindNamesTheValleyKindAmongTheChoices) {
    const RenderResult result = RunProgram(
        QStringLiteral(KORVALEN_RENDER_PATH),
        {QStringLiteral("--worksheet"), QStringLiteral("2"), QStringLiteral("--kind"),
         QStringLiteral("valley"), QStringLiteral("--out"), Path(QStringLiteral("x.pdf"))});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.contains("valley-v")) << result.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("x.pdf"))));
}

}  // namespace
}  // namespace korvalen::testing
