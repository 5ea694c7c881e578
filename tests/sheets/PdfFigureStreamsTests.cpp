// The worksheet's figures go into its PDF in place of one-pixel stand-ins, which qpdf replaces
// once Qt's writer has finished: a figure of few colours as an indexed image, any other as RGB.
// Read back with qpdf --check, poppler's pdfimages (the exact pixels, the colour space and the
// bits a pixel) and pdftoppm (the page looks as it does when the writer draws the figure
// itself), and whatever the layout the writer chose for its PDF.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "PdfChecks.h"
#include "support/RenderProcess.h"
#include "sheets/PdfFigureStreams.h"
#include "sheets/PdfPages.h"
#include "support/FakeControls.h"

namespace korvalen::testing {
namespace {

// Colour i of a figure: distinct for every i below 65536, never grey.
QRgb Colour(int i) {
    return i < 256 ? qRgb(i, (i * 91 + 40) % 256, 255 - i / 2) : qRgb(i & 0xFF, i >> 8, 7);
}

// A figure of exactly `colours` colours: a band of repeated white rows, then diagonal stripes
// of every colour, so that rows repeat, runs are short and long, and a row ends mid-byte
// where the width is odd.
QImage Figure(int width, int height, int colours) {
    QImage figure(width, height, QImage::Format_RGB32);
    figure.fill(Colour(0));
    for (int y = height / 3; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            figure.setPixel(x, y, Colour((x / 3 + y * 7 + x * y) % colours));
        }
    }
    // Every colour at least once, whatever the stripes reached.
    for (int i = 0; i < colours; ++i) {
        figure.setPixel(i % width, height - 1 - i / width, Colour(i));
    }
    return figure;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The images of the PDF as pdfimages decodes them, in the order it lists them.
std::vector<QImage> ExtractedImages(const QString& pdf, const QTemporaryDir& dir) {
    const QString root = dir.filePath(QStringLiteral("extracted"));
    RunProgram(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, root});
    std::vector<QImage> images;
    for (const QString& name :
         QDir(dir.path()).entryList({QStringLiteral("extracted-*.png")}, QDir::Files, QDir::Name)) {
        images.push_back(QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32));
    }
    return images;
}

// The first page as pdftoppm renders it at `dpi`.
QByteArray RenderedPage(const QString& pdf, int dpi) {
    return RunProgram(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                       QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf})
        .out;
}

// A one-page worksheet PDF with `figure` drawn at the sheet's scale, the figures going in as
// `mode` says.
std::optional<QByteArray> PageWith(const QImage& figure, PdfFigures mode) {
    PdfPages pages(QStringLiteral("figure"), mode);
    pages.NextPage();
    pages.DrawFigure(QRect(0, 500, figure.width() * 7, figure.height() * 7), figure);
    return pages.Finish();
}

struct FigureCase {
    std::string name;
    int width;
    int height;
    int colours;
    const char* colourSpace;  // as pdfimages lists it
    int bits;
};

void PrintTo(const FigureCase& c, std::ostream* out) {
    *out << c.name;
}

class FigureImage : public ::testing::TestWithParam<FigureCase> {};

TEST_P(FigureImage, KeepsEveryPixelInTheFewestBitsAndLooksAsTheWritersOwnImage) {
    const FigureCase& c = GetParam();
    const QImage figure = Figure(c.width, c.height, c.colours);
    QTemporaryDir dir;
    const QString replaced = dir.filePath(QStringLiteral("replaced.pdf"));
    const QString drawn = dir.filePath(QStringLiteral("drawn.pdf"));
    const std::optional<QByteArray> withStandIn = PageWith(figure, PdfFigures::StandIns);
    const std::optional<QByteArray> byWriter = PageWith(figure, PdfFigures::Drawn);
    ASSERT_TRUE(withStandIn.has_value());
    ASSERT_TRUE(byWriter.has_value());
    WriteFile(replaced, *withStandIn);
    WriteFile(drawn, *byWriter);
    EXPECT_TRUE(PassesQpdfCheck(replaced));

    const std::vector<ListedImage> listed = ListedImages(replaced);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].width, c.width);
    EXPECT_EQ(listed[0].height, c.height);
    EXPECT_EQ(listed[0].colour, QString::fromLatin1(c.colourSpace));
    EXPECT_EQ(listed[0].bits, c.bits);
    const std::vector<QImage> extracted = ExtractedImages(replaced, dir);
    ASSERT_EQ(extracted.size(), 1u);
    ASSERT_EQ(extracted[0].size(), figure.size());
    EXPECT_EQ(DifferingPixels(extracted[0], figure), 0);

    // The page looks exactly as it does with the writer's own image of the figure, at the
    // sheet's 171 pixels an inch and scaled down.
    for (const int dpi : {171, 60}) {
        const QByteArray page = RenderedPage(replaced, dpi);
        ASSERT_FALSE(page.isEmpty());
        EXPECT_TRUE(page == RenderedPage(drawn, dpi)) << dpi << " dpi";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Colours, FigureImage,
    ::testing::Values(FigureCase{"TwoColoursOddWidth", 41, 30, 2, "index", 4},
                      FigureCase{"SixteenColours", 64, 48, 16, "index", 4},
                      FigureCase{"SeventeenColours", 63, 48, 17, "index", 8},
                      FigureCase{"TwoHundredFiftySixColours", 80, 60, 256, "index", 8},
                      FigureCase{"MoreThanTwoHundredFiftySixColours", 80, 60, 1000, "rgb", 8},
                      FigureCase{"OnePixel", 1, 1, 1, "index", 4}),
    [](const ::testing::TestParamInfo<FigureCase>& tested) { return tested.param.name; });

// A PDF as Qt's writer makes it, with `drawn` images on its one page, each kept without loss
// as the worksheets ask.
QByteArray WriterPdf(const std::vector<QImage>& drawn) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::LosslessImageRendering, true);
        // Columns of 20 images down the page.
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            painter.drawImage(
                QRect(static_cast<int>(i / 20) * 450, static_cast<int>(i % 20) * 400, 400, 300),
                drawn[i]);
        }
    }
    return bytes;
}

struct StandInCase {
    std::string name;
    int figures;    // figures given to the streams
    int standIns;   // of their stand-ins, those drawn into the PDF
    int strangers;  // stand-ins of another PDF's figures drawn as well
    bool replaced;
};

void PrintTo(const StandInCase& c, std::ostream* out) {
    *out << c.name;
}

class StandIns : public ::testing::TestWithParam<StandInCase> {};

TEST_P(StandIns, ReplacedOnlyWhenEveryFigureHasItsOneStandIn) {
    const StandInCase& c = GetParam();
    PdfFigureStreams streams;
    PdfFigureStreams others;
    std::vector<QImage> drawn;
    for (int i = 0; i < c.figures; ++i) {
        const QImage standIn = streams.StandIn(Figure(40 + i, 30, 3));
        if (i < c.standIns) {
            drawn.push_back(standIn);
        }
    }
    for (int i = 0; i < c.strangers; ++i) {
        drawn.push_back(others.StandIn(Figure(50, 30, 3)));
    }
    const std::optional<QByteArray> pdf = streams.Rewritten(WriterPdf(drawn));
    ASSERT_EQ(pdf.has_value(), c.replaced);
    if (!c.replaced) {
        return;
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
    WriteFile(file, *pdf);
    EXPECT_TRUE(PassesQpdfCheck(file));
    const std::vector<QImage> extracted = ExtractedImages(file, dir);
    ASSERT_EQ(extracted.size(), static_cast<std::size_t>(c.figures));
    for (int i = 0; i < c.figures; ++i) {
        EXPECT_EQ(DifferingPixels(extracted[static_cast<std::size_t>(i)], Figure(40 + i, 30, 3)), 0)
            << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pdfs, StandIns,
    ::testing::Values(StandInCase{"NoFigures", 0, 0, 0, true},
                      StandInCase{"OneFigure", 1, 1, 0, true},
                      StandInCase{"ThreeFigures", 3, 3, 0, true},
                      // More than the encoders hold at once on fewer than 35 processors.
                      StandInCase{"SeventyFigures", 70, 70, 0, true},
                      StandInCase{"AStandInNotDrawn", 2, 1, 0, false},
                      StandInCase{"AStandInOfAnotherPdfToo", 1, 1, 1, false}),
    [](const ::testing::TestParamInfo<StandInCase>& tested) { return tested.param.name; });

TEST(StandIns, NotAPdfIsRefused) {
    PdfFigureStreams streams;
    streams.StandIn(Figure(40, 30, 3));
    EXPECT_FALSE(streams.Rewritten(QByteArrayLiteral("%PDF-1.4\nnot a PDF at all")).has_value());
}

struct LayoutCase {
    std::string name;
    std::vector<const char*> qpdfOptions;  // how qpdf lays the writer's PDF out again
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

class WriterLayout : public ::testing::TestWithParam<LayoutCase> {};

// However the writer lays its PDF out, its stand-ins are found and replaced, the result is
// sound and carries no time of writing.
TEST_P(WriterLayout, DoesNotMatterToTheReplacement) {
    PdfFigureStreams streams;
    const std::vector<QImage> figures{Figure(41, 30, 2), Figure(80, 60, 1000)};
    std::vector<QImage> drawn;
    for (const QImage& figure : figures) {
        drawn.push_back(streams.StandIn(figure));
    }
    QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("written.pdf"));
    const QString laidOut = dir.filePath(QStringLiteral("laid-out.pdf"));
    WriteFile(written, WriterPdf(drawn));
    QStringList arguments;
    for (const char* option : GetParam().qpdfOptions) {
        arguments << QString::fromLatin1(option);
    }
    const RenderResult relaid = RunProgram(QStringLiteral("qpdf"), arguments << written << laidOut);
    ASSERT_EQ(relaid.exitCode, 0) << relaid.err.toStdString();
    QFile file(laidOut);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray laidOutBytes = file.readAll();

    const std::optional<QByteArray> pdf = streams.Rewritten(laidOutBytes);
    ASSERT_TRUE(pdf.has_value());
    const QString result = dir.filePath(QStringLiteral("result.pdf"));
    WriteFile(result, *pdf);
    EXPECT_TRUE(PassesQpdfCheck(result));
    const std::vector<QImage> extracted = ExtractedImages(result, dir);
    ASSERT_EQ(extracted.size(), figures.size());
    for (std::size_t i = 0; i < figures.size(); ++i) {
        EXPECT_EQ(DifferingPixels(extracted[i], figures[i]), 0) << i;
    }
    const QString info = QString::fromUtf8(RunProgram(QStringLiteral("pdfinfo"), {result}).out);
    EXPECT_TRUE(info.contains(QStringLiteral("Producer:"))) << info.toStdString();
    EXPECT_FALSE(info.contains(QStringLiteral("CreationDate:"))) << info.toStdString();
    EXPECT_TRUE(streams.Rewritten(laidOutBytes) == pdf);  // the same bytes again
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, WriterLayout,
    ::testing::Values(LayoutCase{"ObjectAndCrossReferenceStreams", {"--object-streams=generate"}},
                      LayoutCase{"StreamsUncompressed", {"--stream-data=uncompress"}},
                      LayoutCase{"ObjectsRenumberedAndCommented", {"--qdf"}},
                      LayoutCase{"Linearized", {"--linearize"}}),
    [](const ::testing::TestParamInfo<LayoutCase>& tested) { return tested.param.name; });

}  // namespace
}  // namespace korvalen::testing
