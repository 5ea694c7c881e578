#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace {

struct RenderResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

RenderResult Render(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(KORVALEN_RENDER_PATH), arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QJsonArray Point(int x, int y) {
    return QJsonArray{x, y};
}

TEST(Renderer, DefaultsGiveTheStartUpDiagram) {
    const RenderResult result = Render({QStringLiteral("--json")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject state = QJsonDocument::fromJson(result.out).object();
    EXPECT_EQ(state[QStringLiteral("FrontTopLeft")].toArray(), Point(50, 180));
    EXPECT_EQ(state[QStringLiteral("BedTop")].toArray()[2].toArray(), Point(371, 80));
    // With no settings the ground is level and the bed vertical and 50 thick, so the outcrop is 50
    // / sin(90°) = 50 wide. Label2 must show the same width as text with two decimals.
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
    // Steps are applied in order after the plain settings: slope 20 and dip 45 come first, then
    // dip:60 and slope:0, which leaves 0 and 60.
    EXPECT_EQ(state[QStringLiteral("SlopeAngle")].toInt(), 0);
    EXPECT_EQ(state[QStringLiteral("DipAngle")].toInt(), 60);
    EXPECT_EQ(state[QStringLiteral("SetTarget")].toInt(), 0);
    const QJsonObject texts = state[QStringLiteral("texts")].toObject();
    EXPECT_EQ(texts[QStringLiteral("StatusPanel2")].toString(), QStringLiteral("49.7393204617835"));
    const QImage image(png);
    // A picture that is missing or unreadable loads as a null QImage of size 0x0, so the size
    // check also proves that the file was written.
    EXPECT_EQ(image.size(), QSize(800, 640));
}

TEST(Renderer, OutcropWidthDerivesTheThickness) {
    const RenderResult result = Render(
        {QStringLiteral("--outcrop-width"), QStringLiteral("3.5"), QStringLiteral("--json")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // On the start-up setting the thickness is 3.5 * sin(90°) = 3.5, reported as the whole number
    // 4; cutting off the fraction would give 3.
    EXPECT_EQ(QJsonDocument::fromJson(result.out).object()[QStringLiteral("TrueThickness")].toInt(),
              4);
}

struct SmallSize {
    const char* name;
    const char* size;
    QSize drawing;  // at least the smallest drawing, in the proportions asked for
};

class RendererAtSmallSizes : public ::testing::TestWithParam<SmallSize> {};

TEST_P(RendererAtSmallSizes, DrawsTheWholeBlockAndTakesPressesInDrawingPixels) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("figure.png"));
    const RenderResult result =
        Render({QStringLiteral("--size"), QString::fromLatin1(GetParam().size),
                QStringLiteral("--slope"), QStringLiteral("20"), QStringLiteral("--press"),
                QStringLiteral("200,300"), QStringLiteral("--out"), png, QStringLiteral("--json")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QImage image(png);
    EXPECT_EQ(image.size(), GetParam().drawing);
    const QJsonObject state = QJsonDocument::fromJson(result.out).object();
    for (const char* face : {"SurfacePlane", "BasePlane"}) {
        const QJsonArray corners = state[QLatin1String(face)].toArray();
        for (int i = 0; i < 4; ++i) {
            const int x = corners[i].toArray()[0].toInt();
            const int y = corners[i].toArray()[1].toInt();
            EXPECT_TRUE(x > 0 && y > 0 && x < image.width() - 2 && y < image.height() - 2)
                << face << " corner " << i << " at " << x << ", " << y;
        }
    }
    EXPECT_EQ(state[QStringLiteral("texts")].toObject()[QStringLiteral("StatusPanel0")].toString(),
              QStringLiteral("X:200  Y:300"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, RendererAtSmallSizes,
                         ::testing::Values(SmallSize{"Smallest", "800x570", QSize(800, 570)},
                                           SmallSize{"HalfOf800x600", "400x300", QSize(800, 600)},
                                           SmallSize{"Narrow", "300x900", QSize(800, 2400)},
                                           SmallSize{"Low", "1000x400", QSize(1425, 570)},
                                           SmallSize{"Empty", "0x0", QSize(800, 570)}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

struct RefusedCall {
    const char* name;
    std::vector<const char*> arguments;  // "@" stands for a fresh temporary folder
};

class RendererRefuses : public ::testing::TestWithParam<RefusedCall> {};

TEST_P(RendererRefuses, BadArgumentsExitWithStatusTwoAndWriteNothing) {
    QTemporaryDir dir;
    QStringList arguments;
    for (const char* argument : GetParam().arguments) {
        arguments << QString::fromUtf8(argument).replace(QStringLiteral("@"), dir.path());
    }
    const RenderResult result = Render(arguments);
    EXPECT_EQ(result.exitCode, 2);
    // Holds for runs with --json as well: UnwritableOutput fails on the file, and no JSON may have
    // been printed by then.
    EXPECT_TRUE(result.out.isEmpty());
    // LineBreakInAValue passes a real line break, which would make this count 2 if it were echoed
    // raw.
    EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.bmp"))));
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
        RefusedCall{"UnwritableOutput", {"--out", "@/missing/out.bmp", "--json"}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
