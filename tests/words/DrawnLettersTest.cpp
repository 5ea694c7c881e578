// A translated label drawn with letters outside Latin-1: the tests' Polish catalogue gives
// the thickness tag "Miąż" and the level ground "teren płaski", and the drawing shows those
// letters, which the glyph table holds because the build found them in the texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TestCatalogues.h"
#include "geometry/Direction.h"
#include "render/Canvas.h"
#include "render/GlyphTable.h"
#include "render/SceneWords.h"
#include "scene/DiagramScene.h"
#include "teaching/ProblemKinds.h"
#include "words/Catalogue.h"
#include "words/ProblemLabels.h"
#include "words/TextLanguage.h"

namespace korvalen::words {
namespace {

using enum Direction;

TextLanguage Polish() {
    return LanguageOf(*TestCatalogues().front());
}

teaching::Problem WidthAsked(const teaching::Setting& s) {
    teaching::Problem p;
    p.Settings = s;
    p.Find = teaching::ProblemKind::OutcropWidth;
    p.Given = s.Thickness;
    return p;
}

// The picture of a problem's setting with the given labels.
std::vector<std::uint32_t> Labelled(const teaching::Setting& s, const ProblemLabels& labels) {
    DiagramScene scene(800, 640, SceneLanguageOf(Polish()));
    scene.ShowSetting({s.Slope, s.SlopeDirection, s.Dip, s.DipDirection, s.Thickness},
                      SliderTarget::Dip);
    scene.ShowProblemLabels(labels.WidthTag, labels.ThicknessTag, labels.Legend);
    return {scene.Pixels(), scene.Pixels() + scene.Width() * scene.Height()};
}

// `text` with each of `from` replaced by the same place's `to` (UTF-8 sequences).
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

TEST(DrawnLetters, TheTranslatedLabelsHoldThem) {
    ASSERT_EQ(TestCatalogues().front()->Code(), "pl");
    const ProblemLabels labels = ProblemLabelsOf(Polish(), WidthAsked({20, East, 45, East, 50}));
    EXPECT_EQ(labels.WidthTag, "Szer ?");
    EXPECT_EQ(labels.ThicknessTag, " Mi\u0105\u017C  50");
    EXPECT_EQ(labels.Legend, (std::vector<std::string>{"Spadek zbocza 20\u00B0 w prawo (na wschód)",
                                                       "Upad 45\u00B0 w prawo (na wschód)"}));
    const ProblemLabels level = ProblemLabelsOf(Polish(), WidthAsked({0, East, 45, West, 50}));
    EXPECT_EQ(level.Legend.front(), "Spadek zbocza 0\u00B0 (teren p\u0142aski)");
}

// The turned tag's "ą" and "ż" and the upright legend's "ł" leave ink of their own: the
// picture differs from the same labels with the plain letters, and from the labels without
// them (which is what a table without them would draw).
TEST(DrawnLetters, AreDrawnAlongTheBedAndInTheLegend) {
    const teaching::Setting slope{20, East, 45, East, 50};
    const ProblemLabels labels = ProblemLabelsOf(Polish(), WidthAsked(slope));
    const std::vector<std::uint32_t> drawn = Labelled(slope, labels);
    ProblemLabels plain = labels;
    plain.ThicknessTag = Replaced(Replaced(labels.ThicknessTag, "\u0105", "a"), "\u017C", "z");
    EXPECT_NE(drawn, Labelled(slope, plain));
    ProblemLabels without = labels;
    without.ThicknessTag = Replaced(Replaced(labels.ThicknessTag, "\u0105", ""), "\u017C", "");
    EXPECT_NE(drawn, Labelled(slope, without));

    const teaching::Setting level{0, East, 45, West, 50};
    const ProblemLabels legend = ProblemLabelsOf(Polish(), WidthAsked(level));
    const std::vector<std::uint32_t> upright = Labelled(level, legend);
    ProblemLabels plainLegend = legend;
    plainLegend.Legend.front() = Replaced(legend.Legend.front(), "\u0142", "l");
    EXPECT_NE(upright, Labelled(level, plainLegend));
    ProblemLabels withoutLegend = legend;
    withoutLegend.Legend.front() = Replaced(legend.Legend.front(), "\u0142", "");
    EXPECT_NE(upright, Labelled(level, withoutLegend));
}

// The tags along the bed and the legend in each language the program speaks, in the
// abbreviations its geologists write, with the decimal comma.
struct LanguageTags {
    const char* code;
    const char* askedWidth;
    const char* givenThickness;
    const char* givenWidth;
    const char* legend;
};

void PrintTo(const LanguageTags& tags, std::ostream* out) {
    *out << tags.code;
}

class DrawnTags : public ::testing::TestWithParam<LanguageTags> {};

TEST_P(DrawnTags, SpeakTheLanguage) {
    const Catalogue* catalogue = FindCatalogue(GetParam().code);
    ASSERT_NE(catalogue, nullptr);
    const TextLanguage language = LanguageOf(*catalogue);
    teaching::Problem p = WidthAsked({20, East, 45, East, 50});
    const ProblemLabels widthAsked = ProblemLabelsOf(language, p);
    EXPECT_EQ(widthAsked.WidthTag, GetParam().askedWidth);
    EXPECT_EQ(widthAsked.ThicknessTag, GetParam().givenThickness);
    ASSERT_FALSE(widthAsked.Legend.empty());
    EXPECT_EQ(widthAsked.Legend.front(), GetParam().legend);
    p.Find = teaching::ProblemKind::TrueThickness;
    p.Given = 57.74;
    EXPECT_EQ(ProblemLabelsOf(language, p).WidthTag, GetParam().givenWidth);
}

const LanguageTags kLanguageTags[] = {
    {"de", "AB ?", " WM  50", "AB 57,74", "Geländeneigung 20° nach rechts (Osten)"},
    {"es", "AA ?", " ER  50", "AA 57,74", "Pendiente del terreno 20° hacia la derecha (este)"},
    {"fr", "LA ?", " ÉR  50", "LA 57,74", "Pente du terrain 20° vers la droite (est)"},
    {"pt_BR", "LA ?", " EV  50", "LA 57,74", "Declividade do terreno 20° para a direita (leste)"},
};

INSTANTIATE_TEST_SUITE_P(Languages, DrawnTags, ::testing::ValuesIn(kLanguageTags),
                         [](const auto& param_info) { return std::string(param_info.param.code); });

// Every character of the labels and legends of every language, the tests' included, is in
// the table's faces at every turn the labels take.
TEST(DrawnLetters, EveryLanguagesLabelsAreInTheTable) {
    DiagramScene scene(800, 640);
    scene.ShowSetting({20, East, 45, East, 50}, SliderTarget::Dip);
    scene.ShowProblemLabels("OW ?", " TT  50", {});
    FontDescription tagFont = scene.Surface().Font();
    scene.ShowProblemLabels("OW ?", " TT  50", {"Dip 45\u00B0"});
    const FontDescription legendFont = scene.Surface().Font();

    std::vector<const Catalogue*> catalogues(Catalogues().begin(), Catalogues().end());
    catalogues.insert(catalogues.end(), TestCatalogues().begin(), TestCatalogues().end());
    for (const Catalogue* catalogue : catalogues) {
        const TextLanguage language = LanguageOf(*catalogue);
        std::string tags = WidthTagWords(SceneLanguageOf(language), "-1234,56") +
                           ThicknessTagWords(SceneLanguageOf(language), "-50");
        std::string legends;
        for (const teaching::ProblemKindRow& row : teaching::ProblemKindTable()) {
            for (const teaching::Setting& s : {teaching::Setting{0, East, 0, West, 50},
                                               teaching::Setting{25, West, 45, East, -7}}) {
                teaching::Problem p;
                p.Settings = s;
                p.Find = row.Kind;
                p.Given = -1234.5;
                p.AlsoGiven = 67.8;
                const ProblemLabels labels = ProblemLabelsOf(language, p);
                tags += labels.WidthTag + labels.ThicknessTag;
                for (const std::string& line : labels.Legend) {
                    legends += line;
                }
            }
        }
        EXPECT_EQ(glyphs::CharactersNotDrawn(legendFont, legends), U"") << catalogue->Code();
        for (int degrees = -180; degrees <= 180; ++degrees) {
            tagFont.Escapement = degrees * 10;
            EXPECT_EQ(glyphs::CharactersNotDrawn(tagFont, tags), U"")
                << catalogue->Code() << " at " << degrees << " degrees";
        }
    }
}

}  // namespace
}  // namespace korvalen::words
