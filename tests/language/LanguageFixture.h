#pragma once

#include <QLocale>
#include <functional>

#include "TextWalk.h"
#include "ui/Translations.h"
#include "window/SettingSteps.h"

namespace korvalen::testing {

enum class Language { English, German };

// Switches the windows' texts: German with the German regional settings, or English.
inline void UseLanguage(Language language) {
    if (language == Language::German) {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        InstallTranslations(QLocale());
    } else {
        RemoveTranslations();
        QLocale::setDefault(QLocale::c());
    }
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

    // Runs `scenario` in fresh English windows and again in fresh German ones, each
    // collecting the texts it meets, and fails for every German text that stayed English.
    // The English run must meet each of `englishSamples`, so that a walk that misses a kind
    // of text cannot pass unnoticed.
    void ExpectEveryTextTranslated(const std::function<void(ShownTexts&)>& scenario,
                                   const QStringList& englishSamples) {
        ShownTexts english;
        Reopen(Language::English);
        scenario(english);
        ShownTexts german;
        Reopen(Language::German);
        scenario(german);

        for (const QString& sample : englishSamples) {
            EXPECT_TRUE(Shows(english, sample)) << "not met: " << sample.toStdString();
        }
        EXPECT_EQ(german.size(), english.size());
        const QStringList untranslated = Untranslated(english, german);
        EXPECT_TRUE(untranslated.isEmpty()) << "untranslated:\n"
                                            << untranslated.join(QLatin1Char('\n')).toStdString();
    }
};

}  // namespace korvalen::testing
