// Which translation the locale brings, and what stays free of it.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QProcessEnvironment>
#include <QPushButton>
#include <ostream>

#include "sheets/InterfaceLanguage.h"
#include "support/RenderProcess.h"
#include "ui/Translations.h"

namespace korvalen {
namespace {

// The tests change two process-wide settings, the installed translations and the default QLocale,
// and then read back what the program would show: its language, single translated texts and
// formatted numbers. The fixture resets both settings after each test, so no test depends on what
// an earlier one left. The renderer test stands apart from the fixture because it runs a child
// process twice under different environments and compares the output.
class TranslationLoading : public ::testing::Test {
  protected:
    void TearDown() override {
        RemoveTranslations();
        // Back to the system locale rather than C: the environment test passes a default QLocale()
        // and expects German from it.
        QLocale::setDefault(QLocale::system());
    }
};

// The test program runs with LANG=de_DE.UTF-8 and no locale data installed: the toolkit
// reads the setting itself, as the program does at start.
TEST_F(TranslationLoading, LangOfTheEnvironmentGivesGerman) {
    EXPECT_EQ(QLocale::system().language(), QLocale::German);
    EXPECT_EQ(InstallTranslations(QLocale()), QLocale::German);
    EXPECT_EQ(InterfaceLanguage(), QLocale::German);
    EXPECT_EQ(QCoreApplication::translate("korvalen::TOKBottomDlg", "Cancel"), "Abbrechen");
    // Qt's own translation: the standard buttons of its dialogs.
    const auto cancelText = [] {
        // Built anew on each call, so the button's text is looked up with the translations
        // installed at that moment.
        const QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        return buttons.button(QDialogButtonBox::Cancel)->text();
    };
    EXPECT_EQ(cancelText(), "Abbrechen");

    // The environment still says German here, so the English results below come from the removal
    // alone.
    RemoveTranslations();
    EXPECT_EQ(InterfaceLanguage(), QLocale::English);
    EXPECT_EQ(QCoreApplication::translate("korvalen::TOKBottomDlg", "Cancel"), "Cancel");
    EXPECT_EQ(cancelText(), "Cancel");
}

struct LocaleCase {
    const char* locale;
    QLocale::Language expected;
    // The catalogue's code, and its translation of "Set Dip Direction"; empty for English.
    const char* code;
    const char* dipDirection;
    // The separator its region writes decimals with, which translated texts take.
    char separator;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LocaleCase.
void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.locale;
}

class LocaleChoosesLanguage : public TranslationLoading,
                              public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(LocaleChoosesLanguage, InstallsTheTranslationOrKeepsEnglish) {
    const LocaleCase& c = GetParam();
    const QLocale locale(QString::fromLatin1(c.locale));
    QLocale::setDefault(locale);
    EXPECT_EQ(InstallTranslations(locale), c.expected);
    EXPECT_EQ(InterfaceLanguage(), c.expected);
    EXPECT_EQ(InterfaceLanguageCode(), QString::fromLatin1(c.code));
    const bool translated = c.expected != QLocale::English;
    EXPECT_EQ(QCoreApplication::translate("DiagramTexts", "Set Dip Direction"),
              translated ? QString::fromUtf8(c.dipDirection) : QString("Set Dip Direction"));
    // Numbers follow the regional settings only once the texts are translated.
    EXPECT_EQ(ShownNumber(QStringLiteral("57.74")),
              QStringLiteral("57") + QLatin1Char(c.separator) + QStringLiteral("74"));
    EXPECT_EQ(InterfaceTextLanguage().DecimalSeparator, c.separator);
}

// Brazilian Portuguese is the language of Brazil's settings only: Portugal's keep English
// rather than take another region's words.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleChoosesLanguage,
    ::testing::Values(
        LocaleCase{"de_DE", QLocale::German, "de", "Fallrichtung wählen", ','},
        LocaleCase{"de_AT", QLocale::German, "de", "Fallrichtung wählen", ','},
        LocaleCase{"de_CH", QLocale::German, "de", "Fallrichtung wählen", '.'},
        LocaleCase{"es_ES", QLocale::Spanish, "es", "Elegir la dirección de buzamiento", ','},
        LocaleCase{"es_MX", QLocale::Spanish, "es", "Elegir la dirección de buzamiento", '.'},
        LocaleCase{"fr_FR", QLocale::French, "fr", "Choisir le sens du pendage", ','},
        LocaleCase{"fr_CA", QLocale::French, "fr", "Choisir le sens du pendage", ','},
        LocaleCase{"pt_BR", QLocale::Portuguese, "pt_BR", "Escolher o sentido do mergulho", ','},
        LocaleCase{"pt_PT", QLocale::English, "", "", '.'},
        LocaleCase{"en_US", QLocale::English, "", "", '.'},
        LocaleCase{"en_GB", QLocale::English, "", "", '.'},
        LocaleCase{"C", QLocale::English, "", "", '.'}),
    [](const ::testing::TestParamInfo<LocaleCase>& param) {
        return std::string(param.param.locale);
    });

TEST_F(TranslationLoading, SeparatorThatIsNotOneAsciiCharacterFallsBackToThePoint) {
    // German goes in first, since without a translation the point would be shown anyway and the
    // fallback would go untested.
    InstallTranslations(QLocale(QLocale::German, QLocale::Germany));
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    ASSERT_NE(QLocale().decimalPoint(), QStringLiteral("."));
    EXPECT_EQ(ShownDecimalSeparator(), QLatin1Char('.'));
    EXPECT_EQ(ShownNumber(QStringLiteral("-0.50")), QStringLiteral("-0.50"));
}

// LC_ALL outranks LANG, so both are replaced. LANGUAGE gets the part before the underscore: "de"
// from "de_DE.UTF-8", but all of "C.UTF-8", which has none.
QProcessEnvironment WithLocale(const QString& locale) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANG"), locale);
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANGUAGE"), locale.section(QLatin1Char('_'), 0, 0));
    return environment;
}

// korvalen-render installs no translation: under a German locale it prints exactly what it
// prints under the C locale, English texts and "." included, and reads "." in its options.
TEST(RendererUnderGermanLocale, PrintsAndReadsAsUnderTheCLocale) {
    const QStringList arguments = {"--slope", "20",     "--dip",   "45",    "--outcrop-width",
                                   "57.5",    "--size", "800x640", "--json"};
    const testing::RenderResult plain = testing::RunProgram(QStringLiteral(KORVALEN_RENDER_PATH),
                                                            arguments, {}, WithLocale("C.UTF-8"));
    const testing::RenderResult german = testing::RunProgram(
        QStringLiteral(KORVALEN_RENDER_PATH), arguments, {}, WithLocale("de_DE.UTF-8"));
    ASSERT_EQ(german.exitCode, 0) << german.err.toStdString();
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_EQ(german.out, plain.out);
    EXPECT_TRUE(german.err.isEmpty()) << german.err.toStdString();
    const QString json = QString::fromUtf8(german.out);
    // Equal outputs could still be equally wrong, so two labels are checked by content; 24 agrees
    // with 57.5 · sin(45° − 20°) ≈ 24.3.
    EXPECT_TRUE(json.contains(QString::fromUtf8("\"Label1\": \"Slope : 20°\"")))
        << json.toStdString();
    EXPECT_TRUE(json.contains(QStringLiteral("\"Label3\": \"True Thickness   : 24\"")));
}

}  // namespace
}  // namespace korvalen
