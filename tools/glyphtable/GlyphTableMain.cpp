// korvalen-glyph-table <output.cpp> <drawn-characters.txt> [<apart.cpp> <turned.bin>]: renders
// every glyph the drawing writes, in the faces the desktop resolves ("MS Sans Serif" through
// the look-alike fonts) and at every turn the labels take, and writes them with their advances
// and kerning as a C++ table. The canvas stamps text from that table, so figures need no font
// machinery when they are drawn. Besides a fixed repertoire (printable ASCII, and upright Latin-1
// and a few symbols), the faces hold every character that korvalen-drawn-characters found in the
// texts the drawing writes in every language: the upright ones in the upright faces, those
// of the turned labels in the turned face. A character that no face draws stops the build.
//
// A glyph's pixels do not depend on where it is drawn: the toolkit places each glyph at its
// pen position rounded down in x and to the nearest pixel in y (both after turning), and
// draws the same bitmap there. So each glyph is rendered once per turn at a known position
// and stored relative to that rounded position.
//
// The glyphs are stored deflated face by face, in the order GlyphTable.h gives (a character's
// turns one after the other), which keeps the table a fifth of its size. With the two further
// outputs it also writes the table with the turned face's glyphs left out (`apart.cpp`, for the
// page's module) and those glyphs' deflated stream as a file of its own (`turned.bin`), which
// the page fetches once it has drawn its first picture: they are most of the table, and only
// a label held on the bed needs them.
#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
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

// The fixed repertoire of the upright faces: any ASCII text, Latin-1, and the symbols of the
// tests' texts.
QString UprightCharacters() {
    QString chars;
    for (char16_t c = 32; c < 127; ++c) {
        chars += QChar(c);
    }
    for (char16_t c = 0xA0; c <= 0xFF; ++c) {
        chars += QChar(c);
    }
    chars += QString::fromUtf8("αδΔ−·∞…‘’“”–—€");
    return chars;
}

// The fixed repertoire of the turned face: printable ASCII, which holds every number.
QString TurnedCharacters() {
    QString chars;
    for (char16_t c = 32; c < 127; ++c) {
        chars += QChar(c);
    }
    return chars;
}

// `base` and, after it, each character of `more` that it does not hold.
QString WithCharacters(QString base, const QString& more) {
    for (const QChar c : more) {
        if (!base.contains(c)) {
            base += c;
        }
    }
    return base;
}

// The characters of korvalen-drawn-characters' file: its "upright " and "turned " lines.
struct DrawnCharacters {
    QString Upright;
    QString Turned;
};

DrawnCharacters ReadDrawnCharacters(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "korvalen-glyph-table: cannot read %s\n", qUtf8Printable(path));
        std::exit(2);
    }
    DrawnCharacters drawn;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line);
        if (text.startsWith(QStringLiteral("upright "))) {
            drawn.Upright = text.mid(8);
        } else if (text.startsWith(QStringLiteral("turned "))) {
            drawn.Turned = text.mid(7);
        }
    }
    for (const QChar c : drawn.Upright + drawn.Turned) {
        if (c.isSurrogate()) {
            std::fprintf(stderr,
                         "korvalen-glyph-table: the drawing writes a character beyond U+FFFF, "
                         "which the table cannot hold\n");
            std::exit(1);
        }
    }
    return drawn;
}

// How a face is named in the build's messages: "MS Sans Serif 10 pt upright", "MS Sans Serif
// 10 pt turned".
QString FaceName(const FaceRequest& request, bool turned) {
    return QStringLiteral("%1 %2 pt%3 %4")
        .arg(request.Family)
        .arg(request.PointSize)
        .arg(request.Bold ? QStringLiteral(" bold") : QString())
        .arg(turned ? QStringLiteral("turned") : QStringLiteral("upright"));
}

QString CharacterName(QChar c) {
    return QStringLiteral("U+%1 '%2'")
        .arg(QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper())
        .arg(c);
}

// A character that leaves no ink by its nature: spaces and the invisible format characters.
bool DrawsBlank(QChar c) {
    return c.isSpace() || c.category() == QChar::Other_Format;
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

// One rendered glyph: its box relative to the rounded pen position, and its rows of bits.
struct RenderedGlyph {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Bits;
};

// One face's glyphs as GlyphTable.h describes them, deflated: their boxes strike by strike,
// then their bits character by character, strike by strike. `strikes` holds the face's
// glyphs strike by strike, all strikes the same characters.
struct PackedFace {
    QByteArray Deflated;
    qsizetype Size = 0;
};

PackedFace PackFace(const std::vector<std::vector<RenderedGlyph>>& strikes) {
    QByteArray lefts, tops, widths, heights, bits;
    for (const auto& strike : strikes) {
        for (const RenderedGlyph& glyph : strike) {
            if (glyph.Left < -128 || glyph.Left > 127 || glyph.Top < -128 || glyph.Top > 127 ||
                glyph.Width > 255 || glyph.Height > 255) {
                std::fprintf(stderr, "korvalen-glyph-table: a glyph too large to store\n");
                std::exit(1);
            }
            lefts += static_cast<char>(glyph.Left + 128);
            tops += static_cast<char>(glyph.Top + 128);
            widths += static_cast<char>(glyph.Width);
            heights += static_cast<char>(glyph.Height);
        }
    }
    for (std::size_t c = 0; c < strikes.front().size(); ++c) {
        for (const auto& strike : strikes) {
            const std::vector<std::uint8_t>& rows = strike[c].Bits;
            bits.append(reinterpret_cast<const char*>(rows.data()),
                        static_cast<qsizetype>(rows.size()));
        }
    }
    const QByteArray whole = lefts + tops + widths + heights + bits;
    // qCompress gives the length (4 bytes), then a zlib stream: a 2-byte header, the raw
    // deflate stream and a 4-byte check sum.
    const QByteArray zlib = qCompress(whole, 9);
    if (zlib.size() < 10 || (static_cast<unsigned char>(zlib[5]) & 0x20) != 0) {
        std::fprintf(stderr, "korvalen-glyph-table: unexpected compressed form\n");
        std::exit(1);
    }
    return {zlib.mid(6, zlib.size() - 10), whole.size()};
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr,
                     "usage: korvalen-glyph-table <output.cpp> <drawn-characters.txt> "
                     "[<output-apart.cpp> <turned-glyphs.bin>]\n");
        return 2;
    }
    korvalen::RegisterLookAlikeFonts();
    const DrawnCharacters drawn = ReadDrawnCharacters(QString::fromLocal8Bit(argv[2]));
    const QString upright = WithCharacters(UprightCharacters(), drawn.Upright);
    const QString turned = WithCharacters(TurnedCharacters(), drawn.Turned);

    // Every whole degree of half a turn either way; upright text has a face of its own.
    std::vector<int> everyTurn;
    for (int degrees = -180; degrees <= 180; ++degrees) {
        if (degrees != 0) {
            everyTurn.push_back(degrees * 10);
        }
    }
    const QString face = QStringLiteral("MS Sans Serif");
    const std::vector<FaceRequest> requests = {
        {face, 8, false, upright, {0}},
        {face, 10, false, upright, {0}},
        {face, 10, false, turned, everyTurn},
    };

    QString faces;
    QString strikes;
    std::vector<std::vector<std::vector<RenderedGlyph>>> rendered;
    int glyphCount = 0;
    int faceIndex = 0;
    QString charsText;
    QString advancesText;
    QString kernsText;
    int charCount = 0;
    int kernCount = 0;

    QStringList faults;
    QImage device(1, 1, QImage::Format_RGB32);
    for (const FaceRequest& request : requests) {
        const bool anyTurned = request.Escapements.size() > 1 || request.Escapements[0] != 0;
        const QFont font = BuildFont(request.Family, request.PointSize, request.Bold, anyTurned);
        const QFontMetrics metrics(font, &device);
        const QFontMetricsF exact(font, &device);
        // A character the font cannot draw would come out as the box of a missing glyph, or
        // as nothing: the table is not made, so that no text silently loses it.
        for (const QChar c : request.Characters) {
            if (!metrics.inFontUcs4(c.unicode())) {
                faults << QStringLiteral("no face on this machine draws %1 in %2")
                              .arg(CharacterName(c), FaceName(request, anyTurned));
            }
        }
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
        std::vector<std::vector<RenderedGlyph>>& faceGlyphs = rendered.emplace_back();
        // The turns at which a character that should show leaves no ink.
        std::map<char16_t, std::vector<int>> blankTurns;
        for (const int escapement : request.Escapements) {
            strikes += QStringLiteral("    {%1, %2, %3},\n")
                           .arg(faceIndex)
                           .arg(escapement)
                           .arg(glyphCount);
            std::vector<RenderedGlyph>& strikeGlyphs = faceGlyphs.emplace_back();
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
                RenderedGlyph& glyph = strikeGlyphs.emplace_back();
                if (right < 0 && !DrawsBlank(c)) {
                    blankTurns[c.unicode()].push_back(escapement);
                }
                if (right >= 0) {
                    glyph.Left = static_cast<int>(left - pen.X);
                    glyph.Top = static_cast<int>(top - pen.Y);
                    glyph.Width = right - left + 1;
                    glyph.Height = bottom - top + 1;
                    for (int y = top; y <= bottom; ++y) {
                        const auto* row =
                            reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
                        std::uint8_t byte = 0;
                        int used = 0;
                        for (int x = left; x <= right; ++x) {
                            byte = static_cast<std::uint8_t>(
                                byte | (((row[x] & 0xffffffU) != 0 ? 1 : 0) << (7 - used)));
                            if (++used == 8) {
                                glyph.Bits.push_back(byte);
                                byte = 0;
                                used = 0;
                            }
                        }
                        if (used != 0) {
                            glyph.Bits.push_back(byte);
                        }
                    }
                }
                ++glyphCount;
            }
        }
        for (const auto& [c, turns] : blankTurns) {
            faults << QStringLiteral(
                          "%1 leaves no ink in %2 (at %3 of its %4 turns, the first "
                          "%5 degrees)")
                          .arg(CharacterName(QChar(c)), FaceName(request, anyTurned))
                          .arg(turns.size())
                          .arg(request.Escapements.size())
                          .arg(turns.front() / 10.0);
        }
        ++faceIndex;
    }
    if (!faults.isEmpty()) {
        for (const QString& fault : faults) {
            std::fprintf(stderr, "korvalen-glyph-table: %s\n", qUtf8Printable(fault));
        }
        std::fprintf(stderr,
                     "korvalen-glyph-table: the drawing's texts need these characters; install "
                     "a font that has them (tools/install-deps.sh) or take them out of the "
                     "texts (the translation catalogues, or the faces' fixed characters in "
                     "tools/glyphtable/GlyphTableMain.cpp)\n");
        // No table of an earlier run may stand in for the one that could not be made.
        QFile::remove(QString::fromLocal8Bit(argv[1]));
        return 1;
    }
    // The table whole, and, where asked, the table with the turned face's glyphs kept apart
    // in a file of their own (for the page, which fetches them once it has shown itself).
    const bool apart = argc == 5;
    std::vector<std::uint8_t> apartBytes;
    QString deflatedText;
    QString apartDeflatedText;
    QString packedText;
    QString apartPackedText;
    int firstGlyph = 0;
    for (std::size_t f = 0; f < rendered.size(); ++f) {
        const PackedFace packed = PackFace(rendered[f]);
        const std::vector<std::uint8_t> deflated(packed.Deflated.begin(), packed.Deflated.end());
        const int count = static_cast<int>(rendered[f].size() * rendered[f].front().size());
        const QString array =
            QStringLiteral("const char kDeflated%1[] =\n    %2;\n").arg(f).arg(CppString(deflated));
        const QString entry =
            QStringLiteral(
                "    {%1, %2, reinterpret_cast<const std::uint8_t*>(kDeflated%3), "
                "%4, %5},\n")
                .arg(firstGlyph)
                .arg(count)
                .arg(f)
                .arg(deflated.size())
                .arg(packed.Size);
        deflatedText += array;
        packedText += entry;
        if (rendered[f].size() > 1) {
            apartBytes = deflated;
            apartPackedText += QStringLiteral("    {%1, %2, nullptr, %3, %4},\n")
                                   .arg(firstGlyph)
                                   .arg(count)
                                   .arg(deflated.size())
                                   .arg(packed.Size);
        } else {
            apartDeflatedText += array;
            apartPackedText += entry;
        }
        firstGlyph += count;
    }
    const auto writeTable = [&](const char* path, const QString& arrays, const QString& packs) {
        QFile file(QString::fromLocal8Bit(path));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            std::fprintf(stderr, "korvalen-glyph-table: cannot write %s\n", path);
            return false;
        }
        QTextStream out(&file);
        out << "// Generated by korvalen-glyph-table at build time; do not edit.\n"
            << "#include \"render/GlyphTable.h\"\n\n"
            << "namespace korvalen::glyphs {\n\n"
            << "namespace {\n"
            << "const char32_t kChars[] = {" << charsText << "};\n"
            << "const std::int32_t kAdvances[] = {" << advancesText << "};\n"
            << "const KernPair kKerns[] = {" << kernsText << "{0, 0, 0}};\n"
            << "const Face kFaces[] = {\n"
            << faces << "};\n"
            << "const Strike kStrikes[] = {\n"
            << strikes << "};\n"
            << arrays << "const PackedGlyphs kGlyphs[] = {\n"
            << packs << "};\n"
            << "}  // namespace\n\n"
            << "const Table& TheTable() {\n"
            << "    static const Table table{kChars, kAdvances, kKerns, " << kernCount
            << ", kFaces, " << requests.size() << ", kStrikes, " << strikes.count(QLatin1Char('\n'))
            << ", kGlyphs};\n"
            << "    return table;\n"
            << "}\n\n"
            << "}  // namespace korvalen::glyphs\n";
        return true;
    };
    if (!writeTable(argv[1], deflatedText, packedText)) {
        return 1;
    }
    if (apart) {
        if (!writeTable(argv[3], apartDeflatedText, apartPackedText)) {
            return 1;
        }
        QFile bytes(QString::fromLocal8Bit(argv[4]));
        if (!bytes.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            bytes.write(reinterpret_cast<const char*>(apartBytes.data()),
                        static_cast<qsizetype>(apartBytes.size())) !=
                static_cast<qint64>(apartBytes.size())) {
            std::fprintf(stderr, "korvalen-glyph-table: cannot write %s\n", argv[4]);
            return 1;
        }
    }
    return 0;
}
