// korvalen-render's valley: a valley of no depth is the plane, figure, map, JSON and
// explanation byte for byte; a valley's JSON holds its sides and says the width has no single
// value; the explanation names the rule of Vs's case; the valley's options are refused as the
// others are.
#include <gtest/gtest.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <ostream>
#include <string>
#include <vector>

#include "support/RenderProcess.h"

namespace {

using korvalen::testing::Render;
using korvalen::testing::RenderResult;

QStringList Arguments(const std::vector<const char*>& words) {
    QStringList list;
    for (const char* word : words) {
        list << QString::fromUtf8(word);
    }
    return list;
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct PlaneCall {
    const char* name;
    std::vector<const char*> setting;
};

void PrintTo(const PlaneCall& c, std::ostream* os) {
    *os << c.name;
}

class RendererNoDepthValley : public ::testing::TestWithParam<PlaneCall> {};

TEST_P(RendererNoDepthValley, IsThePlaneByteForByte) {
    const QStringList setting = Arguments(GetParam().setting);
    for (const char* falls : {"N", "S"}) {
        const QStringList valley = Arguments({"--ground", "valley", "--valley-slope", "0",
                                              "--valley-gradient", "0", "--valley-falls", falls});
        QTemporaryDir dir;
        const QString planeFigure = dir.filePath(QStringLiteral("plane.png"));
        const QString planeMap = dir.filePath(QStringLiteral("plane-map.png"));
        const QString valleyFigure = dir.filePath(QStringLiteral("valley.png"));
        const QString valleyMap = dir.filePath(QStringLiteral("valley-map.png"));
        const RenderResult plane = Render(
            setting + QStringList{QStringLiteral("--out"), planeFigure, QStringLiteral("--map"),
                                  planeMap, QStringLiteral("--json")});
        const RenderResult flat =
            Render(setting + valley +
                   QStringList{QStringLiteral("--out"), valleyFigure, QStringLiteral("--map"),
                               valleyMap, QStringLiteral("--json")});
        ASSERT_EQ(plane.exitCode, 0) << plane.err.toStdString();
        ASSERT_EQ(flat.exitCode, 0) << flat.err.toStdString();
        EXPECT_EQ(flat.out, plane.out);
        EXPECT_FALSE(Read(planeFigure).isEmpty());
        EXPECT_EQ(Read(valleyFigure), Read(planeFigure));
        EXPECT_EQ(Read(valleyMap), Read(planeMap));
        const RenderResult planeExplained = Render(setting + QStringList{"--explain"});
        const RenderResult flatExplained = Render(setting + valley + QStringList{"--explain"});
        ASSERT_EQ(flatExplained.exitCode, 0) << flatExplained.err.toStdString();
        EXPECT_EQ(flatExplained.out, planeExplained.out);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, RendererNoDepthValley,
    ::testing::Values(PlaneCall{"StartUp", {}},
                      PlaneCall{"Sloping", {"--slope", "20", "--dip", "45"}},
                      PlaneCall{"SeenFromWest",
                                {"--slope", "35", "--slope-dir", "L", "--dip", "30"}},
                      PlaneCall{"Turned", {"--slope", "10", "--dip", "40", "--dip-dir", "30"}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

QJsonObject JsonOf(const RenderResult& result) {
    return QJsonDocument::fromJson(result.out).object();
}

TEST(RendererValley, DrawsBothSidesAndSaysTheWidthHasNoSingleValue) {
    QTemporaryDir dir;
    const QString figure = dir.filePath(QStringLiteral("valley.png"));
    const RenderResult result =
        Render(Arguments({"--ground", "valley", "--valley-slope", "15", "--valley-gradient", "5",
                          "--dip", "30", "--dip-dir", "0"}) +
               QStringList{QStringLiteral("--out"), figure, QStringLiteral("--json")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject state = JsonOf(result);
    const QJsonObject valley = state[QStringLiteral("Valley")].toObject();
    EXPECT_EQ(valley[QStringLiteral("SideSlope")].toInt(), 15);
    EXPECT_EQ(valley[QStringLiteral("FloorGradient")].toInt(), 5);
    EXPECT_EQ(valley[QStringLiteral("FloorFalls")].toString(), QStringLiteral("N"));
    EXPECT_FALSE(valley[QStringLiteral("SingleFrontEdge")].toBool());
    EXPECT_EQ(valley[QStringLiteral("GroundPieces")].toArray().size(), 2);
    EXPECT_EQ(valley[QStringLiteral("MoreBedFaces")].toArray().size(), 3);
    EXPECT_EQ(state[QStringLiteral("texts")].toObject()[QStringLiteral("Label2")].toString(),
              QStringLiteral("Width of Outcrop : varies"));
    EXPECT_EQ(state[QStringLiteral("SeenFrom")].toString(), QStringLiteral("east"));
    // The picture is not the plane's.
    const QString plane = dir.filePath(QStringLiteral("plane.png"));
    ASSERT_EQ(Render(Arguments({"--dip", "30", "--dip-dir", "0"}) +
                     QStringList{QStringLiteral("--out"), plane})
                  .exitCode,
              0);
    EXPECT_NE(Read(figure), Read(plane));
}

TEST(RendererValley, MeasuresTheWidthWhereTheSidesAreLevel) {
    const RenderResult result = Render(
        Arguments({"--ground", "valley", "--valley-gradient", "8", "--dip", "60", "--json"}));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject state = JsonOf(result);
    EXPECT_TRUE(
        state[QStringLiteral("Valley")].toObject()[QStringLiteral("SingleFrontEdge")].toBool());
    // t / sin 60 along a level front edge, rounded at each crossing.
    EXPECT_NEAR(state[QStringLiteral("OutcropWidth")].toDouble(), 57.735, 1.5);
    EXPECT_TRUE(
        state[QStringLiteral("texts")].toObject()[QStringLiteral("Label2")].toString().startsWith(
            QStringLiteral("Width of Outcrop : 5")));
}

struct VsCall {
    const char* falls;
    const char* dipAzimuth;
    const char* dip;
    const char* expected;
};

void PrintTo(const VsCall& c, std::ostream* os) {
    *os << c.dip << "/" << c.dipAzimuth << " falls " << c.falls;
}

class RendererExplainsTheValley : public ::testing::TestWithParam<VsCall> {};

TEST_P(RendererExplainsTheValley, NamesTheRuleOfVsCase) {
    const VsCall& c = GetParam();
    const RenderResult result = Render(Arguments(
        {"--ground", "valley", "--valley-slope", "15", "--valley-gradient", "8", "--valley-falls",
         c.falls, "--dip", c.dip, "--dip-dir", c.dipAzimuth, "--explain"}));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject explained = JsonOf(result);
    EXPECT_EQ(explained[QStringLiteral("Ground")].toString(), QStringLiteral("valley"));
    EXPECT_EQ(explained[QStringLiteral("VsCase")].toString(), QString::fromUtf8(c.expected));
    EXPECT_EQ(explained[QStringLiteral("FloorGradient")].toDouble(), 8.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RendererExplainsTheValley,
                         ::testing::Values(VsCall{"N", "0", "30", "vs-downstream"},
                                           VsCall{"S", "0", "30", "vs-upstream"},
                                           VsCall{"N", "0", "4", "vs-upstream"},
                                           VsCall{"S", "180", "8", "along-valley"},
                                           VsCall{"N", "0", "90", "straight"},
                                           VsCall{"N", "R", "0", "follows-contours"}));

struct RefusedValley {
    const char* name;
    std::vector<const char*> arguments;
    const char* says;
};

void PrintTo(const RefusedValley& c, std::ostream* os) {
    *os << c.name;
}

class RendererRefusesTheValley : public ::testing::TestWithParam<RefusedValley> {};

TEST_P(RendererRefusesTheValley, ExitsWithOneLineAndWritesNothing) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.bmp"));
    const RenderResult result =
        Render(Arguments(GetParam().arguments) + QStringList{QStringLiteral("--out"), out});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(GetParam().says)) << result.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, RendererRefusesTheValley,
    ::testing::Values(
        RefusedValley{"UnknownGround", {"--ground", "hill"}, "--ground must be plane or valley"},
        RefusedValley{"SlopeWithoutValley",
                      {"--valley-slope", "10"},
                      "--valley-slope belongs to --ground valley"},
        RefusedValley{
            "SlopeTooSteep", {"--ground", "valley", "--valley-slope", "61"}, "from 0 to 60"},
        RefusedValley{
            "GradientTooSteep", {"--ground", "valley", "--valley-gradient", "46"}, "from 0 to 45"},
        RefusedValley{"FallsEast",
                      {"--ground", "valley", "--valley-falls", "E"},
                      "--valley-falls must be N or S"},
        RefusedValley{
            "FacesAway", {"--ground", "valley", "--valley-slope", "30"}, "away from the view"},
        RefusedValley{"BelowTheBase",
                      {"--ground", "valley", "--valley-slope", "45", "--valley-gradient", "45",
                       "--valley-falls", "S"},
                      "below the block's base"},
        RefusedValley{"WidthOnAValley",
                      {"--ground", "valley", "--valley-slope", "10", "--outcrop-width", "60"},
                      "no single width"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
