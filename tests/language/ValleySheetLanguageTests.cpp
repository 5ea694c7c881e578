// A sheet of valley problems in the language of the installed translation: the question, the
// choices and the key's answers in English and in German, read back from the PDF.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "LanguageFixture.h"
#include "sheets/ValleySheet.h"
#include "sheets/Worksheet.h"
#include "support/SheetReading.h"

namespace korvalen::testing {
namespace {

struct SheetLanguageCase {
    const char* name;
    Language language;
    const char* question;
    std::vector<const char*> choices;
    const char* title;
};

void PrintTo(const SheetLanguageCase& c, std::ostream* os) {
    *os << c.name;
}

class ValleySheetLanguage : public ::testing::TestWithParam<SheetLanguageCase> {
  protected:
    void TearDown() override { UseLanguage(Language::English); }
};

TEST_P(ValleySheetLanguage, AsksAndAnswersInTheLanguage) {
    const SheetLanguageCase& c = GetParam();
    UseLanguage(c.language);
    WorksheetOptions options;
    options.Problems = 3;
    options.Seed = 2;
    options.Valley = true;
    const std::optional<QByteArray> pdf = MakeWorksheetPdf(options);
    ASSERT_TRUE(pdf.has_value());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*pdf);
    file.close();

    const QString text = FlatText(path);
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.title)));
    EXPECT_EQ(text.count(QString::fromUtf8(c.question)), 3) << text.toStdString();
    for (const char* choice : c.choices) {
        EXPECT_EQ(text.count(QString::fromUtf8("\u2610 ") + QString::fromUtf8(choice)), 3)
            << choice;
    }
    // The key's answer and reason in the same language.
    for (const teaching::ValleyProblem& p : WorksheetValleyProblems(options, 0)) {
        EXPECT_TRUE(text.contains(ValleyKeyLines(p).join(QLatin1Char(' '))));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ValleySheetLanguage,
    ::testing::Values(SheetLanguageCase{"English",
                                        Language::English,
                                        "In which direction does the outcrop V?",
                                        {"upstream", "downstream", "along the valley", "straight",
                                         "no V: crosses obliquely"},
                                        "The rule of Vs"},
                      SheetLanguageCase{"German",
                                        Language::German,
                                        "In welche Richtung zeigt das V des Ausstrichs?",
                                        {"talaufwärts", "talabwärts", "entlang des Tals", "gerade",
                                         "kein V: quert schräg"},
                                        "Die V-Regel"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace korvalen::testing
