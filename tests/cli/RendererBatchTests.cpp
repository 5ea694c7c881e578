// korvalen-render --batch: many figures in one start, each as its own run would draw it;
// --help and --version of both programs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <string_view>

#include "support/RenderProcess.h"

namespace korvalen::testing {
namespace {

using namespace std::string_view_literals;

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "@" in a batch text or an argument stands for the test's folder.
QString InFolder(std::string_view text, const QTemporaryDir& dir) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .replace(QStringLiteral("@"), dir.path());
}

TEST(RendererBatch, FiguresFromStandardInputEqualSeparateRunsByteForByte) {
    QTemporaryDir dir;
    const QString batch = InFolder(
        "# figures for worksheet 3\n"
        "--slope 20 --dip 45 --press 215,300 --out \"@/first figure.png\" --json\n"
        "\n"
        "--size 300x200 --dip 30 --dip-dir L --steps dip:60,slope:10 --out '@/second.bmp'\n"
        "  --outcrop-width 117.05 --slope 5 --slope-dir L --out @/third.png --json  # a note\n",
        dir);
    const RenderResult result =
        Render({QStringLiteral("--batch"), QStringLiteral("-")}, batch.toUtf8());
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
    const QList<QByteArray> states = result.out.trimmed().split('\n');
    ASSERT_EQ(states.size(), 2) << result.out.toStdString();

    struct Separate {
        QStringList arguments;
        const char* batchFile;
        const char* separateFile;
        int line;  // the batch line, for those that print their state
    };
    const QList<Separate> runs = {
        {{"--slope", "20", "--dip", "45", "--press", "215,300", "--json"},
         "first figure.png",
         "first.png",
         2},
        {{"--size", "300x200", "--dip", "30", "--dip-dir", "L", "--steps", "dip:60,slope:10"},
         "second.bmp",
         "second-alone.bmp",
         0},
        {{"--outcrop-width", "117.05", "--slope", "5", "--slope-dir", "L", "--json"},
         "third.png",
         "third-alone.png",
         5},
    };
    int state = 0;
    for (const Separate& run : runs) {
        const QString alone = dir.filePath(QString::fromUtf8(run.separateFile));
        const RenderResult single = Render(run.arguments + QStringList{"--out", alone});
        ASSERT_EQ(single.exitCode, 0) << single.err.toStdString();
        const QByteArray figure = ReadAll(dir.filePath(QString::fromUtf8(run.batchFile)));
        EXPECT_FALSE(figure.isEmpty()) << run.batchFile;
        EXPECT_EQ(figure, ReadAll(alone)) << run.batchFile;
        if (run.line != 0) {
            // The same state, with the batch line it answers to in front.
            const QByteArray expected =
                "{\"line\": " + QByteArray::number(run.line) + ", " + single.out.trimmed().mid(1);
            EXPECT_EQ(states[state++], expected);
        }
    }
}

// One line of a long batch and its file; a line with --json also prints its state.
struct VariedLine {
    const char* name;
    const char* settings;
    const char* file;
};

TEST(RendererBatch, ManyVariedFiguresEqualSeparateRunsByteForByte) {
    // Figures follow one another with every kind of setting, so that nothing one figure leaves
    // behind can reach the next, and files are still being written as later lines are drawn.
    const QList<VariedLine> lines = {
        {"LeftSlopeSteepDip", "--slope 35 --slope-dir L --dip 80 --json", "a.png"},
        {"BothLeftThick", "--slope 12 --slope-dir L --dip 40 --dip-dir L --thickness 90", "b.png"},
        {"TypedOutcropWidth", "--outcrop-width 60.5 --slope 10 --dip 25 --json", "c.png"},
        {"StepsBackAndForth", "--steps slope:30,dip:70,slope:5,dip:20 --json", "d.png"},
        {"PressOnTheBed", "--slope 20 --dip 45 --press 215,300", "e.png"},
        {"SmallDrawing", "--size 200x150 --dip 60 --dip-dir L", "f.png"},
        {"LargeDrawingThinBed",
         "--size 1024x768 --slope 45 --slope-dir L --thickness 5 --press 300,400 --json", "g.png"},
        {"FlatGroundUprightBed", "--slope 0 --dip 90 --thickness 150", "h.bmp"},
        {"SameFileFirst", "--slope 50 --dip 30 --json", "same.png"},
        {"SameFileAgain", "--slope 3 --dip 88 --dip-dir L --json", "same.png"},
        {"AfterTheSameFile", "--size 640x480 --steps dip:10 --press 100,100", "i.png"},
    };
    QTemporaryDir dir;
    QByteArray batch;
    for (const VariedLine& line : lines) {
        batch += QByteArray(line.settings) + " --out '" + dir.filePath(line.file).toUtf8() + "'\n";
    }
    const RenderResult result = Render({QStringLiteral("--batch"), QStringLiteral("-")}, batch);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
    const QList<QByteArray> states = result.out.trimmed().split('\n');

    qsizetype state = 0;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const VariedLine& line = lines[index];
        SCOPED_TRACE(line.name);
        const QString alone = dir.filePath(QStringLiteral("alone-") + line.file);
        QStringList arguments = QString::fromUtf8(line.settings).split(QLatin1Char(' '));
        const RenderResult single = Render(arguments + QStringList{"--out", alone});
        ASSERT_EQ(single.exitCode, 0) << single.err.toStdString();
        const bool overwritten = std::any_of(
            lines.begin() + index + 1, lines.end(),
            [&line](const VariedLine& later) { return QByteArray(later.file) == line.file; });
        if (!overwritten) {  // the last line to write a file decides what it holds
            const QByteArray figure = ReadAll(dir.filePath(QString::fromUtf8(line.file)));
            EXPECT_FALSE(figure.isEmpty());
            EXPECT_EQ(figure, ReadAll(alone));
        }
        if (arguments.contains(QStringLiteral("--json"))) {
            ASSERT_LT(state, states.size()) << result.out.toStdString();
            EXPECT_EQ(states[state++], "{\"line\": " + QByteArray::number(index + 1) + ", " +
                                           single.out.trimmed().mid(1));
        }
    }
    EXPECT_EQ(state, states.size()) << result.out.toStdString();
}

TEST(RendererBatch, ALinkToAFileOfAnEarlierLineEndsWithTheLaterFigure) {
    // Two names of one file: the later line's figure must be what the file holds at the end,
    // and the link stays a link.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.png"));
    const QString link = dir.filePath(QStringLiteral("alias.png"));
    ASSERT_TRUE(QFile::link(file, link));
    const QByteArray batch = "--slope 7 --out '" + file.toUtf8() + "'\n" +
                             "--slope 66 --dip 80 --out '" + link.toUtf8() + "'\n";
    const RenderResult result = Render({QStringLiteral("--batch"), QStringLiteral("-")}, batch);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QString alone = dir.filePath(QStringLiteral("alone.png"));
    ASSERT_EQ(Render({"--slope", "66", "--dip", "80", "--out", alone}).exitCode, 0);
    EXPECT_EQ(ReadAll(file), ReadAll(alone));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// A long batch of every kind of line: each bad line reported with its number, in order, the
// good ones printing their objects in the order of their lines, whether they write a file,
// only print, or both.
TEST(RendererBatch, TwoThousandLinesReportEveryBadLineAndPrintInOrder) {
    QTemporaryDir dir;
    QByteArray batch;
    QStringList reports;
    QList<int> printing;
    for (int line = 1; line <= 2000; ++line) {
        const QByteArray dip = QByteArray::number(line % 91);
        switch (line % 10) {
            case 0:
                batch += "--size 20x16 --slope 91 --json\n";
                reports << QStringLiteral(
                               "korvalen-render: line %1: --slope must be a whole "
                               "number of degrees from 0 to 90, not '91'")
                               .arg(line);
                break;
            case 3:
                batch += "# a comment\n";
                break;
            case 5:
                // Four names written again and again: each must receive its lines in order.
                batch += "--size 20x16 --dip " + dip + " --out '" + dir.path().toUtf8() + "/f" +
                         QByteArray::number(line % 4) + ".bmp' --json\n";
                printing << line;
                break;
            case 7:
                batch += "--size 20x16 --explain --slope " + QByteArray::number(line % 60) + "\n";
                printing << line;
                break;
            case 9:
                batch += "--size 20x16 --tilt 3\n";
                reports << QStringLiteral("korvalen-render: line %1: unknown option '--tilt'")
                               .arg(line);
                break;
            default:
                batch += "--size 20x16 --json --dip " + dip + "\n";
                printing << line;
        }
    }
    // Up to nine minutes: the sanitizers make each figure several times slower.
    const RenderResult result =
        RunProgram(QStringLiteral(KORVALEN_RENDER_PATH), {"--batch", "-"}, batch,
                   QProcessEnvironment::systemEnvironment(), 9 * 60 * 1000);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(QString::fromUtf8(result.err).split(QLatin1Char('\n'), Qt::SkipEmptyParts), reports);
    QList<int> printed;
    for (const QByteArray& object : result.out.split('\n')) {
        if (!object.isEmpty()) {
            printed << QJsonDocument::fromJson(object).object()[QStringLiteral("line")].toInt();
        }
    }
    EXPECT_EQ(printed, printing);
}

struct BadLine {
    const char* name;
    std::string_view line;  // may hold a NUL byte
    const char* reason;
};

void PrintTo(const BadLine& c, std::ostream* out) {
    *out << c.name;
}

class RendererBatchBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(RendererBatchBadLine, FailsOnlyThatLineWithItsNumber) {
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("list"));
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(InFolder("--slope 10 --out @/one.png --json\n", dir).toUtf8());
        file.write(InFolder(GetParam().line, dir).toUtf8() + '\n');
        file.write(InFolder("--dip 70 --out @/three.bmp --json\n", dir).toUtf8());
    }
    const RenderResult result = Render({QStringLiteral("--batch"), list});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(QString::fromUtf8(result.err), QStringLiteral("korvalen-render: line 2: ") +
                                                 InFolder(GetParam().reason, dir) +
                                                 QLatin1Char('\n'));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("list"), QStringLiteral("one.png"),
                           QStringLiteral("three.bmp")}));
    const QList<QByteArray> states = result.out.trimmed().split('\n');
    ASSERT_EQ(states.size(), 2) << result.out.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(states[0]).object()[QStringLiteral("line")].toInt(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(states[1]).object()[QStringLiteral("line")].toInt(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, RendererBatchBadLine,
    ::testing::Values(BadLine{"SlopeAbove90", "--slope 91 --out @/bad.png",
                              "--slope must be a whole number of degrees from 0 to 90, not '91'"},
                      BadLine{
                          "UnwritableFile", "--json --out @/missing/bad.png",
                          "Cannot create file \"@/missing/bad.png\". No such file or directory"},
                      BadLine{"QuoteLeftOpen", "--out \"@/bad.png", "a \" quote is not closed"},
                      BadLine{"NothingToDo", "--slope 3",
                              "nothing to do: add --out FILE, --json or --explain to the line"},
                      BadLine{"HelpOnALine", "--help --out @/bad.png",
                              "--help is not allowed on a line of a batch"},
                      // The system would read the name only up to the NUL: "@/figure".
                      BadLine{"NulInThePath", "--json --out @/figure\0.png"sv,
                              "--out names a path holding a NUL byte, which no file name can "
                              "hold: '@/figure\\x00.png'"},
                      BadLine{"SizeOfNothing", "--size 0x0 --out @/z.bmp --json",
                              "--size must be WxH with both from 1 to 16384, not '0x0'"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

struct InfoCall {
    const char* name;
    const char* program;
    const char* argument;
    QList<QByteArray> lines;  // lines the output must hold
};

void PrintTo(const InfoCall& c, std::ostream* out) {
    *out << c.name;
}

class ProgramInfo : public ::testing::TestWithParam<InfoCall> {};

TEST_P(ProgramInfo, PrintsAndExitsWithoutAWindow) {
    // A platform that does not exist: reaching the toolkit's start-up would end the program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    const RenderResult result =
        RunProgram(QString::fromUtf8(GetParam().program), {QString::fromUtf8(GetParam().argument)},
                   {}, environment);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
    const QList<QByteArray> lines = result.out.split('\n');
    for (const QByteArray& expected : GetParam().lines) {
        EXPECT_TRUE(
            std::any_of(lines.begin(), lines.end(),
                        [&expected](const QByteArray& line) { return line.startsWith(expected); }))
            << "no line starts with '" << expected.toStdString() << "' in\n"
            << result.out.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    HelpAndVersion, ProgramInfo,
    ::testing::Values(
        InfoCall{"RendererVersion",
                 KORVALEN_RENDER_PATH,
                 "--version",
                 {"korvalen-render " KORVALEN_VERSION_TEXT}},
        InfoCall{"ProgramVersion", KORVALEN_PATH, "--version", {"korvalen " KORVALEN_VERSION_TEXT}},
        InfoCall{"RendererHelp",
                 KORVALEN_RENDER_PATH,
                 "--help",
                 {"Usage: korvalen-render", "  --size WxH ", "  --slope N ", "  --slope-dir L|R ",
                  "  --dip N ", "  --dip-dir L|R|N ", "  --thickness N ", "  --outcrop-width X ",
                  "  --steps LIST ", "  --press X,Y ", "  --out FILE ", "  --json ",
                  "  --worksheet N ", "  --seed S ", "  --kind K ", "  --difficulty D ",
                  "  --batch FILE ", "  --help ", "  --version "}},
        InfoCall{"ProgramHelp", KORVALEN_PATH, "--help", {"Usage: korvalen", "  --version "}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace korvalen::testing
