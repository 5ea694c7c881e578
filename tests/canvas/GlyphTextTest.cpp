// Text stamped from the glyph table against the same text drawn by the toolkit's painter in
// the desktop's faces: equal pixel for pixel, upright and at every turn the labels take.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <string>
#include <vector>

#include "files/SurfaceImage.h"
#include "render/Canvas.h"

namespace korvalen {
namespace {

// Both drawings are squares of this side, which lets Differing compare them without checking
// sizes.
constexpr int kSize = 160;

// The painter's drawing of the text, as the desktop did it before the table: the text's
// top-left corner at (x, y), turned about it, pure colours, outline faces when turned.
QImage PainterText(const FontDescription& font, int x, int y, const std::string& utf8,
                   bool solidBox) {
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(0xffffffffU);
    const QString text = QString::fromStdString(utf8);
    QFont qfont(QString::fromStdString(font.Family));
    // Points become pixels at 96 per inch, rounded half up in integers: 10 points give 960 / 72 =
    // 13 remainder 24, so 13, and 8 points give 10 remainder 48, so 11.
    qfont.setPixelSize(font.PointSize * 96 / 72 + (font.PointSize * 96 % 72 >= 36 ? 1 : 0));
    qfont.setBold(font.Bold);
    // Escapement counts tenths of a degree, so 3600 is a full turn and its multiples count as
    // upright.
    const bool turned = font.Escapement % 3600 != 0;
    qfont.setStyleStrategy(turned ? QFont::StyleStrategy(QFont::NoAntialias | QFont::ForceOutline)
                                  : QFont::NoAntialias);
    const QFontMetrics metrics(qfont, &image);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    // The origin moves first and the turn follows, so the text turns about (x, y). In the other
    // order the offset itself would be turned.
    painter.translate(x, y);
    // QPainter turns clockwise for positive angles, while a positive Escapement turns the other
    // way, hence the minus sign.
    painter.rotate(-font.Escapement / 10.0);
    if (solidBox) {
        painter.fillRect(QRectF(0.0, 0.0, metrics.horizontalAdvance(text), metrics.height()),
                         QColor(0, 255, 0));
    }
    painter.setFont(qfont);
    painter.setPen(QColor::fromRgb(0xff000000U | font.Color));
    // drawText places the baseline, so moving down by the ascent puts the top of the text at the
    // origin.
    painter.drawText(QPointF(0.0, metrics.ascent()), text);
    return image;
}

QImage TableText(const FontDescription& font, int x, int y, const std::string& text,
                 bool solidBox) {
    Canvas canvas(kSize, kSize);
    canvas.SetFont(font);
    if (solidBox) {
        canvas.SetBrushColor(RGB(0, 255, 0));
    } else {
        canvas.SetBrushStyle(BrushStyle::bsClear);
    }
    canvas.TextOut(x, y, text);
    // The canvas ends with this function, so the returned image needs pixels of its own.
    return SurfaceImage(canvas).copy();
}

int Differing(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Any difference in a channel counts, with no tolerance. Returning a count rather than
            // a flag lets a failure show how far apart the drawings are.
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

struct Label {
    std::string name;
    int pointSize;
    std::string text;
};

void PrintTo(const Label& label, std::ostream* out) {
    *out << label.name;
}

// Two fixtures, because the legends are only checked upright while the labels run through both.
class UprightText : public ::testing::TestWithParam<Label> {};
class TurnedLabel : public ::testing::TestWithParam<Label> {};

TEST_P(UprightText, EqualsThePainter) {
    FontDescription font;
    font.PointSize = GetParam().pointSize;
    font.Color = clBlue;
    for (const bool solid : {false, true}) {
        EXPECT_EQ(Differing(TableText(font, 7, 30, GetParam().text, solid),
                            PainterText(font, 7, 30, GetParam().text, solid)),
                  0)
            << (solid ? "on a solid box" : "on a clear background");
    }
}

TEST_P(TurnedLabel, EqualsThePainterAtEveryTurn) {
    FontDescription font;
    font.PointSize = 10;
    font.Color = clBlue;
    // Failing turns are collected instead of stopping at the first, so one run reports the first
    // bad turn and how many there are.
    std::vector<int> wrong;
    for (int degrees = -180; degrees <= 180; ++degrees) {
        // The upright case is left to UprightText, which also tries the solid box.
        if (degrees == 0) {
            continue;
        }
        font.Escapement = degrees * 10;
        // The text turns about the centre of the image, leaving about 80 pixels of room in each
        // direction.
        if (Differing(TableText(font, 80, 80, GetParam().text, false),
                      PainterText(font, 80, 80, GetParam().text, false)) != 0) {
            wrong.push_back(degrees);
        }
    }
    EXPECT_TRUE(wrong.empty()) << "first differing turn: " << (wrong.empty() ? 0 : wrong.front())
                               << " degrees, of " << wrong.size();
}

// Leading and doubled spaces are part of the texts, so the advance of a blank is compared too.
const Label kLabels[] = {
    {"WidthTag", 10, "OW 117.05"},    {"ThicknessTag", 10, " TT  50"},
    {"AskedThickness", 10, " TT ?"},  {"GermanTags", 10, "AB 57,74 WM"},
    {"Negative", 10, "OW -3.25"},     {"Infinite", 10, "OW INF"},
    {"Letters", 10, "HHHH far away"},
};

// Legends and other upright texts, in both sizes the drawing uses.
const Label kUprightOnly[] = {
    {"LegendLine", 10, "Ground slope 20° towards the right (east)"},
    {"GermanLegend", 10, "Einfallen 45° nach links (Westen) ä ö ü ß"},
    {"DefaultSize", 8, "far away WWWW AVAVA Tj"},
};

std::string LabelName(const ::testing::TestParamInfo<Label>& label) {
    return label.param.name;
}

// The test names come from the labels. Labels is used as a prefix twice, which works because the
// fixtures differ.
INSTANTIATE_TEST_SUITE_P(Labels, UprightText, ::testing::ValuesIn(kLabels), LabelName);
INSTANTIATE_TEST_SUITE_P(Legends, UprightText, ::testing::ValuesIn(kUprightOnly), LabelName);
INSTANTIATE_TEST_SUITE_P(Labels, TurnedLabel, ::testing::ValuesIn(kLabels), LabelName);

}  // namespace
}  // namespace korvalen
