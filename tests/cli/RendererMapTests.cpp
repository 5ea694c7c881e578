// korvalen-render --map: the map of the final setting's ground surface as a picture of the
// asked size, beside the figure or instead of it, from the command line and from a batch;
// the same map for a dip azimuth of 90 or 270 as for the letters; its refusals.
#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/RenderProcess.h"

namespace {

using korvalen::testing::Render;
using korvalen::testing::RenderResult;

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct MapCall {
    const char* name;
    const char* file;  // the map's name: its ending chooses PNG or BMP
    const char* size;  // --map-size, or nullptr for the default
    int width;
    int height;
    bool withFigure;  // --out as well
};

void PrintTo(const MapCall& call, std::ostream* out) {
    *out << call.name;
}

class RendererMap : public ::testing::TestWithParam<MapCall> {};

TEST_P(RendererMap, WritesAPictureOfTheAskedSize) {
    const MapCall call = GetParam();
    QTemporaryDir dir;
    const QString map = dir.filePath(QString::fromUtf8(call.file));
    QStringList arguments{QStringLiteral("--slope"),   QStringLiteral("30"),
                          QStringLiteral("--dip"),     QStringLiteral("50"),
                          QStringLiteral("--dip-dir"), QStringLiteral("120"),
                          QStringLiteral("--map"),     map};
    if (call.size != nullptr) {
        arguments << QStringLiteral("--map-size") << QString::fromUtf8(call.size);
    }
    const QString figure = dir.filePath(QStringLiteral("figure.png"));
    if (call.withFigure) {
        arguments << QStringLiteral("--out") << figure;
    }
    const RenderResult result = Render(arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QByteArray bytes = Bytes(map);
    EXPECT_TRUE(bytes.startsWith(
        QString::fromUtf8(call.file).endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)
            ? QByteArray("\x89PNG")
            : QByteArray("BM")));
    const QImage image = QImage::fromData(bytes);
    EXPECT_EQ(image.width(), call.width);
    EXPECT_EQ(image.height(), call.height);
    EXPECT_EQ(QFile::exists(figure), call.withFigure);
    if (call.withFigure) {
        EXPECT_EQ(QImage(figure).size(), QSize(800, 640));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Maps, RendererMap,
    ::testing::Values(MapCall{"DefaultSizePng", "map.png", nullptr, 400, 400, false},
                      MapCall{"AskedSizeBmp", "map.bmp", "320x180", 320, 180, false},
                      MapCall{"BesideTheFigure", "map.PNG", "640x480", 640, 480, true},
                      MapCall{"TinyMap", "map.bmp", "1x1", 1, 1, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// 90 and 270 are the dip due east and west: the same map, byte for byte, at any slope.
TEST(RendererMap, DipAzimuthsOfEastAndWestGiveTheLettersMap) {
    QTemporaryDir dir;
    for (const auto& [azimuth, letter, slopeDir] :
         {std::tuple{"90", "R", "R"}, std::tuple{"270", "L", "R"}, std::tuple{"90", "R", "L"}}) {
        QByteArray maps[2];
        int i = 0;
        for (const char* given : {azimuth, letter}) {
            const QString png = dir.filePath(QStringLiteral("%1.png").arg(i));
            const RenderResult result =
                Render({QStringLiteral("--slope"), QStringLiteral("35"),
                        QStringLiteral("--slope-dir"), QString::fromUtf8(slopeDir),
                        QStringLiteral("--dip"), QStringLiteral("55"), QStringLiteral("--dip-dir"),
                        QString::fromUtf8(given), QStringLiteral("--map"), png});
            ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
            maps[i++] = Bytes(png);
        }
        EXPECT_FALSE(maps[0].isEmpty());
        EXPECT_EQ(maps[0], maps[1]) << azimuth << " " << slopeDir;
    }
}

// --map-scale 1 is the map as ever, byte for byte; --map-scale 2 writes the texts larger on a
// map of the same size.
TEST(RendererMap, MapScaleMagnifiesTheTextsOnly) {
    QTemporaryDir dir;
    std::vector<QImage> maps;
    for (const char* scale : {"", "1", "2"}) {
        const QString png = dir.filePath(QStringLiteral("scale%1.png").arg(maps.size()));
        QStringList arguments{QStringLiteral("--slope"), QStringLiteral("20"),
                              QStringLiteral("--dip"),   QStringLiteral("40"),
                              QStringLiteral("--map"),   png};
        if (*scale != '\0') {
            arguments << QStringLiteral("--map-scale") << QString::fromUtf8(scale);
        }
        const RenderResult result = Render(arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        maps.push_back(QImage(png).convertToFormat(QImage::Format_RGB32));
    }
    EXPECT_EQ(maps[0], maps[1]);
    EXPECT_EQ(maps[2].size(), maps[0].size());
    EXPECT_NE(maps[2], maps[0]);
}

// A batch line takes --map and --map-size: its map equals a separate run's.
TEST(RendererMap, BatchLinesWriteTheSameMapsAsSeparateRuns) {
    QTemporaryDir dir;
    const QString batchMap = dir.filePath(QStringLiteral("batch.png"));
    const QString alone = dir.filePath(QStringLiteral("alone.png"));
    const QString settings = QStringLiteral("--slope 20 --dip 70 --dip-dir 300 --map-size 300x250");
    const QByteArray line =
        (settings + QStringLiteral(" --map ") + batchMap + QStringLiteral("\n")).toUtf8();
    const RenderResult batch = Render({QStringLiteral("--batch"), QStringLiteral("-")}, line);
    ASSERT_EQ(batch.exitCode, 0) << batch.err.toStdString();
    QStringList arguments = settings.split(QLatin1Char(' '));
    arguments << QStringLiteral("--map") << alone;
    ASSERT_EQ(Render(arguments).exitCode, 0);
    EXPECT_FALSE(Bytes(alone).isEmpty());
    EXPECT_EQ(Bytes(batchMap), Bytes(alone));
}

}  // namespace
