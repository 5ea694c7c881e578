#pragma once

#include <QLocale>
#include <QStringList>
#include <functional>

#include "TextWalk.h"
#include "ui/Translations.h"
#include "window/SettingSteps.h"

namespace korvalen::testing {

enum class Language { English, German, Spanish, French, BrazilianPortuguese };

// Every language the windows speak, English first.
inline constexpr Language kLanguages[] = {Language::English, Language::German, Language::Spanish,
                                          Language::French, Language::BrazilianPortuguese};

// The language's name as a test's name takes it.
inline const char* LanguageName(Language language) {
    switch (language) {
        case Language::German:
            return "German";
        case Language::Spanish:
            return "Spanish";
        case Language::French:
            return "French";
        case Language::BrazilianPortuguese:
            return "BrazilianPortuguese";
        case Language::English:
            break;
    }
    return "English";
}

// The regional settings that speak the language.
inline QLocale LocaleOf(Language language) {
    switch (language) {
        case Language::German:
            return QLocale(QLocale::German, QLocale::Germany);
        case Language::Spanish:
            return QLocale(QLocale::Spanish, QLocale::Spain);
        case Language::French:
            return QLocale(QLocale::French, QLocale::France);
        case Language::BrazilianPortuguese:
            return QLocale(QLocale::Portuguese, QLocale::Brazil);
        case Language::English:
            break;
    }
    return QLocale::c();
}

// Switches the windows' texts: a translation with its region's settings, or English.
inline void UseLanguage(Language language) {
    if (language != Language::English) {
        QLocale::setDefault(LocaleOf(language));
        InstallTranslations(QLocale());
    } else {
        RemoveTranslations();
        QLocale::setDefault(QLocale::c());
    }
}

// Words that a language writes as English does, which are translated all the same.
inline QStringList SameAsEnglish(Language language) {
    if (language == Language::French) {
        return {QStringLiteral("Angle"), QStringLiteral("Relation"), QStringLiteral("Question"),
                QStringLiteral("Score"), QStringLiteral("Verdict")};
    }
    return {};
}

// The program's windows, fresh from start-up, built again in the language a test asks for.
class LanguageWindowTest : public SettingWindowTest {
  protected:
    void TearDown() override {
        SettingWindowTest::TearDown();
        UseLanguage(Language::English);
    }

    // Closes the windows, switches the texts to `language` and opens the windows again.
    void Reopen(Language language) {
        ModalAnswers().reset();
        windows.reset();
        UseLanguage(language);
        OpenWindows();
    }

    // Runs `scenario` in fresh English windows and again in fresh ones of `language`, each
    // collecting the texts it meets, and fails for every translated text that stayed English.
    // The English run must meet each of `englishSamples`, so that a walk that misses a kind
    // of text cannot pass unnoticed. `sameAsEnglish` holds the words that `language` writes
    // as English does (French "Angle").
    void ExpectEveryTextTranslated(const std::function<void(ShownTexts&)>& scenario,
                                   const QStringList& englishSamples,
                                   Language language = Language::German,
                                   const QStringList& sameAsEnglish = {}) {
        ShownTexts english;
        Reopen(Language::English);
        scenario(english);
        ShownTexts translated;
        Reopen(language);
        scenario(translated);

        for (const QString& sample : englishSamples) {
            EXPECT_TRUE(Shows(english, sample)) << "not met: " << sample.toStdString();
        }
        EXPECT_EQ(translated.size(), english.size());
        QStringList untranslated = Untranslated(english, translated);
        untranslated.removeIf([&sameAsEnglish](const QString& found) {
            return sameAsEnglish.contains(found.section(QStringLiteral(": "), -1));
        });
        EXPECT_TRUE(untranslated.isEmpty()) << "untranslated:\n"
                                            << untranslated.join(QLatin1Char('\n')).toStdString();
    }
};

}  // namespace korvalen::testing
