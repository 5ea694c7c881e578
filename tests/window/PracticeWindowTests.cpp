// Practice on the main window: problems from a seed shown on the diagram, answers checked,
// the answer kept out of sight, and the setting from before given back on leaving.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <cmath>

#include "SettingSteps.h"
#include "geometry/Direction.h"
#include "geometry/NumberText.h"
#include "geometry/Primitives.h"
#include "sheets/ProblemFigure.h"
#include "sheets/TeachingTexts.h"
#include "support/PlacementWait.h"
#include "teaching/Explanation.h"
#include "teaching/Problems.h"
#include "ui/ExplanationWindow.h"
#include "ui/PracticeWindow.h"
#include "ui/RoundSummary.h"

namespace korvalen::testing {
namespace {

using enum Direction;

using teaching::Problem;
using teaching::ProblemKind;

// The literal texts "Seed 4711" in the round test and "4711," in its CSV repeat this number and
// must change with it. The round test also relies on 0.5 being a wrong answer to the second
// problem this seed gives.
constexpr int kSeed = 4711;

// Drives practice as a user would, through the menu action, key presses and mouse clicks, and lets
// the events settle after each step before anything is read.
class PracticeTest : public SettingWindowTest {
  protected:
    // The practice window is taken from the form only after the action has run and settled.
    // QSpinBox signals a change only when the value differs, so passing the seed already in the
    // box does not by itself announce a new one.
    PracticeWindow& Open(int seed = kSeed) {
        form->Practice1->trigger();
        Settle();
        PracticeWindow& window = *form->Practice();
        window.SeedBox->setValue(seed);
        Settle();
        return window;
    }

    // Gives a reference into the running round. A test that still needs the problem after Next
    // takes a copy, as the round test does with its first and second problems.
    static const Problem& Current(const PracticeWindow& window) {
        return window.Round()->Current();
    }

    // setText replaces whatever was typed before, and the Return key submits it, so the check
    // button is not involved.
    void Answer(PracticeWindow& window, const QString& text) {
        window.AnswerEdit->setText(text);
        QTest::keyClick(window.AnswerEdit, Qt::Key_Return);
        Settle();
    }

    void Next(PracticeWindow& window) {
        QTest::mouseClick(window.NewProblemButton, Qt::LeftButton);
        Settle();
    }

    // Everything the main window shows in words.
    QStringList MainWindowTexts() const {
        // The picture's accessible description is included because a screen reader speaks it: an
        // answer left there would be given away just as in a label.
        QStringList texts{form->Label2->text(), form->Label3->text(),
                          form->Image1->accessibleDescription()};
        for (int panel = 0; panel < 3; ++panel) {
            texts << form->StatusPanelText(panel);
        }
        return texts;
    }
};

TEST_F(PracticeTest, OpensWithCtrlRAndShowsTheProblemAsTheWorksheetDrawsIt) {
    // The shortcut is checked as a property here and then by a real key press, which also shows
    // that the main window receives it.
    EXPECT_EQ(form->Practice1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(QString(form->Practice1->text()).remove('&'), QStringLiteral("Practice"));
    EXPECT_TRUE(form->menuBar()->actions().contains(form->Worksheet1));
    QTest::keyClick(form, Qt::Key_R, Qt::ControlModifier);
    Settle();
    ASSERT_NE(form->Practice(), nullptr);
    // Practice is already open from the key press, so this also covers choosing the action a
    // second time before the seed is set.
    PracticeWindow& window = Open();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowModality(), Qt::NonModal);
    const Problem& p = Current(window);
    EXPECT_EQ(window.Round()->Seed(), static_cast<std::uint32_t>(kSeed));
    // The problem is not only drawn: its settings become the main window's state, which the later
    // checks read through State().
    EXPECT_EQ(teaching::CurrentSetting(State()), p.Settings);
    EXPECT_EQ(window.ProblemLabel->text(), ProblemText(p));
    EXPECT_EQ(window.ToleranceLabel->text(), ToleranceText());
    // The window, practice and the worksheet draw the same picture.
    EXPECT_EQ(DifferingPixels(Picture(), DrawProblemFigure(p)), 0);
    // The asked value is "?", the given one is shown.
    const bool widthAsked = p.Find == ProblemKind::OutcropWidth;
    // The given value is the one not asked for. A thickness is a whole number and is shown without
    // decimals, while a width is shown with two. Label2 carries the width and Label3 the
    // thickness, so the question mark moves between them with the kind of problem.
    const QString given = widthAsked ? QString::number(p.Settings.Thickness)
                                     : QString::fromStdString(FormatTwoDecimals(p.Given));
    EXPECT_TRUE((widthAsked ? form->Label2 : form->Label3)->text().endsWith(QStringLiteral(": ?")));
    EXPECT_TRUE(
        (widthAsked ? form->Label3 : form->Label2)->text().endsWith(QStringLiteral(": ") + given));

    // Every control of the window can be reached from the keyboard and is named.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // The line edit inside a spin box is a child widget that takes focus too, but the spin box
        // around it is what carries the name, so the inner one is left out.
        const bool partOfAnother =
            qobject_cast<QAbstractSpinBox*>(control->parentWidget()) != nullptr;
        // The bit test binds tighter than the logical operators, so it is evaluated first as a
        // unit. Labels are left out even when they can take focus.
        if (control->focusPolicy() & Qt::TabFocus && control->isVisible() && !partOfAnother &&
            qobject_cast<QLabel*>(control) == nullptr) {
            EXPECT_FALSE(control->accessibleName().isEmpty())
                << control->objectName().toStdString();
        }
    }
}

TEST_F(PracticeTest, KeepsTheAnswerOutOfTheMainWindow) {
    // Before practice: the thickness line's length in the status bar, the explanation open.
    QTest::mouseMove(form->Image1, QPoint(250, 120));
    // Pressing on the drawing puts a measured length in the third status panel. It has to be
    // filled before practice opens, or the later check that it is empty would prove nothing.
    QTest::mousePress(form->Image1, Qt::LeftButton, {}, QPoint(250, 120));
    QTest::mouseRelease(form->Image1, Qt::LeftButton, {}, QPoint(250, 120));
    form->Explain1->trigger();
    Settle();
    // Asserted because these are the starting conditions: a 50 in the panel and an open
    // explanation are what practice has to take away.
    ASSERT_EQ(form->StatusPanelText(2), QStringLiteral("50"));
    ASSERT_TRUE(windows->Explanation->isVisible());

    PracticeWindow& window = Open();
    for (int problem = 0; problem < 4; ++problem) {
        const Problem& p = Current(window);
        SCOPED_TRACE(ProblemText(p).toStdString());
        // The search is for the answer as it would be displayed, with two decimals. A text fails
        // if it holds that string anywhere, not just at its end.
        const QString answer = QString::fromStdString(FormatTwoDecimals(*p.Answer));
        for (const QString& text : MainWindowTexts()) {
            // Compares with each text on its own, and the trace above adds the problem's wording,
            // so a failure shows both where the answer appeared and for which problem.
            EXPECT_FALSE(text.contains(answer)) << text.toStdString();
        }
        EXPECT_TRUE(form->StatusPanelText(2).isEmpty());
        EXPECT_EQ(form->Image1->accessibleDescription(), ProblemText(p));
        EXPECT_FALSE(windows->Explanation->isVisible());
        EXPECT_FALSE(form->Explain1->isEnabled());
        EXPECT_FALSE(form->Print1->isEnabled());
        // The casts give the list one element type, since the controls are of different classes.
        for (QWidget* control :
             {static_cast<QWidget*>(form->TrackBar1), static_cast<QWidget*>(form->RadioGroup1),
              static_cast<QWidget*>(form->RadioGroup2), static_cast<QWidget*>(form->Label2),
              static_cast<QWidget*>(form->Label3)}) {
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        }
        // A press on the bed labels nothing more and measures nothing.
        const QImage before = Picture();
        // The bed lies elsewhere for each problem, so the point to press is worked out from the
        // current state, halfway between two of its corners, and not fixed as it was before
        // practice.
        const TPoint onBed = MidPoint(State().BedTop[0], State().BedTop[2]);
        QTest::mouseMove(form->Image1, QPoint(onBed.X, onBed.Y));
        QTest::mousePress(form->Image1, Qt::LeftButton, {}, QPoint(onBed.X, onBed.Y));
        Settle();
        // Checked while the button is still down, because a label or a length could be shown just
        // for as long as the press lasts. The release comes after both checks.
        EXPECT_EQ(DifferingPixels(Picture(), before), 0);
        EXPECT_TRUE(form->StatusPanelText(2).isEmpty());
        QTest::mouseRelease(form->Image1, Qt::LeftButton, {}, QPoint(onBed.X, onBed.Y));
        // The action is disabled at this point, and triggering it from code must not open the
        // explanation either.
        form->Explain1->trigger();
        Settle();
        EXPECT_FALSE(windows->Explanation->isVisible());
        EXPECT_EQ(DifferingPixels(Picture(), before), 0);
        Next(window);
    }
}

// Names the sort of text to type and not the text itself: the right answer is known only once the
// problem exists, so the test builds the string then.
enum class Typed { Answer, HalfAgain, Nothing, Negative, Letters };

struct CheckCase {
    const char* name;
    Typed typed;
    // Only the beginning is compared, since what follows "Right: " or "Wrong: " depends on the
    // problem.
    const char* verdictStart;  // the verdict's first words
    int right;                 // the score afterwards
    // Problems counted in the score, 0 or 1. It also tells whether the text was judged at all,
    // which decides if the solution must be visible.
    int counted;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

// PracticeTest already derives from the test base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that base a second time.
class PracticeChecks : public PracticeTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(PracticeChecks, JudgeTheTypedAnswerAndShowTheSolutionAfterIt) {
    const CheckCase& c = GetParam();
    PracticeWindow& window = Open();
    // Copied so that the checks after answering compare with the problem as it was first shown.
    const Problem p = Current(window);
    const double answer = *p.Answer;
    // For an answer of 40, Answer types "40.00" and HalfAgain "60.00", far enough off to be wrong.
    // Nothing types two spaces, so that blanks are treated like an empty field.
    const QString typed = c.typed == Typed::Answer      ? QString::number(answer, 'f', 2)
                          : c.typed == Typed::HalfAgain ? QString::number(answer * 1.5, 'f', 2)
                          : c.typed == Typed::Nothing   ? QStringLiteral("  ")
                          : c.typed == Typed::Negative  ? QStringLiteral("-12")
                                                        : QStringLiteral("twelve");
    Answer(window, typed);
    EXPECT_TRUE(window.VerdictLabel->text().startsWith(QString::fromUtf8(c.verdictStart)))
        << window.VerdictLabel->text().toStdString();
    EXPECT_EQ(window.ScoreLabel->text(),
              QStringLiteral("Score: %1 right of %2").arg(c.right).arg(c.counted));
    // The worked solution comes with a judged answer only, with the relation's numbers.
    EXPECT_EQ(window.SolutionLabel->isVisible(), c.counted == 1);
    if (c.counted == 1) {
        const teaching::Explanation e = teaching::Explain(p.Settings);
        EXPECT_TRUE(window.SolutionLabel->text().contains(SolutionText(p, e)));
        EXPECT_TRUE(window.SolutionLabel->text().contains(MeasuredWidthText(e)));
    } else {
        // After text that could not be judged the cursor should be back in the answer field. Where
        // the platform did not activate the window no widget has focus, so the check is waived
        // there.
        EXPECT_TRUE(window.AnswerEdit->hasFocus() || !window.isActiveWindow());
    }
    // The setting stays the problem's whatever was typed.
    EXPECT_EQ(teaching::CurrentSetting(State()), p.Settings);
}

// Only the first two are judged, giving "1 right of 1" and "0 right of 1". The other three leave
// the score at "0 right of 0", so a slip of typing costs nothing.
INSTANTIATE_TEST_SUITE_P(
    Answers, PracticeChecks,
    ::testing::Values(CheckCase{"Right", Typed::Answer, "Right: ", 1, 1},
                      CheckCase{"Wrong", Typed::HalfAgain, "Wrong: ", 0, 1},
                      CheckCase{"Empty", Typed::Nothing, "Type a number as your answer.", 0, 0},
                      CheckCase{"Negative", Typed::Negative,
                                "Widths and thicknesses are not negative.", 0, 0},
                      CheckCase{"NotANumber", Typed::Letters, "'twelve' is not a number.", 0, 0}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The verdict and the score part here: the typed answer is still called right, but as the solution
// was seen first the problem counts as one asked and none right.
TEST_F(PracticeTest, ShowingTheSolutionFirstCountsTheProblemAsNotRight) {
    PracticeWindow& window = Open();
    QTest::mouseClick(window.SolutionButton, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(window.SolutionLabel->isVisible());
    Answer(window, QString::number(*Current(window).Answer, 'f', 2));
    EXPECT_TRUE(window.VerdictLabel->text().startsWith(QStringLiteral("Right: ")));
    EXPECT_EQ(window.ScoreLabel->text(), QStringLiteral("Score: 0 right of 1"));
    // Moving on must clear both the solution and the verdict, or the next problem would start with
    // the last one's result on view.
    Next(window);
    EXPECT_FALSE(window.SolutionLabel->isVisible());
    EXPECT_TRUE(window.VerdictLabel->text().isEmpty());
}

// A second answer to a problem is judged as the first, but the score keeps what counted the
// problem first, and the verdict says so instead of a bare "Right" the score does not show.
struct LaterAnswerCase {
    const char* name;
    bool solutionFirst;
    bool firstRight;  // the first answer, when there is one
    bool laterRight;
    const char* verdictStart;
    const char* kept;
    const char* score;
};

void PrintTo(const LaterAnswerCase& c, std::ostream* out) {
    *out << c.name;
}

class LaterAnswer : public PracticeTest, public ::testing::WithParamInterface<LaterAnswerCase> {};

TEST_P(LaterAnswer, SaysThatTheScoreKeepsWhatCountedFirst) {
    const LaterAnswerCase& c = GetParam();
    PracticeWindow& window = Open();
    const double answer = *Current(window).Answer;
    const auto typed = [answer](bool right) {
        return QString::number(right ? answer : answer * 2.0 + 10.0, 'f', 2);
    };
    if (c.solutionFirst) {
        QTest::mouseClick(window.SolutionButton, Qt::LeftButton);
        Settle();
    } else {
        Answer(window, typed(c.firstRight));
        // The first answer's verdict is the bare one.
        EXPECT_FALSE(window.VerdictLabel->text().contains(QStringLiteral("score")));
    }
    Answer(window, typed(c.laterRight));
    const QString verdict = window.VerdictLabel->text();
    EXPECT_TRUE(verdict.startsWith(QString::fromLatin1(c.verdictStart))) << verdict.toStdString();
    EXPECT_TRUE(verdict.endsWith(QString::fromLatin1(c.kept))) << verdict.toStdString();
    EXPECT_EQ(window.ScoreLabel->text(), QString::fromLatin1(c.score));
    // Another answer that cannot be judged says only what is wrong with it.
    Answer(window, QStringLiteral("x"));
    EXPECT_EQ(window.VerdictLabel->text(), QStringLiteral("'x' is not a number."));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LaterAnswer,
    ::testing::Values(
        LaterAnswerCase{"RightAfterWrong", false, false, true, "Right: ",
                        "The score keeps your first answer to this problem, which was wrong.",
                        "Score: 0 right of 1"},
        LaterAnswerCase{"WrongAfterRight", false, true, false, "Wrong: ",
                        "The score keeps your first answer to this problem, which was right.",
                        "Score: 1 right of 1"},
        LaterAnswerCase{"RightAfterTheSolution", true, false, true, "Right: ",
                        "The score counts this problem as not right: its solution was shown "
                        "before an answer.",
                        "Score: 0 right of 1"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// A round of two problems ends with its summary: a row for each problem with the answer
// given and the result, the seed and choices, and the CSV that "Save as CSV..." writes.
TEST_F(PracticeTest, RoundWithAnEndShowsItsSummaryAndSavesIt) {
    PracticeWindow& window = Open();
    // The length is set before anything is answered, and the label must then show the round at its
    // first problem of two.
    window.LengthBox->setValue(2);
    Settle();
    EXPECT_EQ(window.RoundLabel->text(), QStringLiteral("Seed 4711, problem 1 of 2"));
    // Copies, because both problems are compared with the summary's rows after the round has moved
    // past them.
    const Problem first = Current(window);
    Answer(window, QString::number(*first.Answer, 'f', 2));
    Next(window);
    const Problem second = Current(window);
    Answer(window, QStringLiteral("0.5"));
    // Answering the last problem does not end the round; the summary appears only with the next
    // press of the button for a new problem.
    EXPECT_EQ(window.Summary(), nullptr);
    Next(window);
    RoundSummary* summary = window.Summary();
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->isVisible());
    EXPECT_TRUE(
        summary->SettingsLabel->text().startsWith(QStringLiteral("Seed 4711 · 2 problems")));
    EXPECT_TRUE(summary->SettingsLabel->text().endsWith(QStringLiteral("Score: 1 right of 2")));
    // Asserted because item() returns null for a row the table does not have, and the lines below
    // use its result directly. Column 1 holds the problem, 2 the typed answer, 3 the result and 4
    // the right answer.
    ASSERT_EQ(summary->Table->rowCount(), 2);
    EXPECT_EQ(summary->Table->item(0, 1)->text(), ProblemText(first));
    EXPECT_EQ(summary->Table->item(0, 3)->text(), QStringLiteral("right"));
    EXPECT_EQ(summary->Table->item(1, 1)->text(), ProblemText(second));
    EXPECT_EQ(summary->Table->item(1, 2)->text(), QStringLiteral("0.5"));
    EXPECT_EQ(summary->Table->item(1, 3)->text(), QStringLiteral("wrong"));
    EXPECT_EQ(summary->Table->item(1, 4)->text(), AnswerText(second));
    const QString path = workDir.filePath(QStringLiteral("round.csv"));
    ASSERT_TRUE(summary->SaveCsv(path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray csv = saved.readAll();
    // The saved file must match Csv() byte for byte, so the check of the header and the first
    // field below holds for both.
    EXPECT_EQ(csv, summary->Csv());
    EXPECT_TRUE(csv.startsWith("seed,difficulty,kind,special cases,problems,right\n4711,"));
    // The problem's text is escaped before the search, as it has to be inside HTML.
    EXPECT_TRUE(summary->Html().contains(ProblemText(second).toHtmlEscaped()));
    // A new round of the same choices has begun behind the summary.
    EXPECT_EQ(window.RoundLabel->text(), QStringLiteral("Seed 4711, problem 1 of 2"));
    // The new round keeps the seed, so it starts again with the very same problem.
    EXPECT_EQ(Current(window), first);
}

// A teacher gives a class the seed: everyone's window shows the same problems in turn.
TEST_F(PracticeTest, TheSameSeedGivesTheSameProblemsInTheWindow) {
    // Records the main window's setting and the problem's text four times, pressing for a new
    // problem after each. It leaves the window on the fifth problem, so the round has to be
    // started anew before each further call; otherwise the call would record problems five to
    // eight.
    const auto shownProblems = [this](PracticeWindow& window) {
        std::vector<std::pair<teaching::Setting, QString>> shown;
        for (int i = 0; i < 4; ++i) {
            shown.emplace_back(teaching::CurrentSetting(State()), window.ProblemLabel->text());
            Next(window);
        }
        return shown;
    };
    PracticeWindow& window = Open(kSeed);
    const auto first = shownProblems(window);
    // The generator is called directly with default options, so the window's choices must also be
    // at their defaults here.
    const std::vector<Problem> expected =
        teaching::GenerateProblems(kSeed, 4, teaching::ProblemOptions());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(first[i].first, expected[i].Settings);
        EXPECT_EQ(first[i].second, ProblemText(expected[i]));
    }
    window.close();
    Settle();
    // Closing and opening again has to begin the round from its first problem, not continue at the
    // fifth.
    EXPECT_EQ(shownProblems(Open(kSeed)), first);
    // A changed seed starts a new round at once. This comparison also shows that the lists really
    // depend on the seed, without which the equal ones would mean little.
    window.SeedBox->setValue(kSeed + 1);
    Settle();
    EXPECT_NE(shownProblems(window), first);
    // Restart is pressed while the box still holds the other seed; going back to the first seed
    // must then bring back the first list.
    QTest::mouseClick(window.RestartButton, Qt::LeftButton);
    window.SeedBox->setValue(kSeed);
    Settle();
    EXPECT_EQ(shownProblems(window), first);
}

TEST_F(PracticeTest, ChoicesShapeTheProblems) {
    PracticeWindow& window = Open();
    // The entry is looked up by the enum value stored with it, so the order and wording of the
    // list may change without touching this test. A value not in the list gives -1, which would
    // clear the selection.
    window.DifficultyBox->setCurrentIndex(
        window.DifficultyBox->findData(static_cast<int>(teaching::Difficulty::LevelGround)));
    window.FindBox->setCurrentIndex(
        window.FindBox->findData(static_cast<int>(ProblemKind::TrueThickness)));
    Settle();
    EXPECT_FALSE(window.NoFiniteButton->isVisible());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(State().SlopeAngle, 0);
        EXPECT_EQ(Current(window).Find, ProblemKind::TrueThickness);
        EXPECT_EQ(form->Label3->text(), QStringLiteral("True Thickness   : ?"));
        Next(window);
    }
    // The count starts at 1 and the loop asked for four new problems.
    EXPECT_EQ(window.Round()->Number(), 5);
    window.SpecialBox->setChecked(true);
    Settle();
    EXPECT_EQ(window.Round()->Number(), 1);  // a new round
    EXPECT_TRUE(window.Round()->Options().SpecialCases);
    // The button for answering that there is no finite value is offered only while special cases
    // are allowed; it was hidden above.
    EXPECT_TRUE(window.NoFiniteButton->isVisible());
}

TEST_F(PracticeTest, LeavingRestoresTheSettingsFromBefore) {
    SetThroughControls(20, East, 45, West);
    TypeOutcropWidth(QStringLiteral("100"));
    form->Explain1->trigger();
    Settle();
    const teaching::Setting setting = teaching::CurrentSetting(State());
    const SliderTarget target = form->Target();
    const QImage picture = Picture();
    const int position = form->TrackBar1->Position();
    const QStringList texts = MainWindowTexts() << form->Label1->text() << form->Label5->text()
                                                << form->RadioGroup1->title();
    const bool slopeLabelEnabled = form->Label1->isEnabled();

    PracticeWindow& window = Open();
    Next(window);
    Answer(window, QStringLiteral("12"));
    ASSERT_NE(teaching::CurrentSetting(State()), setting);
    QTest::mouseClick(window.CloseButton, Qt::LeftButton);
    Settle();

    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(teaching::CurrentSetting(State()), setting);
    EXPECT_EQ(form->Target(), target);
    EXPECT_EQ(form->TrackBar1->Position(), position);
    EXPECT_EQ(MainWindowTexts() << form->Label1->text() << form->Label5->text()
                                << form->RadioGroup1->title(),
              texts);
    EXPECT_EQ(form->Label1->isEnabled(), slopeLabelEnabled);
    EXPECT_EQ(DifferingPixels(Picture(), picture), 0);
    EXPECT_TRUE(form->TrackBar1->isEnabled());
    EXPECT_TRUE(form->Label2->isEnabled());
    EXPECT_TRUE(form->Explain1->isEnabled());
    EXPECT_TRUE(windows->Explanation->isVisible());
    EXPECT_EQ(windows->Explanation->Shown().Settings, setting);
    // The main window works as before.
    form->TrackBar1->DragTo(30);
    Settle();
    EXPECT_EQ(State().DipAngle, 30);
}

TEST_F(PracticeTest, EveryControlGetsTheHeightItAsksFor) {
    // Problems of two, three and four lines of text: the window grows to hold them, and no
    // row is squeezed below its own height.
    PracticeWindow& window = Open(1);
    // Hiding and showing makes the window go through placement again, and the wait ends only when
    // that is done, so the heights read below are the final ones.
    window.hide();
    window.show();
    ASSERT_TRUE(WaitForPlacementAfterShow());
    for (int problem = 0; problem < 6; ++problem) {
        SCOPED_TRACE(problem);
        for (QWidget* control : std::initializer_list<QWidget*>{
                 window.SeedBox, window.DifficultyBox, window.FindBox, window.AnswerEdit,
                 window.CheckButton, window.CloseButton}) {
            // A control may be taller than its size hint but not shorter, or its text would be cut
            // off.
            EXPECT_GE(control->height(), control->sizeHint().height())
                << control->objectName().toStdString();
        }
        // The label wraps its text, so the height it needs depends on the width it was given; the
        // size hint alone would not tell.
        EXPECT_GE(window.ProblemLabel->height(),
                  window.ProblemLabel->heightForWidth(window.ProblemLabel->width()));
        Next(window);
    }
}

}  // namespace
}  // namespace korvalen::testing
