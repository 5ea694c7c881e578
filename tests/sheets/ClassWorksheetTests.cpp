// Worksheets a teacher hands out: the answer key in a file of its own or left out, special
// cases, the scale bar and what a ruler finds, problems read from a map, and a class set
// whose sheets differ and whose key follows each student's sheet. Read back with pdftotext;
// every kind of sheet and key passes qpdf's check.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

#include "PdfChecks.h"
#include "sheets/TeachingTexts.h"
#include "sheets/Worksheet.h"
#include "support/RenderProcess.h"
#include "teaching/Explanation.h"
#include "teaching/Problems.h"

namespace korvalen::testing {
namespace {

using teaching::Problem;
using teaching::ProblemKind;

QString FlatPdfText(const QString& pdf) {
    return QString::fromUtf8(
               RunProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).out)
        .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class HandedOut : public ::testing::Test {
  protected:
    // Runs the renderer with the arguments, "@" standing for the work folder.
    RenderResult Run(QStringList arguments) {
        for (QString& argument : arguments) {
            argument.replace(QLatin1Char('@'), dir.path());
        }
        return RunProgram(QStringLiteral(KORVALEN_RENDER_PATH), arguments);
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
};

// The key's lines for one problem, in the order the key prints them.
QString KeyLines(const Problem& p) {
    return WorkedSolutionTexts(p, teaching::Explain(p.Settings)).mid(0, 3).join(QLatin1Char(' '));
}

TEST_F(HandedOut, KeyInAFileOfItsOwnOrLeftOut) {
    const RenderResult separate = Run({"--worksheet", "3", "--seed", "21", "--special", "--key",
                                       "@/key.pdf", "--out", "@/sheet.pdf"});
    ASSERT_EQ(separate.exitCode, 0) << separate.err.toStdString();
    WorksheetOptions options;
    options.Problems = 3;
    options.Seed = 21;
    options.SpecialCases = true;
    const std::vector<Problem> problems = WorksheetProblems(options, 0);
    const QString sheet = FlatPdfText(Path("sheet.pdf"));
    const QString key = FlatPdfText(Path("key.pdf"));
    EXPECT_FALSE(sheet.contains(QStringLiteral("Answer key")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("special cases")));
    EXPECT_EQ(sheet.count(QStringLiteral("diagram units")), 3);  // a scale bar on each
    EXPECT_TRUE(key.startsWith(QStringLiteral("Answer key"))) << key.toStdString();
    for (const Problem& p : problems) {
        EXPECT_TRUE(sheet.contains(ProblemText(p))) << ProblemText(p).toStdString();
        EXPECT_TRUE(key.contains(KeyLines(p))) << KeyLines(p).toStdString();
        // What a ruler finds: the measured width on the scale bar, and in millimetres at the
        // sheet's 171 pixels an inch.
        const double measured = teaching::Explain(p.Settings).MeasuredWidth;
        EXPECT_TRUE(key.contains(
            QStringLiteral("With a ruler on the printed diagram: %1 mm along the front edge, %2 "
                           "on the scale bar.")
                .arg(NumberText(measured * 7.0 / 1200.0 * 25.4), NumberText(measured))));
        for (const QString& special : SpecialCaseTexts(teaching::Explain(p.Settings))) {
            EXPECT_TRUE(key.contains(special)) << special.toStdString();
        }
    }
    // Special cases were asked for, and this seed has some.
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                            [](const Problem& p) { return !p.SpecialCases.empty(); }));

    // The same command gives both files again byte for byte.
    ASSERT_EQ(Run({"--worksheet", "3", "--seed", "21", "--special", "--key", "@/key2.pdf", "--out",
                   "@/sheet2.pdf"})
                  .exitCode,
              0);
    EXPECT_EQ(Bytes(Path("sheet.pdf")), Bytes(Path("sheet2.pdf")));
    EXPECT_EQ(Bytes(Path("key.pdf")), Bytes(Path("key2.pdf")));

    // Left out: the problems and nothing of the key.
    ASSERT_EQ(
        Run({"--worksheet", "3", "--seed", "21", "--special", "--no-key", "--out", "@/nokey.pdf"})
            .exitCode,
        0);
    const QString bare = FlatPdfText(Path("nokey.pdf"));
    EXPECT_FALSE(bare.contains(QStringLiteral("Answer key")));
    EXPECT_FALSE(bare.contains(QStringLiteral("Answer: ") + AnswerText(problems[0])));
    EXPECT_TRUE(bare.contains(ProblemText(problems[2])));
}

TEST_F(HandedOut, ClassSetGivesEachStudentOwnProblemsAndOneKeyInTheirOrder) {
    const RenderResult result =
        Run({"--worksheet", "2", "--seed", "7", "--students", "4", "--kind", "map-thickness",
             "--key", "@/key.pdf", "--out", "@/class.pdf"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    WorksheetOptions options;
    options.Problems = 2;
    options.Seed = 7;
    options.Students = 4;
    options.Find = ProblemKind::ThicknessFromMap;
    const QString sheets = FlatPdfText(Path("class.pdf"));
    const QString key = FlatPdfText(Path("key.pdf"));
    qsizetype sheetAt = 0;
    qsizetype keyAt = 0;
    std::vector<std::vector<Problem>> seen;
    for (int student = 1; student <= 4; ++student) {
        SCOPED_TRACE(student);
        const std::vector<Problem> problems = WorksheetProblems(options, student);
        for (const std::vector<Problem>& other : seen) {
            EXPECT_NE(problems, other);  // neighbours cannot copy
        }
        seen.push_back(problems);
        // Each sheet in turn: the student's number, then the student's own problems.
        sheetAt = sheets.indexOf(QStringLiteral("Student %1 ").arg(student), sheetAt);
        ASSERT_GE(sheetAt, 0);
        for (const Problem& p : problems) {
            EXPECT_EQ(p.Find, ProblemKind::ThicknessFromMap);
            sheetAt = sheets.indexOf(ProblemText(p), sheetAt);
            ASSERT_GE(sheetAt, 0) << ProblemText(p).toStdString();
        }
        // The key in the same order, each entry with the answer to that student's problem.
        for (std::size_t i = 0; i < problems.size(); ++i) {
            keyAt = key.indexOf(QStringLiteral("Student %1, problem %2 ").arg(student).arg(i + 1),
                                keyAt);
            ASSERT_GE(keyAt, 0);
            keyAt = key.indexOf(KeyLines(problems[i]), keyAt);
            ASSERT_GE(keyAt, 0) << KeyLines(problems[i]).toStdString();
        }
    }
    EXPECT_FALSE(sheets.contains(QStringLiteral("Student 5 ")));
    EXPECT_FALSE(sheets.contains(QStringLiteral("Answer key")));
}

QString Squeezed(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

class TurnedKindSets : public HandedOut, public ::testing::WithParamInterface<ProblemKind> {};

// A class set of a kind on a turned strike: each student's own problems of the kind, and a key
// with their worked answers in order, under the tolerance of what the kind asks for; a ruler's
// reading only where a length is asked for.
TEST_P(TurnedKindSets, GiveEachStudentTheKindAndAKeyOfItsAnswers) {
    const ProblemKind kind = GetParam();
    WorksheetOptions options;
    options.Problems = 2;
    options.Seed = 31;
    options.Students = 2;
    options.Find = kind;
    const RenderResult result = Run({"--worksheet", "2", "--seed", "31", "--students", "2",
                                     "--kind", QString::fromUtf8(teaching::FindKey(kind)), "--key",
                                     "@/key.pdf", "--out", "@/class.pdf"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QString sheets = FlatPdfText(Path("class.pdf"));
    const QString key = FlatPdfText(Path("key.pdf"));
    EXPECT_TRUE(sheets.contains(WorksheetSettingsText(options))) << sheets.toStdString();
    EXPECT_TRUE(sheets.contains(QStringLiteral("Strike, dip and thickness")));
    EXPECT_FALSE(sheets.contains(QStringLiteral("Outcrop width and true thickness")));
    EXPECT_TRUE(key.contains(ToleranceText(kind)));
    EXPECT_EQ(key.contains(QStringLiteral("With a ruler")), !teaching::AsksAngle(kind));
    qsizetype keyAt = 0;
    for (int student = 1; student <= 2; ++student) {
        for (const Problem& p : WorksheetProblems(options, student)) {
            SCOPED_TRACE(ProblemText(p).toStdString());
            EXPECT_EQ(p.Find, kind);
            EXPECT_TRUE(p.Settings.DipAzimuth.has_value());
            // Without spaces: a line may break after the slash of "strike/dip".
            EXPECT_TRUE(Squeezed(sheets).contains(Squeezed(ProblemText(p))));
            keyAt = key.indexOf(KeyLines(p), keyAt);
            ASSERT_GE(keyAt, 0) << KeyLines(p).toStdString();
            EXPECT_TRUE(key.contains(QStringLiteral("Answer: ") + AnswerText(p)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TurnedKindSets,
                         ::testing::Values(ProblemKind::ApparentDip, ProblemKind::TrueDip,
                                           ProblemKind::ObliqueThickness),
                         [](const auto& param_info) {
                             // The kind's key as a test's name: "apparent_dip".
                             std::string name(teaching::FindKey(param_info.param));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// With a map beside each diagram the sheet holds each problem's map, square and with a palette,
// after its figure; the key holds neither. Both problems read from a map have it.
class MapBeside : public HandedOut, public ::testing::WithParamInterface<const char*> {};

TEST_P(MapBeside, PutsAMapBesideEachDiagram) {
    const RenderResult result = Run({"--worksheet", "3", "--kind", GetParam(), "--with-map",
                                     "--key", "@/key.pdf", "--out", "@/sheet.pdf"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(PassesQpdfCheck(Path("sheet.pdf")));
    const std::vector<ListedImage> images = ListedImages(Path("sheet.pdf"));
    ASSERT_EQ(images.size(), 6u);
    int maps = 0;
    for (const ListedImage& image : images) {
        EXPECT_EQ(image.colour, QStringLiteral("index"));
        if (image.width == image.height) {
            ++maps;
            EXPECT_GT(image.width, 100);
        } else {
            EXPECT_EQ(image.width, 800);
        }
    }
    EXPECT_EQ(maps, 3);
    EXPECT_TRUE(ListedImages(Path("key.pdf")).empty());
}

INSTANTIATE_TEST_SUITE_P(MapKinds, MapBeside, ::testing::Values("map-width", "map-thickness"),
                         [](const auto& param_info) {
                             std::string name(param_info.param);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

struct SoundCase {
    const char* name;
    QStringList choices;  // besides --out @/sheet.pdf
    int figures;          // in the sheets' PDF
    bool keyOfItsOwn;     // the choices write @/key.pdf
};

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.name;
}

class SoundPdf : public HandedOut, public ::testing::WithParamInterface<SoundCase> {};

// Every sheet and key is a sound PDF whose figures are all there, each 800 x 640 with a
// palette, and no stand-in left.
TEST_P(SoundPdf, PassesQpdfCheckWithEveryFigureInPlace) {
    const SoundCase& c = GetParam();
    const RenderResult result = Run(QStringList(c.choices) << "--out"
                                                           << "@/sheet.pdf");
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(PassesQpdfCheck(Path("sheet.pdf")));
    const std::vector<ListedImage> images = ListedImages(Path("sheet.pdf"));
    EXPECT_EQ(images.size(), static_cast<std::size_t>(c.figures));
    for (const ListedImage& image : images) {
        EXPECT_EQ(image.width, 800);
        EXPECT_EQ(image.height, 640);
        EXPECT_EQ(image.colour, QStringLiteral("index"));
    }
    EXPECT_EQ(QFile::exists(Path("key.pdf")), c.keyOfItsOwn);
    if (c.keyOfItsOwn) {
        EXPECT_TRUE(PassesQpdfCheck(Path("key.pdf")));
        EXPECT_TRUE(ListedImages(Path("key.pdf")).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SoundPdf,
    ::testing::Values(
        SoundCase{"SingleWithTheKeyAfter", {"--worksheet", "3"}, 3, false},
        SoundCase{
            "KeyOfItsOwn", {"--worksheet", "3", "--seed", "5", "--key", "@/key.pdf"}, 3, true},
        SoundCase{"NoKey", {"--worksheet", "2", "--no-key"}, 2, false},
        SoundCase{"Special", {"--worksheet", "4", "--seed", "21", "--special"}, 4, false},
        SoundCase{"Thickness", {"--worksheet", "2", "--kind", "thickness"}, 2, false},
        SoundCase{
            "Width", {"--worksheet", "2", "--kind", "width", "--difficulty", "opposite"}, 2, false},
        SoundCase{
            "MapThickness", {"--worksheet", "2", "--kind", "map-thickness", "--special"}, 2, false},
        SoundCase{
            "MapWidth", {"--worksheet", "3", "--kind", "map-width", "--key", "@/key.pdf"}, 3, true},
        SoundCase{
            "Mixed", {"--worksheet", "5", "--kind", "mixed", "--difficulty", "level"}, 5, false},
        SoundCase{"ClassSetKeyAfter", {"--worksheet", "1", "--students", "3"}, 3, false},
        SoundCase{"ClassSetKeyOfItsOwn",
                  {"--worksheet", "2", "--students", "4", "--special", "--key", "@/key.pdf"},
                  8,
                  true},
        SoundCase{"ClassSetNoKey", {"--worksheet", "2", "--students", "2", "--no-key"}, 4, false},
        SoundCase{"ApparentDip",
                  {"--worksheet", "2", "--kind", "apparent-dip", "--key", "@/key.pdf"},
                  2,
                  true},
        SoundCase{"TrueDip", {"--worksheet", "3", "--kind", "true-dip", "--special"}, 3, false},
        SoundCase{"ObliqueThicknessClassSet",
                  {"--worksheet", "1", "--students", "2", "--kind", "oblique-thickness"},
                  2,
                  false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace korvalen::testing
