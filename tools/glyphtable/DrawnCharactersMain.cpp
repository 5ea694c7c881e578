// korvalen-drawn-characters <output.txt>: every character the drawing writes, in English and
// in every language of the build (and the tests' catalogues where they are built), with
// either decimal separator, for korvalen-glyph-table, which renders them. The output holds
// two lines: "upright " and the characters of the upright texts, "turned " and those of the
// texts drawn at any turn, each in UTF-8, in the order of their code points.
//
// The drawing writes three kinds of text, all through the canvas's TextOut:
//  - the outcrop-width and true-thickness tags of a press on the drawing (the scene's words),
//  - the same tags on a problem's drawing, with the problem's values or "?",
//  - a problem's legend at the top left: slope, dip, and the map width and elevation
//    difference of the problems read from a map.
//  - the map of the ground surface: the north arrow's letter, the front edge's map length and
//    elevation difference, the contours' elevations, the scale bar's length and the dip.
// The tags lie along the bed at any turn, the legend and the map's texts are upright. The texts are
// made here by the functions every front end makes them with, over every kind of problem, both
// directions, level ground and horizontal beds, and numbers that hold every digit and sign.
#include <cstdio>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/DipAzimuth.h"
#include "geometry/Direction.h"
#include "geometry/NumberText.h"
#include "render/MapWords.h"
#include "render/SceneWords.h"
#include "teaching/ProblemKinds.h"
#include "teaching/Problems.h"
#include "words/Catalogue.h"
#include "words/MapWords.h"
#include "words/PredictionTexts.h"
#include "words/ProblemLabels.h"
#include "words/TextLanguage.h"

#ifdef KORVALEN_TEST_CATALOGUES
namespace korvalen::words {
std::span<const Catalogue* const> TestCatalogues();
}
#endif

namespace korvalen {
namespace {

// Numbers that hold every digit, a sign, a fraction, zero and the values that are not finite.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
const double kWidths[] = {0.0,   1234.56,   -7890.05,   0.5,
                          1.0e9, kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN()};
const int kThicknesses[] = {0, 7, -50, 123, 4567890, -9};

using Characters = std::set<char32_t>;

// The code points of a UTF-8 text (the sources and catalogues hold only valid UTF-8).
void Collect(Characters& into, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        into.insert(c);
        i += length;
    }
}

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The tags of a press on the drawing, in the scene's words.
void TagsOfAPress(const words::TextLanguage& language, Characters& tags) {
    const SceneLanguage scene = words::SceneLanguageOf(language);
    for (const double width : kWidths) {
        Collect(tags, WidthTagWords(
                          scene, WithSeparator(FormatTwoDecimals(width), scene.DecimalSeparator)));
    }
    for (const int thickness : kThicknesses) {
        Collect(tags, ThicknessTagWords(scene, std::to_string(thickness)));
    }
    for (const int dip : {0, 36, 90}) {
        Collect(tags, ApparentDipTagWords(scene, dip));
    }
}

// The tags and legends of problems of every kind, level ground, horizontal and vertical beds
// and both directions among them.
void TextsOfProblems(const words::TextLanguage& language, Characters& tags, Characters& legends) {
    for (const teaching::ProblemKindRow& row : teaching::ProblemKindTable()) {
        for (const int slope : {0, 25, 90}) {
            for (const int dip : {0, 45, 90}) {
                for (const Direction slopeDirection : {Direction::West, Direction::East}) {
                    for (const Direction dipDirection : {Direction::West, Direction::East}) {
                        for (std::size_t v = 0; v < std::size(kThicknesses); ++v) {
                            teaching::Problem p;
                            p.Find = row.Kind;
                            p.Settings = {slope, slopeDirection, dip, dipDirection,
                                          kThicknesses[v]};
                            // A turned kind's problems dip towards an azimuth of its own,
                            // into the block or out of it, so that the traces go down to
                            // every end of the faces.
                            if (row.Turned) {
                                const bool into = slopeDirection == Direction::West;
                                const int east = into ? 60 : 120;
                                p.Settings = WithDipAzimuth(
                                    p.Settings,
                                    dipDirection == Direction::East ? east : 360 - east);
                            }
                            p.Given = kWidths[v % std::size(kWidths)];
                            p.AlsoGiven = kWidths[(v + 1) % std::size(kWidths)];
                            const words::ProblemLabels labels = words::ProblemLabelsOf(language, p);
                            Collect(tags, labels.WidthTag);
                            Collect(tags, labels.ThicknessTag);
                            for (const std::string& line : labels.Legend) {
                                Collect(legends, line);
                            }
                        }
                    }
                }
            }
        }
    }
    // A prediction's misses beside its markers, every digit among them.
    Collect(legends, words::PredictionMissTag(language, -123.45, 67.89));
    Collect(legends, words::PredictionMissTag(language, 0.06, 100.0));
}

// The texts of the map, in the map's words; its whole numbers hold every digit.
void TextsOfTheMap(const words::TextLanguage& language, Characters& upright) {
    const MapLanguage map = words::MapLanguageOf(language);
    Collect(upright, map.North);
    for (const double width : kWidths) {
        Collect(upright, MapLengthWords(map, width));
        Collect(upright, HeightDifferenceWords(map, width));
    }
    for (const double value : {1234567890.0, -5.0}) {
        Collect(upright, WholeUnitsWords(value));
    }
}

std::vector<const words::Catalogue*> EveryCatalogue() {
    std::vector<const words::Catalogue*> all(words::Catalogues().begin(),
                                             words::Catalogues().end());
#ifdef KORVALEN_TEST_CATALOGUES
    for (const words::Catalogue* test : words::TestCatalogues()) {
        all.push_back(test);
    }
#endif
    return all;
}

}  // namespace
}  // namespace korvalen

int main(int argc, char** argv) {
    using namespace korvalen;
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvalen-drawn-characters <output.txt>\n");
        return 2;
    }
    Characters tags;
    Characters legends;
    for (const words::Catalogue* catalogue : EveryCatalogue()) {
        for (const char separator : {'.', ',', catalogue->DecimalSeparator()}) {
            const words::TextLanguage language{catalogue, separator};
            TagsOfAPress(language, tags);
            TextsOfProblems(language, tags, legends);
            TextsOfTheMap(language, legends);
        }
    }
    // A tag at no turn is drawn upright, in the upright faces.
    Characters upright = legends;
    upright.insert(tags.begin(), tags.end());
    std::string out = "upright ";
    for (const char32_t c : upright) {
        Append(out, c);
    }
    out += "\nturned ";
    for (const char32_t c : tags) {
        Append(out, c);
    }
    out += "\n";
    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr || std::fwrite(out.data(), 1, out.size(), file) != out.size() ||
        std::fclose(file) != 0) {
        std::fprintf(stderr, "korvalen-drawn-characters: cannot write %s\n", argv[1]);
        return 2;
    }
    return 0;
}
