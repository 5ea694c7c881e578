// "Copy Picture" and "Print...": the drawing on the clipboard and on paper.
#include <QClipboard>
#include <QFile>
#include <QPrinter>
#include <optional>
#include <ostream>
#include <string>

#include "WindowFixture.h"
#include "geometry/Direction.h"
#include "sheets/DiagramTexts.h"
#include "ui/DrawingPrint.h"

namespace korvalen::testing {
namespace {

using enum Direction;

// Clearing the clipboard first keeps a picture left by an earlier test from passing this one. The
// size is asserted rather than expected, so the pixel comparison runs only on a copy of the full
// 800 by 640 drawing.
TEST_F(WindowTest, CopyPicturePutsTheDrawingOnTheClipboard) {
    form->TrackBar1->DragTo(25);
    Settle();
    QApplication::clipboard()->clear();
    form->CopyPicture1->trigger();
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(800, 640));
    EXPECT_EQ(DifferingPixels(copied, Picture()), 0);
}

// The settings and widths as the caption (and the drawing's description) give them.
struct CaptionCase {
    const char* name;
    std::int32_t slope;
    Direction slopeDirection;
    std::int32_t dip;
    Direction dipDirection;
    std::int32_t thickness;
    // The unrounded width. The caption gives it with two decimals, so 117.047 reads 117.05.
    double width;
    const char* caption;  // UTF-8
};

void PrintTo(const CaptionCase& c, std::ostream* out) {
    *out << c.name;
}

class Caption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(Caption, StatesTheSettingsAndTheWidth) {
    const CaptionCase& c = GetParam();
    DiagramState state;
    state.SlopeAngle = c.slope;
    state.SlopeDirection = c.slopeDirection;
    state.DipAngle = c.dip;
    state.DipDirection = c.dipDirection;
    state.TrueThickness = c.thickness;
    state.OutcropWidth = c.width;
    EXPECT_EQ(DrawingSummaryText(state), QString::fromUtf8(c.caption));
}

INSTANTIATE_TEST_SUITE_P(
    States, Caption,
    ::testing::Values(
        CaptionCase{"StartUp", 0, East, 90, East, 50, 50.0,
                    "Ground slope 0\u00B0 to the east, dip 90\u00B0 to the east, true thickness "
                    "50, outcrop width 50.00"},
        CaptionCase{"OppositeDirections", 20, West, 50, East, 75, 117.047,
                    "Ground slope 20\u00B0 to the west, dip 50\u00B0 to the east, true "
                    "thickness 75, outcrop width 117.05"},
        CaptionCase{"BothWestSeenFromTheWest", 35, West, 10, West, -4, 2.125,
                    "Ground slope 35\u00B0 to the west, dip 10\u00B0 to the west, true thickness "
                    "-4, outcrop width 2.13, block seen from the west"},
        CaptionCase{"JustSeenFromTheEast", 26, West, 10, West, 50, 2.125,
                    "Ground slope 26\u00B0 to the west, dip 10\u00B0 to the west, true thickness "
                    "50, outcrop width 2.13"},
        // A horizontal bed has no dip direction to name, whatever the controls hold.
        CaptionCase{"HorizontalBed", 20, East, 0, West, 50, 146.19,
                    "Ground slope 20\u00B0 to the east, dip 0\u00B0 (horizontal bed), true "
                    "thickness 50, outcrop width 146.19"}),
    [](const ::testing::TestParamInfo<CaptionCase>& param) {
        return std::string(param.param.name);
    });

TEST_F(WindowTest, PrintingToAPdfFileWritesTheDrawing) {
    const QString path = workDir.filePath(QStringLiteral("drawing.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // An empty optional means the print succeeded; a failure comes back as text.
    EXPECT_EQ(PrintDrawing(printer, Picture(), DrawingSummaryText(State())), std::nullopt);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Reading these five bytes moves the file position, so the file is rewound before the whole of
    // it is searched.
    EXPECT_EQ(file.read(5), QByteArray("%PDF-"));
    // The drawing goes in as an image of its own.
    file.seek(0);
    EXPECT_TRUE(file.readAll().contains("/Subtype /Image"));
}

TEST_F(WindowTest, PrintingWhereNoFileCanBeMadeSaysSo) {
    // The folder "missing" is never made, so the file cannot be created in it.
    const QString path = workDir.filePath(QStringLiteral("missing/drawing.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const std::optional<QString> error =
        PrintDrawing(printer, Picture(), DrawingSummaryText(State()));
    ASSERT_TRUE(error.has_value());
    // The message has to name the path, so that the user learns which file failed.
    EXPECT_TRUE(error->contains(path)) << error->toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace korvalen::testing
