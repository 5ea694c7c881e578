// Alt and a letter, in every language the windows speak: in every window of the program and in
// every state it is walked through (panels open and closed, a problem answered, its solution
// shown), no two controls in view share a letter, and no control that carries one has lost it; and
// while a round is open nothing quits the program without a question.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <map>
#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "support/ActiveWindow.h"
#include "ui/AboutBox.h"
#include "ui/ExplanationWindow.h"
#include "ui/InputDialog.h"
#include "ui/PanelDock.h"
#include "ui/PracticeWindow.h"
#include "ui/QuizDialog.h"
#include "ui/RoundSummary.h"
#include "ui/TermsWindow.h"
#include "ui/WorksheetDialog.h"

namespace korvalen::testing {
namespace {

// The letter after the mnemonic mark ("&", not "&&"), case folded; none without a mark.
QChar Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&')) {
                return text[i + 1].toCaseFolded();
            }
            ++i;
        }
    }
    return {};
}

struct Caption {
    QString text;
    // The control must carry a letter: a button, check box or field label of the program's
    // own, not the toolkit's OK and Cancel, a radio button of the main window's groups or a
    // button that Esc reaches.
    bool needsLetter = false;
};

bool NeedsLetter(const QWidget& control) {
    // Enter and Esc reach the buttons that confirm and close.
    static const QStringList kReachedOtherwise{QStringLiteral("CloseButton"),
                                               QStringLiteral("OKButton"), QStringLiteral("OKBtn"),
                                               QStringLiteral("CancelBtn")};
    if (qobject_cast<const QRadioButton*>(&control) != nullptr ||
        kReachedOtherwise.contains(control.objectName())) {
        return false;
    }
    for (const QObject* up = control.parent(); up != nullptr; up = up->parent()) {
        if (qobject_cast<const QDialogButtonBox*>(up) != nullptr) {
            return false;
        }
    }
    return true;
}

// What Alt and a letter can reach in a window as it is shown: the menu bar's commands, and the
// buttons, check boxes, group titles and field labels in view in the window itself (a floating
// panel is a window of its own).
std::vector<Caption> ShownCaptions(const QWidget& window) {
    std::vector<Caption> captions;
    if (const auto* main = qobject_cast<const QMainWindow*>(&window)) {
        if (main->menuWidget() != nullptr) {
            for (const QAction* action : main->menuBar()->actions()) {
                if (action->isVisible()) {
                    captions.push_back({action->text(), true});
                }
            }
        }
    }
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window || !widget->isVisible()) {
            continue;
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            if (!button->text().isEmpty()) {
                captions.push_back({button->text(), NeedsLetter(*button)});
            }
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (label->buddy() != nullptr) {
                captions.push_back({label->text(), true});
            }
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            if (!Mnemonic(group->title()).isNull()) {
                captions.push_back({group->title(), false});
            }
        }
    }
    return captions;
}

// The faults of a window's letters, one line each: two captions with one letter, a caption
// without the letter it needs.
QStringList LetterFaults(const QWidget& window) {
    QStringList faults;
    std::map<QChar, QString> taken;
    for (const Caption& caption : ShownCaptions(window)) {
        const QChar letter = Mnemonic(caption.text);
        if (letter.isNull()) {
            if (caption.needsLetter) {
                faults << QStringLiteral("no letter: \"%1\"").arg(caption.text);
            }
            continue;
        }
        const auto [at, added] = taken.emplace(letter, caption.text);
        if (!added) {
            faults << QStringLiteral("Alt+%1: \"%2\" and \"%3\"")
                          .arg(QString(letter).toUpper(), at->second, caption.text);
        }
    }
    return faults;
}

class Accelerators : public LanguageWindowTest, public ::testing::WithParamInterface<Language> {
  protected:
    void SetUp() override {
        LanguageWindowTest::SetUp();
        Reopen(GetParam());
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    // Checks the letters of a window in the state named.
    void ExpectLettersApart(const QWidget& window, const char* state) {
        const QStringList faults = LetterFaults(window);
        EXPECT_TRUE(faults.isEmpty()) << state << ":\n"
                                      << faults.join(QLatin1Char('\n')).toStdString();
        ++walked_;
    }

    // Checks the letters of the modal window of type T that `open` brings up, then closes it.
    template <typename T>
    void ExpectModalLettersApart(const char* state, const std::function<void()>& open) {
        bool seen = false;
        WhenModal<T>([this, state, &seen](T* dialog) {
            seen = true;
            ExpectLettersApart(*dialog, state);
            dialog->reject();
        });
        open();
        Settle();
        EXPECT_TRUE(seen) << state;
    }

    // Presses keys on the main window, made active again first.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        ASSERT_TRUE(MakeActive(form));
        QTest::keyClick(form, key, modifiers);
        Settle();
    }

    PracticeWindow& OpenPractice() {
        form->Practice1->trigger();
        Settle();
        return *form->Practice();
    }

    int walked_ = 0;
};

TEST_P(Accelerators, EveryLetterIsItsOwnInEveryWindowAndState) {
    ExpectLettersApart(*form, "main window");
    form->Explain1->trigger();
    Settle();
    ASSERT_TRUE(windows->Explanation->isVisible());
    ExpectLettersApart(*form, "explanation open");

    PracticeWindow& practice = OpenPractice();
    ASSERT_TRUE(practice.isVisible());
    ExpectLettersApart(*form, "practice open");
    practice.SpecialBox->setChecked(true);
    Settle();
    ASSERT_TRUE(practice.NoFiniteButton->isVisible());
    ExpectLettersApart(*form, "practice with special cases");
    practice.AnswerEdit->setText(QStringLiteral("1"));
    practice.CheckTypedAnswer();
    Settle();
    ASSERT_TRUE(practice.SolutionLabel->isVisible());
    ExpectLettersApart(*form, "a problem answered and its solution shown");
    // The question before quitting speaks in letters of its own too.
    ExpectModalLettersApart<QMessageBox>("the question before quitting",
                                         [this] { form->Exit1->trigger(); });

    // The summary at the end of a round of one problem, a window of its own.
    practice.LengthBox->setValue(1);
    Settle();
    practice.NewProblemButton->click();
    Settle();
    ASSERT_NE(practice.Summary(), nullptr);
    ASSERT_TRUE(practice.Summary()->isVisible());
    ExpectLettersApart(*practice.Summary(), "round summary");
    practice.Summary()->close();
    practice.close();
    Settle();
    ASSERT_TRUE(windows->Explanation->isVisible());
    ExpectLettersApart(*form, "practice closed, the explanation back");

    // The explanation floating is a window of its own.
    form->ExplanationPanel->setFloating(true);
    Settle();
    ExpectLettersApart(*form->ExplanationPanel, "explanation floating");
    ExpectLettersApart(*form, "main window beside the floating explanation");
    form->ExplanationPanel->setFloating(false);
    Settle();

    ExpectModalLettersApart<WorksheetDialog>("worksheet dialog",
                                             [this] { form->Worksheet1->trigger(); });
    ExpectModalLettersApart<QuizDialog>("quiz dialog", [this] { form->Quiz1->trigger(); });
    ExpectModalLettersApart<Tinputdlg>("entry dialog",
                                       [this] { QTest::mouseClick(form->Label3, Qt::LeftButton); });
    form->About1->trigger();
    form->ermsExplained1->trigger();
    Settle();
    ExpectLettersApart(*windows->AboutBox, "About box");
    ExpectLettersApart(*windows->TermsWindow, "terms window");
    EXPECT_EQ(walked_, 15);
}

// German "Beende&n" once took the letter of "&Neue Aufgabe", whose button then showed none:
// Alt+N quit the program in the middle of a round. Every letter of the practice panel now
// reaches its own control.
TEST_P(Accelerators, EachLetterOfThePracticePanelReachesItsControl) {
    PracticeWindow& practice = OpenPractice();
    // A button's letter presses it at once and clicks it a moment later.
    for (QPushButton* button : {practice.RestartButton, practice.CheckButton,
                                practice.SolutionButton, practice.NewProblemButton}) {
        const QChar letter = Mnemonic(button->text());
        ASSERT_FALSE(letter.isNull()) << button->text().toStdString();
        QSignalSpy pressed(button, &QPushButton::pressed);
        Press(static_cast<Qt::Key>(QChar(letter).toUpper().unicode()), Qt::AltModifier);
        EXPECT_EQ(pressed.count(), 1) << button->text().toStdString();
        EXPECT_TRUE(form->isVisible());
        EXPECT_NE(practice.Round(), nullptr);
    }

    // The field labels move the focus to their fields.
    for (QLabel* label : practice.findChildren<QLabel*>()) {
        if (label->buddy() == nullptr || !label->isVisible()) {
            continue;
        }
        const QChar key = Mnemonic(label->text());
        ASSERT_FALSE(key.isNull()) << label->text().toStdString();
        Press(static_cast<Qt::Key>(QChar(key).toUpper().unicode()), Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), label->buddy()) << label->text().toStdString();
    }
    EXPECT_TRUE(form->isVisible());
}

// Quitting while a round is open asks first, and staying keeps the round; a summary not yet
// saved is asked about too. Without either the program quits at once.
TEST_P(Accelerators, QuittingWithWorkOpenAsksFirst) {
    PracticeWindow& practice = OpenPractice();
    practice.LengthBox->setValue(1);
    Settle();
    for (const bool summary : {false, true}) {
        SCOPED_TRACE(summary ? "summary not saved" : "round open");
        if (summary) {
            practice.NewProblemButton->click();
            Settle();
            ASSERT_NE(practice.Summary(), nullptr);
            practice.close();
            Settle();
            ASSERT_EQ(practice.Round(), nullptr);
        }
        QString question;
        WhenModal<QMessageBox>([&question](QMessageBox* box) {
            question = box->text();
            box->reject();
        });
        Press(Qt::Key_Q, Qt::ControlModifier);
        EXPECT_FALSE(question.isEmpty());
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(practice.Round() != nullptr, !summary);
    }
    // Saved, the summary holds nothing to lose.
    ASSERT_TRUE(practice.Summary()->SaveCsv(workDir.filePath(QStringLiteral("round.csv"))));
    Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Languages, Accelerators, ::testing::ValuesIn(kLanguages),
                         [](const auto& param_info) { return LanguageName(param_info.param); });

}  // namespace
}  // namespace korvalen::testing
