// Text stamped from the glyph table against the same text drawn by the toolkit's painter in
// the desktop's faces: equal pixel for pixel, upright and at every turn the labels take.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "files/SurfaceImage.h"
#include "render/Canvas.h"
#include "render/GlyphTable.h"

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

const Label kLabels[] = {
    {"WidthTag", 10, "OW 117.05"},
    {"ThicknessTag", 10, " TT  50"},
    {"AskedThickness", 10, " TT ?"},
    {"GermanTags", 10, "AB 57,74 WM"},
    {"SpanishTags", 10, "AA 57,74 ER"},
    {"FrenchTags", 10, "LA 57,74 \u00C9R"},
    {"PortugueseTags", 10, "LA 57,74 EV"},
    {"Negative", 10, "OW -3.25"},
    {"Infinite", 10, "OW INF"},
    {"Letters", 10, "HHHH far away"},
};

// Legends and other upright texts, in both sizes the drawing uses.
const Label kUprightOnly[] = {
    {"LegendLine", 10, "Ground slope 20° towards the right (east)"},
    {"GermanLegend", 10, "Einfallen 45° nach links (Westen) ä ö ü ß"},
    {"SpanishLegend", 10, "Buzamiento 45° hacia la izquierda (oeste) á é í ó ú ñ"},
    {"FrenchLegend", 10, "Face avant\u00A0: PA 45° vers l'ouest é è ê à ç ô « »"},
    {"PortugueseLegend", 10, "Mergulho 45° para a esquerda (oeste) ã õ ç â ê"},
    {"DefaultSize", 8, "far away WWWW AVAVA Tj"},
};

// The legend lines of problems read from a map, with characters beyond Latin-1: the elevation
// difference's Δ and the minus of a negative number.
const Label kMapLegends[] = {
    {"ElevationDifference", 10, "\u0394z = 80.33"},
    {"GermanMapLegend", 10, "h = \u221212,50  \u0394z = 3,25"},
};

std::string LabelName(const ::testing::TestParamInfo<Label>& label) {
    return label.param.name;
}

INSTANTIATE_TEST_SUITE_P(Labels, UprightText, ::testing::ValuesIn(kLabels), LabelName);
INSTANTIATE_TEST_SUITE_P(Legends, UprightText, ::testing::ValuesIn(kUprightOnly), LabelName);
INSTANTIATE_TEST_SUITE_P(MapLegends, UprightText, ::testing::ValuesIn(kMapLegends), LabelName);
INSTANTIATE_TEST_SUITE_P(Labels, TurnedLabel, ::testing::ValuesIn(kLabels), LabelName);

// The ink of a text drawn by the canvas in blue, as a set of pixels.
std::set<std::pair<int, int>> Ink(const std::string& text) {
    FontDescription font;
    font.PointSize = 10;
    font.Color = clBlue;
    const QImage image = TableText(font, 7, 30, text, false);
    std::set<std::pair<int, int>> ink;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (image.pixel(x, y) == 0xff0000ffU) {
                ink.insert({x, y});
            }
        }
    }
    return ink;
}

struct Symbol {
    std::string name;
    std::string utf8;
};

void PrintTo(const Symbol& symbol, std::ostream* out) {
    *out << symbol.name;
}

class LegendSymbol : public ::testing::TestWithParam<Symbol> {};

// A character of the legends written after a "z": the z keeps its pixels, and the character
// adds ink of its own to the right of where the z begins.
TEST_P(LegendSymbol, IsDrawnWhereItStands) {
    const std::set<std::pair<int, int>> alone = Ink("z");
    const std::set<std::pair<int, int>> both = Ink("z" + GetParam().utf8);
    ASSERT_FALSE(alone.empty());
    EXPECT_TRUE(std::includes(both.begin(), both.end(), alone.begin(), alone.end()));
    int zLeft = kSize;
    for (const auto& [x, y] : alone) {
        zLeft = std::min(zLeft, x);
    }
    int added = 0;
    for (const auto& pixel : both) {
        if (!alone.contains(pixel)) {
            ++added;
            EXPECT_GT(pixel.first, zLeft);
        }
    }
    EXPECT_GE(added, 3);
}

const Symbol kLegendSymbols[] = {
    {"Delta", "\u0394"},       {"Minus", "\u2212"},  {"Alpha", "\u03B1"},
    {"Delta_small", "\u03B4"}, {"Degree", "\u00B0"}, {"Umlaut", "\u00E4"},
};

std::string SymbolName(const ::testing::TestParamInfo<Symbol>& symbol) {
    return symbol.param.name;
}

INSTANTIATE_TEST_SUITE_P(Legends, LegendSymbol, ::testing::ValuesIn(kLegendSymbols), SymbolName);

struct Lookup {
    std::string name;
    int pointSize;
    int escapement;
    std::string text;
    std::u32string notDrawn;
};

void PrintTo(const Lookup& lookup, std::ostream* out) {
    *out << lookup.name;
}

class NotDrawn : public ::testing::TestWithParam<Lookup> {};

// What the build's check of the drawing's texts asks the table: which characters of a text
// the canvas would leave out in a font.
TEST_P(NotDrawn, NamesTheCharactersTheFontLacks) {
    FontDescription font;
    font.PointSize = GetParam().pointSize;
    font.Escapement = GetParam().escapement;
    EXPECT_EQ(glyphs::CharactersNotDrawn(font, GetParam().text), GetParam().notDrawn);
}

const Lookup kLookups[] = {
    {"Legend", 10, 0, "\u0394z = \u221212,50 \u00B0\u00E4", U""},
    {"DefaultSize", 8, 0, "far away \u00DF", U""},
    {"Tag", 10, 450, "OW 117.05", U""},
    {"TurnBeyondHalfATurn", 10, 3900, " TT ?", U""},
    {"TurnedLegendSymbols", 10, -300, "\u0394z = 1", U"\u0394"},
    {"NoFaceHasIt", 10, 0, "a\u5B57b\u5B57", U"\u5B57\u5B57"},
    {"NoSuchSize", 12, 0, "OW", U"OW"},
    {"NoSuchTurnedSize", 8, 900, "TT", U"TT"},
};

std::string LookupName(const ::testing::TestParamInfo<Lookup>& lookup) {
    return lookup.param.name;
}

INSTANTIATE_TEST_SUITE_P(Fonts, NotDrawn, ::testing::ValuesIn(kLookups), LookupName);

}  // namespace
}  // namespace korvalen
