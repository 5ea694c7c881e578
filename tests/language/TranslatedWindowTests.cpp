// The windows in every translated language: no text left in English, numbers with the
// language's decimal comma, captions clear of their neighbours; German quoting and the terms
// documents.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <memory>
#include <ostream>
#include <span>
#include <vector>

#include "LanguageFixture.h"
#include "files/EmbeddedResources.h"
#include "geometry/Direction.h"
#include "richtext/RtfReader.h"
#include "ui/AboutBox.h"
#include "ui/ExplanationWindow.h"
#include "ui/PracticeWindow.h"
#include "ui/QuizDialog.h"
#include "ui/TermsWindow.h"
#include "ui/WorksheetDialog.h"
#include "window/FileDialogInput.h"

namespace korvalen::testing {
namespace {

using enum Direction;

const QString kDegree = QString(QChar(0x00B0));

class GermanWindows : public LanguageWindowTest {
  protected:
    // Opens the entry dialog from the line for `target` (1 thickness, 2 width), collects its
    // texts, types `typed`, presses OK and collects the error box that comes.
    void EnterRefused(ShownTexts& texts, int target, const QString& typed) {
        const QString prefix = QStringLiteral("entry%1").arg(target);
        WhenModal<Tinputdlg>([&texts, prefix, typed](Tinputdlg* dialog) {
            CollectTexts(texts, dialog, prefix);
            dialog->Edit1->setText(typed);
            WhenModal<QMessageBox>([&texts, prefix, typed](QMessageBox* box) {
                CollectTexts(texts, box, prefix + QStringLiteral("error:") + typed);
                box->button(QMessageBox::Ok)->click();
            });
            dialog->OKBtn->click();
        });
        QTest::mouseClick(target == 1 ? form->Label3 : form->Label2, Qt::LeftButton);
        Settle();
    }
};

// The same windows in each translated language.
class WindowsInLanguage : public GermanWindows, public ::testing::WithParamInterface<Language> {};

TEST_P(WindowsInLanguage, MainWindowHasNoEnglishTextLeft) {
    ExpectEveryTextTranslated(
        [this](ShownTexts& texts) {
            CollectTexts(texts, form, QStringLiteral("slope"));
            form->RadioGroup2->ClickItem(1);
            Settle();
            CollectTexts(texts, form, QStringLiteral("dip"));
        },
        {QStringLiteral("&Save as BMP"), QStringLiteral("E&xit"), QStringLiteral("Block diagram"),
         QStringLiteral("Click to change TT"), QStringLiteral("Set Slope Direction"),
         QStringLiteral("Set Dip Direction"), QStringLiteral("Right(East)"),
         QStringLiteral("Width of Outcrop : 50.00"), QStringLiteral("Ground Slope - 0") + kDegree,
         QStringLiteral("Sets the dip of the bed, 0 to 90 degrees")},
        GetParam(), SameAsEnglish(GetParam()));
}

TEST_P(WindowsInLanguage, EntryDialogAndItsErrorBoxesHaveNoEnglishTextLeft) {
    ExpectEveryTextTranslated(
        [this](ShownTexts& texts) {
            EnterRefused(texts, 1, QStringLiteral("abc"));
            EnterRefused(texts, 2, QStringLiteral("abc"));
            EnterRefused(texts, 2, QStringLiteral("3e9"));
        },
        {QStringLiteral("Dialog"), QStringLiteral("Cancel"), QStringLiteral("True Thickness"),
         QStringLiteral("Width of Outcrop"), QStringLiteral("'abc' is not a valid integer value."),
         QStringLiteral("'abc' is not a valid floating point value.")},
        GetParam(), SameAsEnglish(GetParam()));
}

TEST_P(WindowsInLanguage, SaveDialogConfirmationAndFailureHaveNoEnglishTextLeft) {
    const QString saved = workDir.filePath(QStringLiteral("figure.bmp"));
    // Every write to this device fails as on a full disk.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), QStringLiteral("prglogo.bmp")));
    ExpectEveryTextTranslated(
        [&](ShownTexts& texts) {
            QFile::remove(saved);  // no question about replacing the first run's file
            WhenModal<QFileDialog>([&texts, saved](QFileDialog* dialog) {
                CollectTexts(texts, dialog, QStringLiteral("save"));
                WhenModal<QMessageBox>([&texts](QMessageBox* box) {
                    CollectTexts(texts, box, QStringLiteral("saved"));
                    box->button(QMessageBox::Ok)->click();
                });
                ChooseFile(dialog, saved);
            });
            form->File1->trigger();
            Settle();
            WhenModal<QMessageBox>([&texts](QMessageBox* box) {
                CollectTexts(texts, box, QStringLiteral("failed"));
                box->button(QMessageBox::Ok)->click();
            });
            QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(600, 400));
            Settle();
        },
        {QStringLiteral("BMP image (*.bmp)\nPNG image (*.png)"),
         QStringLiteral("Drawing saved as ") + saved,
         QStringLiteral("Cannot write file \"prglogo.bmp\". No space left on device.")},
        GetParam(), SameAsEnglish(GetParam()));
}

TEST_P(WindowsInLanguage, ExplanationAboutAndTermsWindowsHaveNoEnglishTextLeft) {
    ExpectEveryTextTranslated(
        [this](ShownTexts& texts) {
            form->Explain1->trigger();
            form->About1->trigger();
            form->ermsExplained1->trigger();
            Settle();
            CollectTexts(texts, windows->AboutBox.get(), QStringLiteral("about"));
            CollectTexts(texts, windows->TermsWindow.get(), QStringLiteral("terms"));
            CollectTexts(texts, windows->Explanation.get(), QStringLiteral("start"));
            // Settings that bring in the other relations and the special cases' sentences.
            SetThroughControls(20, East, 20, East);
            CollectTexts(texts, windows->Explanation.get(), QStringLiteral("parallel"));
            SetThroughControls(30, West, 60, East);
            CollectTexts(texts, windows->Explanation.get(), QStringLiteral("opposite"));
        },
        {QStringLiteral("Explanation"), QStringLiteral("Copy all texts"),
         QStringLiteral("Outcrop width against dip"), QStringLiteral("Relation"),
         QStringLiteral("Slope and dip point opposite ways"), QStringLiteral("About"),
         QStringLiteral("Developer"), QStringLiteral("Explanation of Terms")},
        GetParam(), SameAsEnglish(GetParam()));
}

// The value lines and the measured width as each language writes them, with its decimal comma.
struct ValueLines {
    Language language;
    const char* slope;
    const char* statusSlope;
    const char* thickness;
    const char* width;
    const char* widthAfter;
    const char* measured;
};

void PrintTo(const ValueLines& lines, std::ostream* out) {
    *out << LanguageName(lines.language);
}

class ValuesInLanguage : public GermanWindows, public ::testing::WithParamInterface<ValueLines> {};

TEST_P(ValuesInLanguage, ShowTheDecimalCommaAndTypedCommasAreRead) {
    const ValueLines& v = GetParam();
    Reopen(v.language);
    EXPECT_EQ(form->Label1->text(), QString::fromUtf8(v.slope) + kDegree);
    EXPECT_EQ(form->StatusPanelText(0), QString::fromUtf8(v.statusSlope) + kDegree);
    EXPECT_EQ(form->Label3->text(), QString::fromUtf8(v.thickness));
    EXPECT_EQ(form->Label2->text(), QString::fromUtf8(v.width));
    EXPECT_TRUE(form->Image1->accessibleDescription().endsWith(QStringLiteral("50,00")));

    QString shown;
    WhenModal<Tinputdlg>([&shown](Tinputdlg* dialog) {
        shown = dialog->Edit1->text();
        dialog->Edit1->setText(QStringLiteral("80,5"));
        dialog->OKBtn->click();
    });
    QTest::mouseClick(form->Label2, Qt::LeftButton);
    Settle();
    EXPECT_EQ(shown, QStringLiteral("50,00"));
    EXPECT_EQ(form->State().TrueThickness, 80);  // 80.5 x sin 90°, halves to even

    form->Explain1->trigger();
    Settle();
    EXPECT_EQ(form->Label2->text(), QString::fromUtf8(v.widthAfter));
    EXPECT_TRUE(
        windows->Explanation->MeasuredLabel->text().startsWith(QString::fromUtf8(v.measured)))
        << windows->Explanation->MeasuredLabel->text().toStdString();
}

const ValueLines kValueLines[] = {
    {Language::German, "Neigung: 0", "Geländeneigung – 0", "Wahre Mächtigkeit: 50",
     "Ausstrichbreite: 50,00", "Ausstrichbreite: 80,00",
     "Im Blockbild gemessen: 80,00 (Konstruktion in ganzen Pixeln: +0,00)"},
    {Language::Spanish, "Pendiente: 0", "Pendiente del terreno – 0", "Espesor real: 50",
     "Anchura de aflor.: 50,00", "Anchura de aflor.: 80,00",
     "Medida en el bloque diagrama: 80,00 (construcción en píxeles enteros: +0,00)"},
    {Language::French, "Pente\u00A0: 0", "Pente du terrain – 0", "Épaisseur réelle\u00A0: 50",
     "Largeur d'affl.\u00A0: 50,00", "Largeur d'affl.\u00A0: 80,00",
     "Mesurée sur le bloc-diagramme\u00A0: 80,00 (construction en pixels entiers\u00A0: +0,00)"},
    {Language::BrazilianPortuguese, "Declividade: 0", "Declividade do terreno – 0",
     "Espessura verdadeira: 50", "Largura de aflor.: 50,00", "Largura de aflor.: 80,00",
     "Medida no bloco-diagrama: 80,00 (construção em pixels inteiros: +0,00)"},
};

INSTANTIATE_TEST_SUITE_P(Languages, ValuesInLanguage, ::testing::ValuesIn(kValueLines),
                         [](const auto& param_info) {
                             return LanguageName(param_info.param.language);
                         });

TEST_F(GermanWindows, MessagesQuoteInTheGermanWay) {
    Reopen(Language::German);
    QString refused;
    WhenModal<Tinputdlg>([&refused](Tinputdlg* dialog) {
        dialog->Edit1->setText(QStringLiteral("abc"));
        WhenModal<QMessageBox>([&refused](QMessageBox* box) {
            refused = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        dialog->OKBtn->click();
    });
    QTest::mouseClick(form->Label3, Qt::LeftButton);
    Settle();
    EXPECT_EQ(refused, QString::fromUtf8("„abc“ ist kein gültiger Ganzzahlwert."));

    const QString path = workDir.filePath(QStringLiteral("figure.png"));
    QString confirmation;
    QString cancelText;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        // The toolkit's own buttons speak German too.
        const auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        cancelText = buttons->button(QDialogButtonBox::Cancel)->text();
        WhenModal<QMessageBox>([&confirmation](QMessageBox* box) {
            confirmation = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        ChooseFile(dialog, path);
    });
    form->File1->trigger();
    Settle();
    EXPECT_EQ(confirmation, QString::fromUtf8("Zeichnung gespeichert unter „%1“").arg(path));
    EXPECT_EQ(cancelText, QStringLiteral("Abbrechen"));
}

TEST_P(WindowsInLanguage, LongerCaptionsKeepClearOfTheirNeighbours) {
    Reopen(GetParam());
    // The angle labels stay left of the slider, in both states of "Set".
    for (const int target : {0, 1}) {
        form->RadioGroup2->ClickItem(target);
        Settle();
        EXPECT_LT(form->Label1->geometry().right(), form->TrackBar1->x());
        EXPECT_LT(form->Label5->geometry().right(), form->TrackBar1->x());
    }
    // The entry dialog's caption stays left of the edit box and inside the bevel.
    for (const int target : {1, 2}) {
        QRect caption;
        QRect edit;
        QRect bevel;
        WhenModal<Tinputdlg>([&](Tinputdlg* dialog) {
            caption = dialog->Label1->geometry();
            edit = dialog->Edit1->geometry();
            bevel = dialog->Bevel1->geometry();
            dialog->reject();
        });
        QTest::mouseClick(target == 1 ? form->Label3 : form->Label2, Qt::LeftButton);
        Settle();
        SCOPED_TRACE(target);
        EXPECT_LT(caption.right(), edit.left());
        EXPECT_TRUE(bevel.contains(caption));
        EXPECT_GE(caption.width(), 1);
    }
    // In English both captions stand on one line where they always stood.
    Reopen(Language::English);
    for (const int target : {1, 2}) {
        QPoint at;
        bool wrapped = true;
        WhenModal<Tinputdlg>([&](Tinputdlg* dialog) {
            at = dialog->Label1->pos();
            wrapped = dialog->Label1->wordWrap();
            dialog->reject();
        });
        QTest::mouseClick(target == 1 ? form->Label3 : form->Label2, Qt::LeftButton);
        Settle();
        EXPECT_EQ(at, QPoint(24, 33)) << target;
        EXPECT_FALSE(wrapped) << target;
    }
    Reopen(GetParam());
    // Every menu command stands in the bar itself, none pushed into its overflow menu.
    const QMenuBar& bar = *form->menuBar();
    for (QAction* action : bar.actions()) {
        EXPECT_TRUE(bar.rect().contains(bar.actionGeometry(action)))
            << action->text().toStdString() << " ends at " << bar.actionGeometry(action).right()
            << " in a bar " << bar.width() << " wide";
    }
    // Every menu command keeps a mnemonic of its own.
    QSet<QChar> mnemonics;
    for (const QAction* action : form->menuBar()->actions()) {
        const QString text = action->text();
        const qsizetype mark = text.indexOf(QLatin1Char('&'));
        ASSERT_GE(mark, 0) << text.toStdString();
        mnemonics.insert(text.at(mark + 1).toLower());
    }
    EXPECT_EQ(mnemonics.size(), form->menuBar()->actions().size());
}

// The text of each paragraph.
QStringList Paragraphs(const QTextDocument& document) {
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        paragraphs << block.text();
    }
    return paragraphs;
}

// A stretch of one formatting inside a paragraph, neighbours of equal formatting joined.
struct Run {
    QString text;
    QTextCharFormat format;
};

std::vector<Run> Runs(const QTextBlock& block) {
    std::vector<Run> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!runs.empty() && runs.back().format == fragment.charFormat()) {
            runs.back().text += fragment.text();
        } else {
            runs.push_back({fragment.text(), fragment.charFormat()});
        }
    }
    return runs;
}

// The terms document of each language, as the terms window reads it.
std::unique_ptr<QTextDocument> TermsDocument(const char* name) {
    auto document = std::make_unique<QTextDocument>();
    const auto rtf = FindEmbeddedResource(QStringLiteral("RES2"), QString::fromLatin1(name));
    EXPECT_TRUE(rtf.has_value()) << name;
    LoadRtf(*document, rtf ? QByteArrayView(*rtf) : QByteArrayView());
    return document;
}

// Each language's terms document and the start of its first paragraph.
struct TermsCase {
    Language language;
    const char* document;
    const char* first;
};

void PrintTo(const TermsCase& c, std::ostream* out) {
    *out << c.document;
}

const TermsCase kTermsDocuments[] = {
    {Language::English, "DATA", "True Thickness - "},
    {Language::German, "DATA_de", "Wahre Mächtigkeit - "},
    {Language::Spanish, "DATA_es", "Espesor real - "},
    {Language::French, "DATA_fr", "Épaisseur réelle - "},
    {Language::BrazilianPortuguese, "DATA_pt_BR", "Espessura verdadeira - "},
};

class TranslatedTermsDocument : public ::testing::TestWithParam<TermsCase> {};

TEST_P(TranslatedTermsDocument, HasTheEnglishOnesParagraphsRunsAndFormatting) {
    const auto english = TermsDocument("DATA");
    const auto german = TermsDocument(GetParam().document);
    // The English first definition is broken into two paragraphs in mid-sentence; the
    // translated one runs on in a single paragraph. Every other paragraph has its English
    // counterpart.
    ASSERT_EQ(german->blockCount(), english->blockCount() - 1);
    QTextBlock e = english->begin();
    QTextBlock g = german->begin();
    for (int paragraph = 0; g.isValid(); ++paragraph, e = e.next(), g = g.next()) {
        if (paragraph == 1) {
            e = e.next();  // past "tabular body of rock i.e. bed."
        }
        SCOPED_TRACE(::testing::Message() << "paragraph " << paragraph + 1);
        EXPECT_EQ(g.blockFormat(), e.blockFormat());
        EXPECT_EQ(g.charFormat().fontPointSize(), e.charFormat().fontPointSize());
        const auto englishRuns = Runs(e);
        const auto germanRuns = Runs(g);
        ASSERT_EQ(germanRuns.size(), englishRuns.size());
        for (std::size_t i = 0; i < englishRuns.size(); ++i) {
            EXPECT_EQ(germanRuns[i].format, englishRuns[i].format) << i;
            EXPECT_NE(germanRuns[i].text, englishRuns[i].text) << i;
        }
    }
    EXPECT_TRUE(Paragraphs(*german).front().startsWith(QString::fromUtf8(GetParam().first)));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedTermsDocument,
                         ::testing::ValuesIn(std::span(kTermsDocuments).subspan(1)),
                         [](const auto& param_info) {
                             return LanguageName(param_info.param.language);
                         });

TEST(GermanTermsDocument, ReadsAsWritten) {
    const auto german = TermsDocument("DATA_de");
    EXPECT_EQ(Paragraphs(*german).front(),
              QString::fromUtf8("Wahre Mächtigkeit - Abstand zwischen der oberen und der unteren "
                                "Schichtgrenze eines tafelförmigen Gesteinskörpers, d. h. einer "
                                "Schicht, senkrecht zu den Grenzen gemessen."));
}

TEST_F(GermanWindows, TermsWindowShowsTheDocumentOfTheTextsLanguage) {
    for (const TermsCase& terms : kTermsDocuments) {
        Reopen(terms.language);
        form->ermsExplained1->trigger();
        Settle();
        const QString first = Paragraphs(*windows->TermsWindow->RichEdit1->document()).front();
        EXPECT_TRUE(first.startsWith(QString::fromUtf8(terms.first))) << first.toStdString();
        // The whole document in view at the size the window opens with: nothing below the
        // box's lower edge, no scrolling needed.
        const QTextEdit& edit = *windows->TermsWindow->RichEdit1;
        EXPECT_LE(edit.document()->size().height(), edit.viewport()->height());
        EXPECT_EQ(edit.verticalScrollBar()->maximum(), 0);
        windows->TermsWindow->close();
        Settle();
    }
}

TEST_P(WindowsInLanguage, PracticeAndWorksheetDialogHaveNoEnglishTextLeft) {
    ExpectEveryTextTranslated(
        [this](ShownTexts& texts) {
            form->Practice1->trigger();
            Settle();
            PracticeWindow& practice = *form->Practice();
            practice.SeedBox->setValue(4711);
            practice.SpecialBox->setChecked(true);
            Settle();
            CollectTexts(texts, form, QStringLiteral("problem"));
            practice.AnswerEdit->setText(QStringLiteral("abc"));
            practice.CheckTypedAnswer();
            practice.AnswerEdit->clear();  // what was typed is the user's own text
            CollectTexts(texts, &practice, QStringLiteral("refused"));
            practice.AnswerEdit->setText(QStringLiteral("1"));
            practice.CheckTypedAnswer();
            CollectTexts(texts, &practice, QStringLiteral("judged"));
            // The score and Close stand below the panel's scrolled part.
            CollectTexts(texts, practice.Footer, QStringLiteral("judged footer"));
            practice.close();
            Settle();
            WhenModal<WorksheetDialog>([&texts](WorksheetDialog* dialog) {
                CollectTexts(texts, dialog, QStringLiteral("worksheet"));
                dialog->reject();
            });
            form->Worksheet1->trigger();
            Settle();
        },
        {QStringLiteral("C&heck"), QStringLiteral("Show so&lution"), QStringLiteral("Practice"),
         QStringLiteral("&Worksheet..."), QStringLiteral("&Browse..."),
         QStringLiteral("Score: 0 right of 1"), QStringLiteral("Incl&ude special cases"),
         QStringLiteral("Include spe&cial cases")},
        GetParam(), SameAsEnglish(GetParam()));
}

TEST_P(WindowsInLanguage, QuizDialogHasNoEnglishTextLeft) {
    ExpectEveryTextTranslated(
        [this](ShownTexts& texts) {
            WhenModal<QuizDialog>([&texts](QuizDialog* dialog) {
                CollectTexts(texts, dialog, QStringLiteral("quiz"));
                dialog->reject();
            });
            form->Quiz1->trigger();
            Settle();
        },
        {QStringLiteral("Quiz for a learning platform"), QStringLiteral("&Questions:"),
         QStringLiteral("Number of questions"), QStringLiteral("&Browse..."),
         QStringLiteral("Include spe&cial cases")},
        GetParam(), SameAsEnglish(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowsInLanguage,
                         ::testing::ValuesIn(std::span(kLanguages).subspan(1)),
                         [](const auto& param_info) { return LanguageName(param_info.param); });

}  // namespace
}  // namespace korvalen::testing
