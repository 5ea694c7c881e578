// The canvas's font and text, stamped from the glyph table made at build time.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "render/Canvas.h"
#include "render/GlyphPlacement.h"
#include "render/GlyphTable.h"
#include "render/RasterOps.h"

namespace korvalen {

namespace {

using glyphs::Face;
using glyphs::GlyphBitmap;
using glyphs::Strike;
using glyphs::Table;
using glyphs::TheTable;
using raster::kOpaque;
using raster::kRgbBits;

// UTF-8 into code points; a malformed sequence gives U+FFFD for its first byte.
std::u32string DecodeUtf8(std::string_view text) {
    // The lead byte gives the number of continuation bytes and the top bits; each continuation
    // byte adds six bits. C3 A9 gives 3, then 3 * 64 + 41 = 233, U+00E9. The casts to unsigned
    // char matter where char is signed, as bytes from 0x80 up would otherwise compare as negative.
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        // Keeps the loop below from reading past the end. Advancing by one byte makes a cut-off E2
        // 82 give two U+FFFD, since 82 cannot lead a sequence either.
        if (i + static_cast<std::size_t>(extra) >= text.size()) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // Only the lead byte is dropped, so a good character after it survives: C3 41 gives U+FFFD
        // and then A.
        if (!valid) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        out += code;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// The lengths are compared first because std::equal takes no end for the second range. tolower
// needs the unsigned char cast, as negative values other than EOF are undefined for it.
bool SameFamily(const char* a, const std::string& b) {
    const std::string_view first(a);
    return first.size() == b.size() &&
           std::equal(first.begin(), first.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The strike of the font at its turn: upright text and turned text come from faces of their
// own (a turned face is an outline face).
// A turn beyond half a turn either way is looked up as the same turn within it.
const Strike* FindStrike(const Table& table, const FontDescription& font) {
    // The remainder keeps its sign, so 2700 becomes -900 and -2700 becomes 900. A turned strike is
    // matched by its stored escapement as it stands, so the table must hold it in this same
    // reduced form.
    const bool turned = font.Escapement % 3600 != 0;
    int escapement = font.Escapement % 3600;
    if (escapement > 1800) {
        escapement -= 3600;
    } else if (escapement < -1800) {
        escapement += 3600;
    }
    for (int s = 0; s < table.StrikeCount; ++s) {
        const Strike& strike = table.Strikes[s];
        const Face& face = table.Faces[strike.FaceIndex];
        const bool strikeTurned = strike.Escapement % 3600 != 0;
        // Size, weight and turn must match exactly; nothing is scaled or substituted. The first
        // match wins, and without one the callers measure and draw nothing.
        if (strikeTurned == turned && (!turned || strike.Escapement == escapement) &&
            face.PointSize == font.PointSize && face.Bold == font.Bold &&
            SameFamily(face.Family, font.Family)) {
            return &strike;
        }
    }
    return nullptr;
}

// One face's characters and kerning pairs, looked up by hashing instead of walking the
// table's lists: every paint measures and lays out its texts, several times a slider step.
// Where the table lists a character or a pair twice, the first counts, as a walk finds it.
struct FaceLookup {
    std::unordered_map<char32_t, int> Index;
    std::unordered_map<std::uint64_t, std::int32_t> Kerns;
};

std::uint64_t PairKey(char32_t a, char32_t b) {
    return (static_cast<std::uint64_t>(a) << 32) | static_cast<std::uint64_t>(b);
}

std::vector<FaceLookup> LookupsOf(const Table& table) {
    std::vector<FaceLookup> lookups(static_cast<std::size_t>(table.FaceCount));
    for (int f = 0; f < table.FaceCount; ++f) {
        const Face& face = table.Faces[f];
        FaceLookup& lookup = lookups[static_cast<std::size_t>(f)];
        for (int i = 0; i < face.CharCount; ++i) {
            lookup.Index.emplace(table.Chars[face.FirstChar + i], i);
        }
        for (int k = face.FirstKern; k < face.FirstKern + face.KernCount; ++k) {
            lookup.Kerns.emplace(PairKey(table.Kerns[k].First, table.Kerns[k].Second),
                                 table.Kerns[k].Adjust);
        }
    }
    return lookups;
}

// The lookup of a face of the table (there is one table, TheTable()).
const FaceLookup& LookupOf(const Table& table, const Face& face) {
    static const std::vector<FaceLookup> lookups = LookupsOf(table);
    return lookups[static_cast<std::size_t>(&face - table.Faces)];
}

std::optional<int> CharIndex(const Table& table, const Face& face, char32_t c) {
    const FaceLookup& lookup = LookupOf(table, face);
    const auto found = lookup.Index.find(c);
    if (found == lookup.Index.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::int32_t Kerning(const Table& table, const Face& face, char32_t a, char32_t b) {
    const FaceLookup& lookup = LookupOf(table, face);
    const auto found = lookup.Kerns.find(PairKey(a, b));
    return found == lookup.Kerns.end() ? 0 : found->second;
}

// The pen position of every character along the baseline (64ths of a pixel), its index in the
// face (none when the face lacks it), and the advance of the whole text.
struct TextLayout {
    // Text, Pens and Indices run in parallel, one entry per code point rather than per byte;
    // TextOut walks them with one index.
    std::u32string Text;
    std::vector<std::int64_t> Pens;
    std::vector<std::optional<int>> Indices;
    std::int64_t Advance = 0;
};

TextLayout LayOut(const Table& table, const Face& face, std::string_view utf8) {
    TextLayout layout;
    layout.Text = DecodeUtf8(utf8);
    std::int64_t pen = 0;
    for (std::size_t i = 0; i < layout.Text.size(); ++i) {
        const std::optional<int> index = CharIndex(table, face, layout.Text[i]);
        layout.Pens.push_back(pen);
        layout.Indices.push_back(index);
        // A character the face lacks keeps its entries but takes no width. Kerning moves the
        // following character, so the last one has none: advances 640 and 576 with a kern of -32
        // give pens 0 and 608 and an Advance of 1184, 18.5 pixels before rounding.
        if (index) {
            pen += table.Advances[face.FirstChar + *index];
            if (i + 1 < layout.Text.size()) {
                pen += Kerning(table, face, layout.Text[i], layout.Text[i + 1]);
            }
        }
    }
    layout.Advance = pen;
    return layout;
}

}  // namespace

std::u32string glyphs::CharactersNotDrawn(const FontDescription& font, std::string_view utf8) {
    const Table& table = TheTable();
    const std::u32string text = DecodeUtf8(utf8);
    const Strike* strike = FindStrike(table, font);
    if (strike == nullptr) {
        return text;
    }
    const Face& face = table.Faces[strike->FaceIndex];
    std::u32string missing;
    for (const char32_t c : text) {
        if (!CharIndex(table, face, c)) {
            missing += c;
        }
    }
    return missing;
}

TPoint Canvas::TextExtent(std::string_view text) const {
    const Table& table = TheTable();
    const Strike* strike = text.empty() || pixels_.empty() ? nullptr : FindStrike(table, font_);
    if (strike == nullptr) {
        return {0, 0};
    }
    const Face& face = table.Faces[strike->FaceIndex];
    const std::int32_t magnification = std::max(1, font_.Magnification);
    return {static_cast<std::int32_t>(glyphs::NearestPixel(LayOut(table, face, text).Advance)) *
                magnification,
            face.Height * magnification};
}

const FontDescription& Canvas::Font() const {
    return font_;
}

void Canvas::SetFont(const FontDescription& font) {
    // No strike is looked up here, so an unavailable font is accepted and shows itself later as
    // text that draws nothing.
    font_ = font;
}

void Canvas::SetFontSize(int pointSize) {
    // A new size builds the font from its stored attributes, which carry no turn.
    font_.PointSize = pointSize;
    // Turned text therefore needs its escapement set after the size, not before.
    font_.Escapement = 0;
}

void Canvas::SetFontColor(TColor color) {
    font_.Color = color & kRgbBits;
}

void Canvas::StampText(std::int32_t x, std::int32_t y, std::string_view utf8) {
    SurfaceRect touched;
    const Table& table = TheTable();
    const Strike* strike = utf8.empty() ? nullptr : FindStrike(table, font_);
    if (strike != nullptr) {
        const Face& face = table.Faces[strike->FaceIndex];
        const TextLayout layout = LayOut(table, face, utf8);
        const std::u32string& text = layout.Text;
        const std::vector<std::int64_t>& pens = layout.Pens;
        const std::vector<std::optional<int>>& indices = layout.Indices;
        // A magnified text is the text's own pixels, each a square `m` wide, their offsets from
        // the origin (x, y) m times as long.
        const std::int64_t m = std::max(1, font_.Magnification);
        const std::int64_t boxWidth = glyphs::NearestPixel(layout.Advance) * m;
        const std::int64_t boxHeight = face.Height * m;
        const glyphs::Turn turn = glyphs::TurnOf(-font_.Escapement / 10.0);
        const auto box = [&](double bx, double by) {
            return std::pair<double, double>{x + turn.Cos * bx - turn.Sin * by,
                                             y + turn.Sin * bx + turn.Cos * by};
        };
        // The text's box, turned: filled with a solid brush, and part of what may change.
        double minX = x, maxX = x, minY = y, maxY = y;
        for (const auto& [bx, by] :
             {box(0, 0), box(static_cast<double>(boxWidth), 0),
              box(0, static_cast<double>(boxHeight)),
              box(static_cast<double>(boxWidth), static_cast<double>(boxHeight))}) {
            minX = std::min(minX, bx);
            maxX = std::max(maxX, bx);
            minY = std::min(minY, by);
            maxY = std::max(maxY, by);
        }
        const auto clampToInt = [](double v) {
            return static_cast<std::int64_t>(std::clamp(v, -4.0e12, 4.0e12));
        };
        std::int64_t left = clampToInt(std::floor(minX)) - 2;
        std::int64_t top = clampToInt(std::floor(minY)) - 2;
        std::int64_t right = clampToInt(std::floor(maxX)) + 3;
        std::int64_t bottom = clampToInt(std::floor(maxY)) + 3;
        if (brushStyle_ == BrushStyle::bsSolid && !pixels_.empty()) {
            const std::uint32_t fill = kOpaque | (brushColor_ & kRgbBits);
            const std::int64_t fromY = std::max<std::int64_t>(top, 0);
            const std::int64_t toY = std::min<std::int64_t>(bottom, height_);
            const std::int64_t fromX = std::max<std::int64_t>(left, 0);
            const std::int64_t toX = std::min<std::int64_t>(right, width_);
            for (std::int64_t py = fromY; py < toY; ++py) {
                for (std::int64_t px = fromX; px < toX; ++px) {
                    // The pixel's centre, turned back into the text's own frame.
                    const double cx = static_cast<double>(px) + 0.5 - x;
                    const double cy = static_cast<double>(py) + 0.5 - y;
                    const double u = turn.Cos * cx + turn.Sin * cy;
                    const double v = -turn.Sin * cx + turn.Cos * cy;
                    if (u >= 0.0 && u < static_cast<double>(boxWidth) && v >= 0.0 &&
                        v < static_cast<double>(boxHeight)) {
                        pixels_[static_cast<std::size_t>(py * width_ + px)] = fill;
                    }
                }
            }
        }
        const std::uint32_t ink = kOpaque | (font_.Color & kRgbBits);
        const glyphs::FaceGlyphs& faceGlyphs = glyphs::GlyphsOfFace(strike->FaceIndex);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!indices[i]) {
                continue;
            }
            const GlyphBitmap& glyph = faceGlyphs.Glyph(strike->FirstGlyph + *indices[i]);
            if (glyph.Width == 0) {
                continue;
            }
            const glyphs::PenPosition at =
                glyphs::PlaceGlyph(x, y, font_.Escapement, pens[i], face.Ascent);
            const std::int64_t gx = x + (at.X + glyph.Left - x) * m;
            const std::int64_t gy = y + (at.Y + glyph.Top - y) * m;
            left = std::min(left, gx);
            top = std::min(top, gy);
            right = std::max(right, gx + glyph.Width * m);
            bottom = std::max(bottom, gy + glyph.Height * m);
            if (pixels_.empty()) {
                continue;
            }
            const std::size_t rowBytes = (glyph.Width + 7u) / 8u;
            for (std::int64_t row = 0; row < glyph.Height * m; ++row) {
                const std::int64_t py = gy + row;
                if (py < 0 || py >= height_) {
                    continue;
                }
                const std::uint8_t* bits =
                    faceGlyphs.Bits(glyph) + static_cast<std::size_t>(row / m) * rowBytes;
                for (std::int64_t column = 0; column < glyph.Width * m; ++column) {
                    const std::int64_t px = gx + column;
                    if (px < 0 || px >= width_) {
                        continue;
                    }
                    const std::int64_t bit = column / m;
                    if ((bits[bit / 8] >> (7 - bit % 8)) & 1) {
                        pixels_[static_cast<std::size_t>(py * width_ + px)] = ink;
                    }
                }
            }
        }
        touched = ClippedBounds(left, top, right, bottom);
    }
    Changed(touched);
}

}  // namespace korvalen
