// Worksheets: korvalen-render --worksheet writes a PDF whose questions, figures and answer key
// come from the teaching core and the practice drawing. Read back with poppler's pdfinfo,
// pdftotext and pdfimages.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <optional>

#include "sheets/ProblemFigure.h"
#include "sheets/TeachingTexts.h"
#include "sheets/Worksheet.h"
#include "support/FakeControls.h"
#include "support/RenderProcess.h"
#include "support/SheetReading.h"
#include "teaching/Explanation.h"
#include "teaching/Problems.h"
#include "teaching/Relations.h"

namespace korvalen::testing {
namespace {

using teaching::Difficulty;
using teaching::Problem;
using teaching::ProblemKind;

QProcessEnvironment WithLocale(const QString& locale) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    return environment;
}

RenderResult RenderIn(const QString& locale, const QStringList& arguments) {
    return RunProgram(QStringLiteral(KORVALEN_RENDER_PATH), arguments, {}, WithLocale(locale));
}

// The sine of the answer key's relation with its numbers: "sin(53° − 6°)", "|sin(20° −
// 30°)|", "sin(54° + 23°)" or "sin 60°"; the angle it takes the sine of and its magnitude.
std::optional<std::int32_t> SineAngle(const QString& sine) {
    static const QRegularExpression twoAngles(QString::fromUtf8("sin\\((\\d+)° ([−+]) (\\d+)°\\)"));
    static const QRegularExpression oneAngle(QString::fromUtf8("^sin (\\d+)°$"));
    if (const auto m = twoAngles.match(sine); m.hasMatch()) {
        const int dip = m.captured(1).toInt();
        const int slope = m.captured(3).toInt();
        return m.captured(2) == QStringLiteral("+") ? dip + slope : std::abs(dip - slope);
    }
    if (const auto m = oneAngle.match(sine); m.hasMatch()) {
        return m.captured(1).toInt();
    }
    return std::nullopt;
}

struct SheetCase {
    const char* name;
    QStringList choices;  // besides --worksheet and --out
    WorksheetOptions options;
    int pages;
};

void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << c.name;
}

class WorksheetFromRenderer : public ::testing::TestWithParam<SheetCase> {};

TEST_P(WorksheetFromRenderer, HoldsTheQuestionsAndAKeyThatAgreesWithTheRelation) {
    const SheetCase& c = GetParam();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    const RenderResult result =
        RenderIn(QStringLiteral("C"),
                 QStringList{QStringLiteral("--worksheet"), QString::number(c.options.Problems)}
                     << c.choices << QStringLiteral("--out") << pdf);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());

    const QString info = Poppler("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(c.pages))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();

    const QString text = FlatText(pdf);
    EXPECT_TRUE(text.contains(WorksheetSettingsText(c.options))) << text.toStdString();
    const std::vector<Problem> problems = SheetProblems(c.options);
    for (const Problem& p : problems) {
        EXPECT_TRUE(text.contains(ProblemText(p))) << ProblemText(p).toStdString();
    }

    // The key, problem by problem: the relation's numbers, recomputed through the core.
    const qsizetype keyStart = text.indexOf(QStringLiteral("Answer key"));
    ASSERT_GE(keyStart, 0);
    const QString key = text.mid(keyStart);
    static const QRegularExpression entry(QString::fromUtf8(
        "Problem (\\d+) [^:]*: t = w · \\|?sin[^=]*? ([tw]) = [wt] [·/] (\\|?sin[^=]*?) = "
        "([\\d.]+) [·/] (\\|?sin[^=]*?) = ([\\d.]+) Answer: [tw] = ([\\d.]+) Measured on the "
        "diagram: ([\\d.]+)"));
    int entries = 0;
    for (auto it = entry.globalMatch(key); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int number = m.captured(1).toInt();
        ASSERT_GE(number, 1);
        ASSERT_LE(number, static_cast<int>(problems.size()));
        const Problem& p = problems[static_cast<std::size_t>(number - 1)];
        SCOPED_TRACE(m.captured(0).toStdString());
        EXPECT_EQ(number, ++entries);
        const bool widthAsked = m.captured(2) == QStringLiteral("w");
        EXPECT_EQ(widthAsked, p.Find == ProblemKind::OutcropWidth);
        const auto angle = SineAngle(m.captured(5).remove(QLatin1Char('|')));
        ASSERT_TRUE(angle.has_value()) << m.captured(5).toStdString();
        EXPECT_EQ(*angle, teaching::RelationAngle(p.Settings));
        const double given = m.captured(4).toDouble();
        const double sine = std::fabs(static_cast<double>(teaching::SinDegrees(*angle)));
        const double recomputed = widthAsked ? given / sine : given * sine;
        EXPECT_NEAR(m.captured(6).toDouble(), recomputed, 0.005);
        EXPECT_EQ(m.captured(7), m.captured(6));
        EXPECT_NEAR(given, widthAsked ? p.Settings.Thickness : p.Given, 0.005);
        EXPECT_EQ(m.captured(8), NumberText(teaching::Explain(p.Settings).MeasuredWidth));
    }
    EXPECT_EQ(entries, c.options.Problems);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, WorksheetFromRenderer,
    ::testing::Values(
        SheetCase{"MixedWithTheDefaults", {}, Sheet(5, 1, std::nullopt, Difficulty::Mixed), 4},
        SheetCase{"ThicknessSameDirection",
                  {"--seed", "11", "--kind", "thickness", "--difficulty", "same"},
                  Sheet(4, 11, ProblemKind::TrueThickness, Difficulty::SameDirection),
                  3},
        SheetCase{"WidthOppositeDirections",
                  {"--seed", "4000000000", "--kind", "width", "--difficulty", "opposite"},
                  Sheet(3, 4000000000u, ProblemKind::OutcropWidth, Difficulty::OppositeDirections),
                  3},
        SheetCase{"MixedLevelGround",
                  {"--difficulty", "level", "--seed", "12"},
                  Sheet(12, 12, std::nullopt, Difficulty::LevelGround),
                  8}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(WorksheetFromRenderer, TheSameCommandGivesTheSameSheetAnotherSeedOtherProblems) {
    QTemporaryDir dir;
    const auto write = [&dir](const char* name, const char* seed) {
        const QString pdf = dir.filePath(QString::fromLatin1(name));
        const RenderResult result =
            RenderIn(QStringLiteral("C"),
                     {QStringLiteral("--worksheet"), QStringLiteral("4"), QStringLiteral("--seed"),
                      QString::fromLatin1(seed), QStringLiteral("--out"), pdf});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        return pdf;
    };
    const QString first = write("first.pdf", "5");
    const QString again = write("again.pdf", "5");
    const QString other = write("other.pdf", "6");
    EXPECT_EQ(FlatText(first), FlatText(again));
    // Byte for byte: no time of writing in the file.
    const auto bytes = [](const QString& pdf) {
        QFile file(pdf);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    EXPECT_EQ(bytes(first), bytes(again));
    EXPECT_FALSE(bytes(first).contains("/CreationDate"));
    const std::vector<Problem> five = SheetProblems(Sheet(4, 5, std::nullopt, Difficulty::Mixed));
    const std::vector<Problem> six = SheetProblems(Sheet(4, 6, std::nullopt, Difficulty::Mixed));
    ASSERT_NE(five, six);
    EXPECT_TRUE(FlatText(other).contains(ProblemText(six[0])));
    EXPECT_FALSE(FlatText(other).contains(ProblemText(five[0])));
}

// The colours of an image.
int ColourCount(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            colours.insert(row[x]);
        }
    }
    return static_cast<int>(colours.size());
}

// The figures are the drawings practice shows, every pixel kept: no smoothing, no lossy
// compression; each goes in with a palette of its colours, at 4 bits a pixel where it has at
// most 16 of them.
TEST(WorksheetFromRenderer, FiguresAreThePracticeDrawingsPixelForPixel) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(RenderIn(QStringLiteral("C"), {QStringLiteral("--worksheet"), QStringLiteral("3"),
                                             QStringLiteral("--seed"), QStringLiteral("9"),
                                             QStringLiteral("--out"), pdf})
                  .exitCode,
              0);
    Poppler("pdfimages", {QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("figure"))});
    // The sheet says how they are placed: 800 pixels across at 171 pixels an inch, no
    // interpolation.
    const QString list = Poppler("pdfimages", {QStringLiteral("-list"), pdf});
    static const QRegularExpression row(
        QStringLiteral("800\\s+640\\s+index\\s+1\\s+(\\d+)\\s+image\\s+no\\s.*171\\s+171\\s"));
    std::vector<int> bits;
    for (auto it = row.globalMatch(list); it.hasNext();) {
        bits.push_back(it.next().captured(1).toInt());
    }
    const std::vector<Problem> problems =
        SheetProblems(Sheet(3, 9, std::nullopt, Difficulty::Mixed));
    ASSERT_EQ(bits.size(), problems.size()) << list.toStdString();
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const QImage embedded(
            dir.filePath(QStringLiteral("figure-%1.png").arg(i, 3, 10, QChar('0'))));
        ASSERT_FALSE(embedded.isNull()) << i;
        const QImage drawn = DrawProblemFigure(problems[i]);
        ASSERT_EQ(embedded.size(), drawn.size());
        EXPECT_EQ(DifferingPixels(embedded.convertToFormat(QImage::Format_RGB32),
                                  drawn.convertToFormat(QImage::Format_RGB32)),
                  0)
            << i;
        const int colours = ColourCount(drawn);
        ASSERT_LE(colours, 256) << i;
        EXPECT_EQ(bits[i], colours <= 16 ? 4 : 8) << i << ": " << colours << " colours";
    }
}

struct PageCase {
    const char* name;
    const char* locale;
    const char* size;
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class WorksheetPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(WorksheetPage, FollowsTheLocalesPaper) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(
        RenderIn(QString::fromLatin1(GetParam().locale),
                 {QStringLiteral("--worksheet"), QStringLiteral("1"), QStringLiteral("--out"), pdf})
            .exitCode,
        0);
    EXPECT_TRUE(Poppler("pdfinfo", {pdf}).contains(QString::fromLatin1(GetParam().size)));
}

INSTANTIATE_TEST_SUITE_P(Locales, WorksheetPage,
                         ::testing::Values(PageCase{"UnitedStates", "en_US.UTF-8", "(letter)"},
                                           PageCase{"Germany", "de_DE.UTF-8", "(A4)"},
                                           PageCase{"Plain", "C", "(A4)"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace korvalen::testing
