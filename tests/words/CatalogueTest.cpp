// The catalogues compiled into the program: English first and every listed language after
// it, each holding what its translation file holds (as the toolkit's own translator reads
// it), keeping every place marker of its texts, and translating every text the words room
// writes.
#include <gtest/gtest.h>

#include <QString>
#include <QTranslator>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "TestCatalogues.h"
#include "WordWalk.h"
#include "words/Catalogue.h"
#include "words/TextLanguage.h"

namespace korvalen::words {

// A catalogue by its language's code in the tests' messages.
void PrintTo(const Catalogue* catalogue, std::ostream* os) {
    *os << catalogue->Code();
}

namespace {

// The texts of the words room's contexts that the windows ask for themselves (the names of
// the practice window's choice boxes).
const std::set<std::string> kAskedByTheWindows = {"TeachingTexts|Difficulty",
                                                  "TeachingTexts|Ask for"};
const std::set<std::string> kWordsContexts = {"TeachingTexts", "DiagramTexts", "DiagramAnnotation",
                                              "PracticeTexts", "EntryTexts",   "Worksheet"};

TEST(Catalogues, EnglishFirstThenEveryListedLanguageOnce) {
    const auto all = Catalogues();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all.front(), &EnglishCatalogue());
    EXPECT_TRUE(all.front()->Messages().empty());
    std::set<std::string_view> codes;
    for (const Catalogue* catalogue : all) {
        EXPECT_TRUE(codes.insert(catalogue->Code()).second) << catalogue->Code();
        EXPECT_EQ(FindCatalogue(catalogue->Code()), catalogue);
    }
    EXPECT_NE(FindCatalogue("de"), nullptr);
    EXPECT_EQ(FindCatalogue("xx"), nullptr);
    EXPECT_EQ(FindCatalogue("de")->DecimalSeparator(), ',');
    EXPECT_EQ(EnglishCatalogue().DecimalSeparator(), '.');
}

// Spanish, French and Brazilian Portuguese write decimals with a comma; Brazilian Portuguese
// goes by its region's code, and no bare "pt" stands in for it.
TEST(Catalogues, EachLanguageHasItsRegionsSeparator) {
    for (const char* code : {"de", "es", "fr", "pt_BR"}) {
        const Catalogue* catalogue = FindCatalogue(code);
        ASSERT_NE(catalogue, nullptr) << code;
        EXPECT_EQ(catalogue->DecimalSeparator(), ',') << code;
        EXPECT_FALSE(catalogue->Name().empty()) << code;
    }
    EXPECT_EQ(FindCatalogue("pt"), nullptr);
    EXPECT_EQ(FindCatalogue("pt_PT"), nullptr);
}

TEST(Catalogue, FindsATextWithItsCommentOrWithout) {
    static constexpr Message messages[] = {
        {"A", "Dip %1", "", "Einfallen %1"},
        {"A", "OW %1", "outcrop width", "AB %1"},
        {"B", "Dip %1", "", "Fallen %1"},
    };
    const Catalogue catalogue{"de", "Deutsch", ',', messages};
    EXPECT_EQ(catalogue.Translate("A", "Dip %1"), "Einfallen %1");
    EXPECT_EQ(catalogue.Translate("B", "Dip %1"), "Fallen %1");
    EXPECT_EQ(catalogue.Translate("A", "OW %1", "outcrop width"), "AB %1");
    // A comment the catalogue does not hold falls back to the text without one; a text it
    // lacks stays English.
    EXPECT_EQ(catalogue.Translate("A", "Dip %1", "of the bed"), "Einfallen %1");
    EXPECT_EQ(catalogue.Find("A", "OW %1"), nullptr);
    EXPECT_EQ(catalogue.Translate("C", "Dip %1"), "Dip %1");
}

// The place markers of a text, in order.
std::vector<std::string> Markers(std::string_view text) {
    std::vector<std::string> markers;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') {
            markers.emplace_back(text.substr(i, 2));
        }
    }
    std::sort(markers.begin(), markers.end());
    return markers;
}

std::vector<const Catalogue*> TranslatedAndTestCatalogues() {
    std::vector<const Catalogue*> all(TranslatedCatalogues().begin(), TranslatedCatalogues().end());
    all.insert(all.end(), TestCatalogues().begin(), TestCatalogues().end());
    return all;
}

class EveryCatalogue : public ::testing::TestWithParam<const Catalogue*> {};

TEST_P(EveryCatalogue, KeepsThePlaceMarkersOfEachText) {
    const Catalogue& catalogue = *GetParam();
    ASSERT_FALSE(catalogue.Messages().empty());
    for (const Message& m : catalogue.Messages()) {
        EXPECT_EQ(Markers(m.Translation), Markers(m.Source))
            << m.Context << ": " << m.Source << " -> " << m.Translation;
        // Sorted as the lookup needs it: every text is found again.
        EXPECT_EQ(catalogue.Translate(m.Context, m.Source, m.Comment), m.Translation);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryCatalogue,
                         ::testing::ValuesIn(TranslatedAndTestCatalogues()),
                         [](const ::testing::TestParamInfo<const Catalogue*>& c) {
                             return std::string(c.param->Code());
                         });

class ListedCatalogue : public ::testing::TestWithParam<const Catalogue*> {};

// The toolkit's translator reads the same translation file (compiled by its own tool) as
// the windows load it: every text of the catalogue has the translation it gives.
TEST_P(ListedCatalogue, HoldsWhatTheToolkitTranslates) {
    const Catalogue& catalogue = *GetParam();
    QTranslator translator;
    ASSERT_TRUE(translator.load(
        QStringLiteral("korvalen_%1")
            .arg(QString::fromUtf8(catalogue.Code().data(),
                                   static_cast<qsizetype>(catalogue.Code().size()))),
        QStringLiteral(KORVALEN_TRANSLATIONS_DIR)));
    for (const Message& m : catalogue.Messages()) {
        const std::string context(m.Context);
        const std::string source(m.Source);
        const std::string comment(m.Comment);
        EXPECT_EQ(translator
                      .translate(context.c_str(), source.c_str(),
                                 comment.empty() ? nullptr : comment.c_str())
                      .toStdString(),
                  m.Translation)
            << m.Context << ": " << m.Source;
    }
}

// Every text the words room writes is found in the catalogue, over a walk that asks for
// every text of the room's contexts.
TEST_P(ListedCatalogue, TranslatesEveryTextTheWordsWrite) {
    const Catalogue& catalogue = *GetParam();
    std::vector<std::string> untranslated;
    testing::EveryText(TextLanguage{&catalogue, catalogue.DecimalSeparator(), &untranslated});
    std::sort(untranslated.begin(), untranslated.end());
    untranslated.erase(std::unique(untranslated.begin(), untranslated.end()), untranslated.end());
    EXPECT_EQ(untranslated, std::vector<std::string>{});

    // The walk leaves out none of the catalogue's texts of those contexts: a language that
    // translates nothing notes every text asked for.
    static constexpr Catalogue kNone{"xx", "None", '.', {}};
    std::vector<std::string> asked;
    testing::EveryText(TextLanguage{&kNone, '.', &asked});
    const std::set<std::string> walked(asked.begin(), asked.end());
    for (const Message& m : catalogue.Messages()) {
        const std::string key = std::string(m.Context) + "|" + std::string(m.Source);
        if (kWordsContexts.contains(std::string(m.Context)) && !kAskedByTheWindows.contains(key)) {
            EXPECT_TRUE(walked.contains(key)) << "never asked for: " << key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ListedCatalogue,
                         ::testing::ValuesIn(TranslatedCatalogues().begin(),
                                             TranslatedCatalogues().end()),
                         [](const ::testing::TestParamInfo<const Catalogue*>& c) {
                             return std::string(c.param->Code());
                         });

}  // namespace
}  // namespace korvalen::words
