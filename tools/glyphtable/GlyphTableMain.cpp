// korvalen-glyph-table <output.cpp>: renders every glyph the drawing writes, in the faces
// the desktop resolves ("MS Sans Serif" through the look-alike fonts) and at every turn the
// labels take, and writes them with their advances and kerning as a C++ table. The canvas
// stamps text from that table, so figures need no font machinery when they are drawn.
//
// A glyph's pixels do not depend on where it is drawn: the toolkit places each glyph at its
// pen position rounded down in x and to the nearest pixel in y (both after turning), and
// draws the same bitmap there. So each glyph is rendered once per turn at a known position
// and stored relative to that rounded position.
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTextStream>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "files/LookAlikeFonts.h"
#include "render/GlyphPlacement.h"

namespace {

using korvalen::glyphs::PenPosition;

// Text sizes are given in points; the surface has 96 pixels per inch.
int PixelSizeFor(int pointSize) {
    return static_cast<int>(std::lround(static_cast<double>(pointSize) * 96 / 72));
}

QFont BuildFont(const QString& family, int pointSize, bool bold, bool turned) {
    QFont font(family);
    font.setPixelSize(PixelSizeFor(pointSize));
    font.setBold(bold);
    // Pure colours only, so text never blends into the exclusive-or colours. A bitmap face
    // cannot be turned, so turned text takes the nearest outline face.
    font.setStyleStrategy(turned ? QFont::StyleStrategy(QFont::NoAntialias | QFont::ForceOutline)
                                 : QFont::NoAntialias);
    return font;
}

struct FaceRequest {
    QString Family;
    int PointSize;
    bool Bold;
    QString Characters;
    std::vector<int> Escapements;  // tenths of a degree
};

QString UprightCharacters() {
    QString chars;
    for (char16_t c = 32; c < 127; ++c) {
        chars += QChar(c);
    }
    for (char16_t c = 0xA0; c <= 0xFF; ++c) {
        chars += QChar(c);
    }
    // Symbols of the legends and the tests' texts.
    chars += QString::fromUtf8("αδ−·∞…‘’“”–—€");
    return chars;
}

// What turned labels can hold: the tags in every language and numbers, infinite ones too;
// printable ASCII covers them all.
QString TurnedCharacters() {
    QString chars;
    for (char16_t c = 32; c < 127; ++c) {
        chars += QChar(c);
    }
    return chars;
}

QString CppString(const std::vector<std::uint8_t>& bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size() * 4));
    int column = 0;
    out += QLatin1Char('"');
    for (std::uint8_t b : bytes) {
        out += QStringLiteral("\\%1").arg(b, 3, 8, QLatin1Char('0'));
        if (++column == 40) {
            out += QStringLiteral("\"\n    \"");
            column = 0;
        }
    }
    out += QLatin1Char('"');
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvalen-glyph-table <output.cpp>\n");
        return 2;
    }
    korvalen::RegisterLookAlikeFonts();

    // Every whole degree of half a turn either way; upright text has a face of its own.
    std::vector<int> everyTurn;
    for (int degrees = -180; degrees <= 180; ++degrees) {
        if (degrees != 0) {
            everyTurn.push_back(degrees * 10);
        }
    }
    const QString face = QStringLiteral("MS Sans Serif");
    const std::vector<FaceRequest> requests = {
        {face, 8, false, UprightCharacters(), {0}},
        {face, 10, false, UprightCharacters(), {0}},
        {face, 10, false, TurnedCharacters(), everyTurn},
    };

    QString faces;
    QString strikes;
    QString glyphsText;
    std::vector<std::uint8_t> bits;
    int glyphCount = 0;
    int faceIndex = 0;
    QString charsText;
    QString advancesText;
    QString kernsText;
    int charCount = 0;
    int kernCount = 0;

    QImage device(1, 1, QImage::Format_RGB32);
    for (const FaceRequest& request : requests) {
        const bool anyTurned = request.Escapements.size() > 1 || request.Escapements[0] != 0;
        const QFont font = BuildFont(request.Family, request.PointSize, request.Bold, anyTurned);
        const QFontMetrics metrics(font, &device);
        const QFontMetricsF exact(font, &device);
        const int firstChar = charCount;
        for (const QChar c : request.Characters) {
            charsText += QStringLiteral("%1,").arg(c.unicode());
            const double advance = exact.horizontalAdvance(c);
            advancesText += QStringLiteral("%1,").arg(std::lround(advance * 64));
            ++charCount;
        }
        const int firstKern = kernCount;
        for (const QChar a : request.Characters) {
            for (const QChar b : request.Characters) {
                const double pair = exact.horizontalAdvance(QString(a) + b);
                const long kern = std::lround(
                    (pair - exact.horizontalAdvance(a) - exact.horizontalAdvance(b)) * 64);
                if (kern != 0) {
                    kernsText +=
                        QStringLiteral("{%1,%2,%3},").arg(a.unicode()).arg(b.unicode()).arg(kern);
                    ++kernCount;
                }
            }
        }
        faces += QStringLiteral("    {\"%1\", %2, %3, %4, %5, %6, %7, %8, %9, %10},\n")
                     .arg(request.Family)
                     .arg(request.PointSize)
                     .arg(request.Bold ? "true" : "false")
                     .arg(metrics.ascent())
                     .arg(metrics.height())
                     .arg(firstChar)
                     .arg(charCount - firstChar)
                     .arg(firstKern)
                     .arg(kernCount - firstKern)
                     .arg(metrics.descent());
        for (const int escapement : request.Escapements) {
            strikes += QStringLiteral("    {%1, %2, %3},\n")
                           .arg(faceIndex)
                           .arg(escapement)
                           .arg(glyphCount);
            const int canvasSize = 4 * metrics.height() + 16;
            const int origin = canvasSize / 2;
            for (const QChar c : request.Characters) {
                QImage image(canvasSize, canvasSize, QImage::Format_RGB32);
                image.fill(0xff000000U);
                {
                    QPainter painter(&image);
                    painter.setRenderHint(QPainter::Antialiasing, false);
                    painter.setRenderHint(QPainter::TextAntialiasing, false);
                    painter.translate(origin, origin);
                    painter.rotate(-escapement / 10.0);
                    painter.setFont(font);
                    painter.setPen(QColor(255, 255, 255));
                    painter.drawText(QPointF(0.0, metrics.ascent()), QString(c));
                }
                const PenPosition pen =
                    korvalen::glyphs::PlaceGlyph(origin, origin, escapement, 0, metrics.ascent());
                int left = canvasSize, top = canvasSize, right = -1, bottom = -1;
                for (int y = 0; y < canvasSize; ++y) {
                    const auto* row =
                        reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
                    for (int x = 0; x < canvasSize; ++x) {
                        if ((row[x] & 0xffffffU) != 0) {
                            left = std::min(left, x);
                            right = std::max(right, x);
                            top = std::min(top, y);
                            bottom = std::max(bottom, y);
                        }
                    }
                }
                const std::size_t offset = bits.size();
                if (right < 0) {
                    glyphsText += QStringLiteral("{0,0,0,0,%1},").arg(offset);
                } else {
                    const int width = right - left + 1;
                    const int height = bottom - top + 1;
                    for (int y = top; y <= bottom; ++y) {
                        const auto* row =
                            reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
                        std::uint8_t byte = 0;
                        int used = 0;
                        for (int x = left; x <= right; ++x) {
                            byte = static_cast<std::uint8_t>(
                                byte | (((row[x] & 0xffffffU) != 0 ? 1 : 0) << (7 - used)));
                            if (++used == 8) {
                                bits.push_back(byte);
                                byte = 0;
                                used = 0;
                            }
                        }
                        if (used != 0) {
                            bits.push_back(byte);
                        }
                    }
                    glyphsText += QStringLiteral("{%1,%2,%3,%4,%5},")
                                      .arg(left - pen.X)
                                      .arg(top - pen.Y)
                                      .arg(width)
                                      .arg(height)
                                      .arg(offset);
                }
                ++glyphCount;
                if (glyphCount % 8 == 0) {
                    glyphsText += QStringLiteral("\n    ");
                }
            }
        }
        ++faceIndex;
    }

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "korvalen-glyph-table: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << "// Generated by korvalen-glyph-table at build time; do not edit.\n"
        << "#include \"render/GlyphTable.h\"\n\n"
        << "namespace korvalen::glyphs {\n\n"
        << "namespace {\n"
        << "const char32_t kChars[] = {" << charsText << "};\n"
        << "const std::int32_t kAdvances[] = {" << advancesText << "};\n"
        << "const KernPair kKerns[] = {" << kernsText << "{0, 0, 0}};\n"
        << "const GlyphBitmap kGlyphs[] = {\n    " << glyphsText << "\n};\n"
        << "const char kBits[] =\n    " << CppString(bits) << ";\n"
        << "const Face kFaces[] = {\n"
        << faces << "};\n"
        << "const Strike kStrikes[] = {\n"
        << strikes << "};\n"
        << "}  // namespace\n\n"
        << "const Table& TheTable() {\n"
        << "    static const Table table{kChars, kAdvances, kKerns, " << kernCount << ", kGlyphs,\n"
        << "        reinterpret_cast<const std::uint8_t*>(kBits), kFaces, " << requests.size()
        << ", kStrikes, " << (strikes.count(QLatin1Char('\n'))) << "};\n"
        << "    return table;\n"
        << "}\n\n"
        << "}  // namespace korvalen::glyphs\n";
    return 0;
}
