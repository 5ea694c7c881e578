#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTemporaryDir>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/RenderProcess.h"

namespace {

using korvalen::testing::Render;
using korvalen::testing::RenderResult;

QJsonArray Point(int x, int y) {
    return QJsonArray{x, y};
}

TEST(Renderer, DefaultsGiveTheStartUpDiagram) {
    const RenderResult result = Render({QStringLiteral("--json")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject state = QJsonDocument::fromJson(result.out).object();
    EXPECT_EQ(state[QStringLiteral("FrontTopLeft")].toArray(), Point(50, 180));
    EXPECT_EQ(state[QStringLiteral("BedTop")].toArray()[2].toArray(), Point(371, 80));
    EXPECT_EQ(state[QStringLiteral("OutcropWidth")].toDouble(), 50.0);
    EXPECT_EQ(state[QStringLiteral("TrueThickness")].toInt(), 50);
    EXPECT_EQ(state[QStringLiteral("DipDirection")].toString(), QStringLiteral("R"));
    EXPECT_EQ(state[QStringLiteral("SetTarget")].toInt(), 1);
    const QJsonObject texts = state[QStringLiteral("texts")].toObject();
    EXPECT_EQ(texts[QStringLiteral("Label2")].toString(),
              QStringLiteral("Width of Outcrop : 50.00"));
    EXPECT_EQ(texts[QStringLiteral("RadioGroup1")].toString(), QStringLiteral("Set Dip Direction"));
    EXPECT_EQ(texts[QStringLiteral("StatusPanel1")].toString(),
              QStringLiteral("Dip of bed - 90") + QChar(0x00B0));
}

TEST(Renderer, SettingsStepsAndPressAreApplied) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("figure.png"));
    const RenderResult result =
        Render({QStringLiteral("--slope"), QStringLiteral("20"), QStringLiteral("--dip"),
                QStringLiteral("45"), QStringLiteral("--steps"), QStringLiteral("dip:60,slope:0"),
                QStringLiteral("--press"), QStringLiteral("215,300"), QStringLiteral("--out"), png,
                QStringLiteral("--json")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject state = QJsonDocument::fromJson(result.out).object();
    EXPECT_EQ(state[QStringLiteral("SlopeAngle")].toInt(), 0);
    EXPECT_EQ(state[QStringLiteral("DipAngle")].toInt(), 60);
    EXPECT_EQ(state[QStringLiteral("SetTarget")].toInt(), 0);
    const QJsonObject texts = state[QStringLiteral("texts")].toObject();
    EXPECT_EQ(texts[QStringLiteral("StatusPanel2")].toString(), QStringLiteral("49.7393204617835"));
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(800, 640));
}

// Ground falling west by 27 degrees or more is seen from the west: the figure is the mirror
// image of the mirrored setting's (the frame around the drawing aside), the JSON says so, and a
// press on the bed as it is shown labels it.
TEST(Renderer, GroundFallingWestSteeplyIsSeenFromTheWest) {
    QTemporaryDir dir;
    const QString west = dir.filePath(QStringLiteral("west.png"));
    const QString east = dir.filePath(QStringLiteral("east.png"));
    const RenderResult shown =
        Render({QStringLiteral("--slope"), QStringLiteral("35"), QStringLiteral("--slope-dir"),
                QStringLiteral("L"), QStringLiteral("--dip"), QStringLiteral("60"),
                QStringLiteral("--dip-dir"), QStringLiteral("R"), QStringLiteral("--out"), west,
                QStringLiteral("--json")});
    ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
    const QJsonObject state = QJsonDocument::fromJson(shown.out).object();
    EXPECT_EQ(state[QStringLiteral("SeenFrom")].toString(), QStringLiteral("west"));
    ASSERT_EQ(Render({QStringLiteral("--slope"), QStringLiteral("35"), QStringLiteral("--dip"),
                      QStringLiteral("60"), QStringLiteral("--dip-dir"), QStringLiteral("L"),
                      QStringLiteral("--out"), east})
                  .exitCode,
              0);
    const QImage w(west);
    const QImage e(east);
    ASSERT_EQ(w.size(), e.size());
    int differing = 0;
    for (int y = 1; y < w.height() - 2; ++y) {
        for (int x = 2; x < w.width() - 2; ++x) {
            differing += w.pixel(x, y) != e.pixel(w.width() - 1 - x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);

    // The middle of the outcrop, as the construction has it, shown in the mirror.
    const QJsonArray top = state[QStringLiteral("BedTop")].toArray();
    const int x = (top[0].toArray()[0].toInt() + top[2].toArray()[0].toInt()) / 2;
    const int y = (top[0].toArray()[1].toInt() + top[2].toArray()[1].toInt()) / 2;
    const QString press =
        QString::number(w.width() - 1 - x) + QLatin1Char(',') + QString::number(y);
    const RenderResult labelled =
        Render({QStringLiteral("--slope"), QStringLiteral("35"), QStringLiteral("--slope-dir"),
                QStringLiteral("L"), QStringLiteral("--dip"), QStringLiteral("60"),
                QStringLiteral("--press"), press, QStringLiteral("--json")});
    ASSERT_EQ(labelled.exitCode, 0);
    EXPECT_TRUE(labelled.err.isEmpty()) << labelled.err.toStdString();
    const QJsonObject texts =
        QJsonDocument::fromJson(labelled.out).object()[QStringLiteral("texts")].toObject();
    EXPECT_NEAR(texts[QStringLiteral("StatusPanel2")].toString().toDouble(), 50.0, 1.0);
}

// A press off the bed labels nothing: the figure is still written, and one line says so.
TEST(Renderer, PressOffTheBedSaysNothingWasLabelled) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("figure.png"));
    const RenderResult missed =
        Render({QStringLiteral("--press"), QStringLiteral("5,5"), QStringLiteral("--out"), png});
    EXPECT_EQ(missed.exitCode, 0);
    EXPECT_EQ(missed.err, QByteArray("korvalen-render: nothing labelled: 5,5 is not on the bed\n"));
    EXPECT_EQ(QImage(png).size(), QSize(800, 640));
    const RenderResult hit = Render(
        {QStringLiteral("--press"), QStringLiteral("150,400"), QStringLiteral("--out"), png});
    EXPECT_EQ(hit.exitCode, 0);
    EXPECT_TRUE(hit.err.isEmpty()) << hit.err.toStdString();
}

TEST(Renderer, OutcropWidthDerivesTheThickness) {
    const RenderResult result = Render(
        {QStringLiteral("--outcrop-width"), QStringLiteral("3.5"), QStringLiteral("--json")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(result.out).object()[QStringLiteral("TrueThickness")].toInt(),
              4);
}

// One setting given to the renderer with --explain, and what it must print.
struct ExplainCall {
    const char* name;
    std::vector<const char*> arguments;
    const char* relation;
    const char* dipDirection;  // nullptr: none (a horizontal bed)
    const char* seenFrom;
    bool widthDefined;
    bool verticalThicknessDefined;
    std::vector<const char*> specialCases;
};

void PrintTo(const ExplainCall& c, std::ostream* os) {
    *os << c.name;
}

class RendererExplains : public ::testing::TestWithParam<ExplainCall> {};

TEST_P(RendererExplains, PrintsTheExplanationOfTheFinalSetting) {
    const ExplainCall& c = GetParam();
    QStringList arguments{QStringLiteral("--explain")};
    for (const char* argument : c.arguments) {
        arguments << QString::fromUtf8(argument);
    }
    const RenderResult result = Render(arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject explained = QJsonDocument::fromJson(result.out).object();
    EXPECT_EQ(explained.keys(),
              (QStringList{"ApparentDipFront", "ApparentDipSide", "DipAzimuth", "DipDirection",
                           "FullWidth", "MapWidth", "MeasuredWidth", "PerpendicularWidth",
                           "Relation", "SeenFrom", "SpecialCases", "StrikeAzimuth",
                           "TheoreticalWidth", "TrueThickness", "VerticalThickness"}));
    EXPECT_EQ(explained["Relation"].toString(), QString::fromUtf8(c.relation));
    EXPECT_EQ(explained["DipDirection"],
              c.dipDirection ? QJsonValue(QString::fromUtf8(c.dipDirection)) : QJsonValue());
    EXPECT_EQ(explained["SeenFrom"].toString(), QString::fromUtf8(c.seenFrom));
    EXPECT_EQ(explained["TheoreticalWidth"].isDouble(), c.widthDefined);
    EXPECT_EQ(explained["FullWidth"], explained["TheoreticalWidth"]);
    EXPECT_EQ(explained["VerticalThickness"].isDouble(), c.verticalThicknessDefined);
    QJsonArray keys;
    for (const char* key : c.specialCases) {
        keys.append(QString::fromUtf8(key));
    }
    EXPECT_EQ(explained["SpecialCases"].toArray(), keys);

    // The measured width is the one the window shows for the same arguments.
    arguments[0] = QStringLiteral("--json");
    const QJsonObject state = QJsonDocument::fromJson(Render(arguments).out).object();
    EXPECT_EQ(explained["MeasuredWidth"].toDouble(), state["OutcropWidth"].toDouble());
    EXPECT_EQ(explained["TrueThickness"].toInt(), state["TrueThickness"].toInt());
    EXPECT_EQ(explained["DipDirection"], state["DipDirection"]);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, RendererExplains,
    ::testing::Values(
        ExplainCall{"StartUp", {}, "level", "R", "east", true, false, {"vertical"}},
        ExplainCall{
            "SameWay", {"--slope", "20", "--dip", "45"}, "same", "R", "east", true, true, {}},
        ExplainCall{"OppositeWithTypedWidth",
                    {"--slope", "20", "--slope-dir", "L", "--dip", "45", "--outcrop-width", "120"},
                    "opposite",
                    "R",
                    "east",
                    true,
                    true,
                    {}},
        ExplainCall{"StepsGiveTheFinalSetting",
                    {"--slope", "30", "--dip", "60", "--steps", "dip:30"},
                    "same",
                    "R",
                    "east",
                    false,
                    true,
                    {"parallel"}},
        // A horizontal bed has no dip direction, whichever the controls were left at.
        ExplainCall{"HorizontalBedWithoutThickness",
                    {"--slope", "10", "--dip", "0", "--thickness", "0"},
                    "horizontal",
                    nullptr,
                    "east",
                    true,
                    true,
                    {"horizontal", "thickness-not-positive"}},
        ExplainCall{"HorizontalBedDippingNowhere",
                    {"--slope", "10", "--dip", "0", "--dip-dir", "L"},
                    "horizontal",
                    nullptr,
                    "east",
                    true,
                    true,
                    {"horizontal"}},
        // From a westward slope of 27 degrees the block is seen from the west.
        ExplainCall{"SeenFromTheWest",
                    {"--slope", "27", "--slope-dir", "L", "--dip", "40"},
                    "opposite",
                    "R",
                    "west",
                    true,
                    true,
                    {}},
        ExplainCall{"JustSeenFromTheEast",
                    {"--slope", "26", "--slope-dir", "L", "--dip", "40", "--dip-dir", "L"},
                    "same",
                    "L",
                    "east",
                    true,
                    true,
                    {}},
        // A turned strike along the front edge's trace on level ground: no finite width there, the
        // front edge lying wholly in the bed.
        ExplainCall{"TurnedAlongTheFrontEdge",
                    {"--dip", "40", "--dip-dir", "180"},
                    "level",
                    "R",
                    "east",
                    false,
                    true,
                    {"beyond-block", "along-strike"}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// A bed of any strike: the attitude in both notations' numbers, the apparent dips on both
// faces and the widths, checked against the textbook relations (the front edge the fall line
// of ground sloping 20 degrees east, the bed 40/120).
TEST(Renderer, ExplainsATurnedStrike) {
    const RenderResult result =
        Render({QStringLiteral("--explain"), QStringLiteral("--slope"), QStringLiteral("20"),
                QStringLiteral("--dip"), QStringLiteral("40"), QStringLiteral("--dip-dir"),
                QStringLiteral("120")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject e = QJsonDocument::fromJson(result.out).object();
    const double r = M_PI / 180;
    EXPECT_EQ(e["DipAzimuth"].toInt(), 120);
    EXPECT_EQ(e["StrikeAzimuth"].toInt(), 30);
    // tan(apparent) = tan(dip) sin(beta): beta 60 on the front face, 30 on the side face.
    EXPECT_NEAR(e["ApparentDipFront"].toDouble(),
                std::atan(std::tan(40 * r) * std::sin(60 * r)) / r, 1e-9);
    EXPECT_NEAR(e["ApparentDipSide"].toDouble(), std::atan(std::tan(40 * r) * std::sin(30 * r)) / r,
                1e-9);
    // t = w |sin d cos a sin beta - cos d sin a|, the ground falling towards the dip's side.
    const double along = std::abs(std::sin(40 * r) * std::cos(20 * r) * std::sin(60 * r) -
                                  std::cos(40 * r) * std::sin(20 * r));
    EXPECT_NEAR(e["TheoreticalWidth"].toDouble(), 50 / along, 1e-9);
    EXPECT_NEAR(e["MeasuredWidth"].toDouble(), 50 / along, std::sqrt(2.0));
    // w = t / sin(theta): cos(theta) = n_bed . n_ground, n_ground = (sin 20, 0, cos 20).
    const double cosTheta = std::sin(40 * r) * std::sin(120 * r) * std::sin(20 * r) +
                            std::cos(40 * r) * std::cos(20 * r);
    EXPECT_NEAR(e["PerpendicularWidth"].toDouble(), 50 / std::sqrt(1 - cosTheta * cosTheta), 1e-9);
    EXPECT_LT(e["PerpendicularWidth"].toDouble(), e["TheoreticalWidth"].toDouble());

    // The width typed gives the thickness by the same relation.
    const RenderResult typed = Render(
        {QStringLiteral("--json"), QStringLiteral("--slope"), QStringLiteral("20"),
         QStringLiteral("--dip"), QStringLiteral("40"), QStringLiteral("--dip-dir"),
         QStringLiteral("120"), QStringLiteral("--outcrop-width"), QString::number(100 / along)});
    EXPECT_EQ(QJsonDocument::fromJson(typed.out).object()["TrueThickness"].toInt(), 100);
}

// 90 and 270 are the dip due east and west: the same figure and JSON, byte for byte.
TEST(Renderer, DipAzimuthsOfEastAndWestAreTheLetters) {
    QTemporaryDir dir;
    for (const auto& [azimuth, letter] : {std::pair{"90", "R"}, std::pair{"270", "L"}}) {
        QByteArray outputs[2];
        QByteArray figures[2];
        int i = 0;
        for (const char* given : {azimuth, letter}) {
            const QString png = dir.filePath(QStringLiteral("%1.png").arg(i));
            const QStringList arguments{QStringLiteral("--slope"),   QStringLiteral("25"),
                                        QStringLiteral("--dip"),     QStringLiteral("35"),
                                        QStringLiteral("--dip-dir"), QString::fromUtf8(given),
                                        QStringLiteral("--press"),   QStringLiteral("300,400")};
            outputs[i] = Render(arguments + QStringList{QStringLiteral("--json")}).out;
            Render(arguments + QStringList{QStringLiteral("--out"), png});
            QFile file(png);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            figures[i] = file.readAll();
            ++i;
        }
        EXPECT_EQ(outputs[0], outputs[1]) << azimuth;
        EXPECT_EQ(figures[0], figures[1]) << azimuth;
        EXPECT_FALSE(figures[0].isEmpty());
    }
}

TEST(Renderer, ExplainsWithNumbersOfTheRelation) {
    const RenderResult result =
        Render({QStringLiteral("--explain"), QStringLiteral("--slope"), QStringLiteral("20"),
                QStringLiteral("--dip"), QStringLiteral("45")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject explained = QJsonDocument::fromJson(result.out).object();
    EXPECT_NEAR(explained["TheoreticalWidth"].toDouble(), 50 / std::sin(25 * M_PI / 180), 1e-9);
    EXPECT_NEAR(explained["MeasuredWidth"].toDouble(), 117.047, 0.001);
    EXPECT_NEAR(explained["VerticalThickness"].toDouble(), 50 / std::cos(45 * M_PI / 180), 1e-9);
    EXPECT_NEAR(explained["MapWidth"].toDouble(),
                explained["MeasuredWidth"].toDouble() * std::cos(20 * M_PI / 180), 1e-9);
    // Numbers are plain JSON numbers with "." as separator.
    EXPECT_TRUE(result.out.contains("\"MeasuredWidth\": 117.04"));
}

struct RefusedCall {
    const char* name;
    std::vector<const char*> arguments;  // "@" stands for a fresh temporary folder
};

void PrintTo(const RefusedCall& call, std::ostream* out) {
    *out << call.name;
}

class RendererRefuses : public ::testing::TestWithParam<RefusedCall> {};

TEST_P(RendererRefuses, BadArgumentsExitWithStatusTwoAndWriteNothing) {
    QTemporaryDir dir;
    QStringList arguments;
    for (const char* argument : GetParam().arguments) {
        arguments << QString::fromUtf8(argument).replace(QStringLiteral("@"), dir.path());
    }
    const RenderResult result = Render(arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.bmp"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("a.pdf"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("map.png"))));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, RendererRefuses,
    ::testing::Values(
        RefusedCall{"UnknownOption", {"--frobnicate", "--out", "@/out.bmp"}},
        RefusedCall{"SlopeAbove90", {"--slope", "91", "--out", "@/out.bmp"}},
        RefusedCall{"NegativeDip", {"--dip", "-1", "--out", "@/out.bmp"}},
        RefusedCall{"DirectionNotLOrR", {"--slope-dir", "E", "--out", "@/out.bmp"}},
        RefusedCall{"SizeWithoutHeight", {"--size", "800", "--out", "@/out.bmp"}},
        RefusedCall{"SizeTooLarge", {"--size", "16385x10", "--out", "@/out.bmp"}},
        RefusedCall{"UnknownStep", {"--steps", "tilt:3", "--out", "@/out.bmp"}},
        RefusedCall{"ThicknessAndWidth", {"--thickness", "1", "--outcrop-width", "2"}},
        RefusedCall{"WidthBeyond32Bits", {"--outcrop-width", "1e300", "--out", "@/out.bmp"}},
        RefusedCall{"MissingValue", {"--out"}},
        RefusedCall{"JsonAndExplain", {"--json", "--explain", "--out", "@/out.bmp"}},
        RefusedCall{"UnwritableOutput", {"--out", "@/missing/out.bmp", "--json"}},
        // The map's options.
        RefusedCall{"MapSizeWithoutMap", {"--map-size", "300x300", "--out", "@/out.bmp"}},
        RefusedCall{"MapSizeTooLarge", {"--map", "@/map.png", "--map-size", "16385x10"}},
        RefusedCall{"MapSizeOfNoPixels", {"--map", "@/map.png", "--map-size", "0x10"}},
        RefusedCall{"MapSizeWithoutHeight", {"--map", "@/map.png", "--map-size", "300"}},
        RefusedCall{"MapScaleWithoutMap", {"--map-scale", "2", "--out", "@/out.bmp"}},
        RefusedCall{"MapScaleOfNothing", {"--map", "@/map.png", "--map-scale", "0"}},
        RefusedCall{"MapScaleTooLarge", {"--map", "@/map.png", "--map-scale", "5"}},
        RefusedCall{"MapWithoutItsFile", {"--map"}},
        RefusedCall{"EmptyMapName", {"--map", "", "--out", "@/out.bmp"}},
        RefusedCall{"MapOverTheFigure", {"--map", "@/out.bmp", "--out", "@/out.bmp"}},
        RefusedCall{"MapToAMissingFolder", {"--map", "@/missing/map.png", "--out", "@/out.bmp"}},
        RefusedCall{"MapOnAWorksheet",
                    {"--worksheet", "2", "--map", "@/map.png", "--out", "@/a.pdf"}},
        RefusedCall{"LineBreakInAValue", {"--slope", "1\n2", "--out", "@/out.bmp"}},
        RefusedCall{"BatchWithOtherOptions", {"--batch", "@/list", "--out", "@/out.bmp"}},
        RefusedCall{"MissingBatch", {"--batch", "@/missing-list"}},
        RefusedCall{"WorksheetOfNoProblems", {"--worksheet", "0", "--out", "@/out.bmp"}},
        RefusedCall{"WorksheetOfTooMany", {"--worksheet", "101", "--out", "@/out.bmp"}},
        RefusedCall{"WorksheetWithoutOut", {"--worksheet", "3"}},
        RefusedCall{"WorksheetWithAFigureOption",
                    {"--worksheet", "3", "--slope", "10", "--out", "@/out.bmp"}},
        RefusedCall{"SeedWithoutWorksheet", {"--seed", "4", "--out", "@/out.bmp"}},
        RefusedCall{"SeedBeyond32Bits",
                    {"--worksheet", "3", "--seed", "4294967296", "--out", "@/out.bmp"}},
        RefusedCall{"UnknownKind", {"--worksheet", "3", "--kind", "depth", "--out", "@/out.bmp"}},
        RefusedCall{"PredictionOnAWorksheet",
                    {"--worksheet", "3", "--kind", "predict", "--out", "@/a.pdf"}},
        RefusedCall{"UnknownDifficulty",
                    {"--worksheet", "3", "--difficulty", "hard", "--out", "@/out.bmp"}},
        RefusedCall{"KeyAndNoKey",
                    {"--worksheet", "2", "--key", "@/key.pdf", "--no-key", "--out", "@/a.pdf"}},
        RefusedCall{"KeyOverTheSheet",
                    {"--worksheet", "2", "--key", "@/a.pdf", "--out", "@/a.pdf"}},
        RefusedCall{"ClassOfNoStudents",
                    {"--worksheet", "2", "--students", "0", "--out", "@/a.pdf"}},
        RefusedCall{"SpecialWithoutWorksheet", {"--special", "--out", "@/out.bmp"}},
        RefusedCall{"KeyToAMissingFolder",
                    {"--worksheet", "1", "--key", "@/missing/key.pdf", "--out", "@/a.pdf"}},
        RefusedCall{"WorksheetToAMissingFolder",
                    {"--worksheet", "1", "--out", "@/missing/out.bmp"}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// A value that breaks the line is echoed escaped, so the refusal stays one line.
TEST(Renderer, EchoedControlCharactersAreShownEscaped) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a\nb\tc/x.bmp"));
    const RenderResult result = Render({QStringLiteral("--out"), path});
    EXPECT_EQ(result.exitCode, 2);
    const QString shown = dir.filePath(QStringLiteral("a\\nb\\tc/x.bmp"));
    EXPECT_EQ(QString::fromUtf8(result.err),
              QStringLiteral("korvalen-render: Cannot create file \"%1\". No such file or "
                             "directory\n")
                  .arg(shown));
}

}  // namespace
