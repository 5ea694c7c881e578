#include "ui/PracticeWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "geometry/DiagramState.h"
#include "sheets/InterfaceLanguage.h"
#include "sheets/TeachingTexts.h"
#include "teaching/Explanation.h"
#include "teaching/ProblemKinds.h"
#include "ui/FormRows.h"
#include "ui/MainWindow.h"
#include "ui/ProblemChoices.h"
#include "ui/RoundSummary.h"
#include "ui/WindowPlacement.h"
#include "words/PracticeTexts.h"
#include "words/PredictionTexts.h"
#include "words/ProblemTexts.h"

namespace korvalen {

namespace {

// Readable from the back of a classroom, as the explanation, on a screen of 1000 pixels'
// height or more; smaller on a smaller screen (a student's laptop), down to 13 pixels.
constexpr int kTextPixels = 20;
// The width in pixels at the full text size of 20. TextLabel scales it with the font: at 13 pixels
// it becomes 440 * 13 / 20 = 286.
constexpr int kTextColumnWidth = 440;
constexpr int kSmallestTextPixels = 13;

// Seeds a teacher can read out: the first round's seed is drawn from 1 to this.
constexpr int kFirstSeedLimit = 99999;
// The upper limit of LengthBox, whose 0 stands for a round without an end.
constexpr int kMaxRoundLength = 100;

using teaching::Difficulty;
using teaching::ProblemKind;

// Plain text format keeps characters such as "<" in a text from being taken as markup. The
// parent's font must already be set in pixels, because pixelSize() gives -1 for a font sized in
// points and the minimum width is computed from it.
QLabel* TextLabel(const char* objectName, const QString& accessibleName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setAccessibleName(accessibleName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // The column keeps its width in letters whatever the text size. The label takes the
    // window's width, at least this, so that the layout's height for a width is the height
    // the wrapped text really needs.
    label->setMinimumWidth(kTextColumnWidth * parent->font().pixelSize() / kTextPixels);
    return label;
}

// The accessible name is the caption without its mark, so "Show &solution" is announced as "Show
// solution". It stays right when KeepMnemonicsApart later moves the mark to another letter.
QPushButton* Button(const char* objectName, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    return button;
}

// The decimal separator typed answers are read with, besides ".".
char TypedSeparator() {
    return static_cast<char>(LocaleDecimalSeparator().unicode());
}

}  // namespace

// Both boxes have keyboard tracking off, so a typed value still pending is reported when the box
// loses the focus or is hidden. The child widgets are destroyed after this class's own members,
// and such a report would then run StartRound on members that are already gone.
PracticeWindow::~PracticeWindow() {
    SeedBox->blockSignals(true);
    LengthBox->blockSignals(true);
}

PracticeWindow::PracticeWindow(TForm1& form, QWidget* parent) : QWidget(parent), form_(form) {
    setObjectName(QStringLiteral("PracticeWindow"));
    setWindowTitle(tr("Practice"));
    setAccessibleName(tr("Practice"));
    // A secondary window: it never keeps the program running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The font comes before BuildControls, since the text labels work out their minimum widths
    // from this pixel size as they are created.
    QFont font = this->font();
    font.setPixelSize(TextPixelsForScreen(*this, kTextPixels, kSmallestTextPixels));
    setFont(font);
    BuildControls();
    SetUpLayout();
}

void PracticeWindow::BuildControls() {
    SeedBox = new QSpinBox(this);
    SeedBox->setObjectName(QStringLiteral("SeedBox"));
    SeedBox->setRange(0, std::numeric_limits<int>::max());
    SeedBox->setValue(QRandomGenerator::global()->bounded(1, kFirstSeedLimit + 1));
    // A typed seed counts once Enter is pressed or the box is left, not at every digit.
    SeedBox->setKeyboardTracking(false);
    SeedBox->setAccessibleName(tr("Seed"));
    SeedBox->setAccessibleDescription(
        tr("The same seed gives the same problems, so a whole class can work on them"));
    RestartButton = Button("RestartButton", tr("Restart r&ound"), this);

    DifficultyBox = NewDifficultyBox(this);
    FindBox = NewFindBox(this, true);
    SpecialBox = new QCheckBox(tr("Incl&ude special cases"), this);
    SpecialBox->setObjectName(QStringLiteral("SpecialBox"));
    SpecialBox->setAccessibleName(tr("Include special cases"));
    SpecialBox->setAccessibleDescription(
        tr("Also settings that need a word of their own, such as a bed parallel to the ground, "
           "whose outcrop has no finite width"));

    LengthBox = new QSpinBox(this);
    LengthBox->setObjectName(QStringLiteral("LengthBox"));
    LengthBox->setRange(0, kMaxRoundLength);
    LengthBox->setSpecialValueText(tr("No end"));
    LengthBox->setKeyboardTracking(false);
    LengthBox->setAccessibleName(tr("Problems in the round"));
    LengthBox->setAccessibleDescription(
        tr("After this many problems the round ends with a summary; 0 for no end"));

    RoundLabel = TextLabel("RoundLabel", tr("Round"), this);
    ProblemLabel = TextLabel("ProblemLabel", tr("Problem"), this);
    ToleranceLabel = TextLabel("ToleranceLabel", tr("Tolerance"), this);
    ToleranceLabel->setText(ToleranceText());
    AnswerLabel = new QLabel(tr("&Your answer:"), this);
    AnswerEdit = new QLineEdit(this);
    AnswerEdit->setObjectName(QStringLiteral("AnswerEdit"));
    AnswerEdit->setAccessibleName(tr("Answer"));
    CheckButton = Button("CheckButton", tr("C&heck"), this);
    NoFiniteButton = Button("NoFiniteButton", tr("No &finite width"), this);
    NoFiniteButton->setAccessibleDescription(tr("Answers that the outcrop has no finite width"));
    VerdictLabel = TextLabel("VerdictLabel", tr("Verdict"), this);
    SolutionButton = Button("SolutionButton", tr("Show so&lution"), this);
    NewProblemButton = Button("NewProblemButton", tr("&New problem"), this);
    SolutionLabel = TextLabel("SolutionLabel", tr("Worked solution"), this);
    SolutionLabel->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
    Footer = new QWidget(this);
    Footer->setObjectName(QStringLiteral("PracticeFooter"));
    ScoreLabel = TextLabel("ScoreLabel", tr("Score"), Footer);
    // A short line beside the Close button: it keeps to its text's width.
    ScoreLabel->setWordWrap(false);
    ScoreLabel->setMinimumWidth(0);
    CloseButton = Button("CloseButton", tr("Close"), Footer);
    CloseButton->setShortcut(QKeySequence(Qt::Key_Escape));

    connect(RestartButton, &QPushButton::clicked, this, [this] { StartRound(); });
    connect(SeedBox, &QSpinBox::valueChanged, this, [this] { StartRound(); });
    connect(DifficultyBox, &QComboBox::currentIndexChanged, this, [this] { StartRound(); });
    connect(FindBox, &QComboBox::currentIndexChanged, this, [this] { StartRound(); });
    connect(SpecialBox, &QCheckBox::toggled, this, [this] { StartRound(); });
    connect(LengthBox, &QSpinBox::valueChanged, this, [this] { StartRound(); });
    connect(AnswerEdit, &QLineEdit::returnPressed, this, [this] { CheckTypedAnswer(); });
    connect(CheckButton, &QPushButton::clicked, this, [this] { CheckTypedAnswer(); });
    connect(NoFiniteButton, &QPushButton::clicked, this, [this] { CheckNoFiniteWidth(); });
    connect(SolutionButton, &QPushButton::clicked, this, [this] { ShowSolution(); });
    connect(NewProblemButton, &QPushButton::clicked, this, [this] { NewProblem(); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { close(); });
}

void PracticeWindow::SetUpLayout() {
    // The panel beside the drawing is narrow: a label goes above its field where the two do
    // not fit side by side, and the answer's buttons go below the answer.
    auto* choices = new QFormLayout();
    choices->setRowWrapPolicy(QFormLayout::WrapLongRows);
    auto* seedRow = new QHBoxLayout();
    seedRow->addWidget(SeedBox, 1);
    seedRow->addWidget(RestartButton);
    AddBuddyRow(*choices, *this, tr("See&d:"), SeedBox, seedRow);
    AddBuddyRow(*choices, *this, tr("D&ifficulty:"), DifficultyBox);
    AddBuddyRow(*choices, *this, tr("As&k for:"), FindBox);
    choices->addRow(SpecialBox);
    AddBuddyRow(*choices, *this, tr("Pro&blems in the round:"), LengthBox);

    auto* answerRow = new QHBoxLayout();
    AnswerLabel->setBuddy(AnswerEdit);
    answerRow->addWidget(AnswerLabel);
    answerRow->addWidget(AnswerEdit, 1);
    auto* answerButtons = new QHBoxLayout();
    answerButtons->addWidget(CheckButton);
    answerButtons->addWidget(NoFiniteButton);
    answerButtons->addStretch(1);

    auto* problemButtons = new QHBoxLayout();
    problemButtons->addWidget(SolutionButton);
    problemButtons->addWidget(NewProblemButton);
    problemButtons->addStretch(1);

    auto* closeRow = new QHBoxLayout(Footer);
    closeRow->addWidget(ScoreLabel, 1);
    closeRow->addWidget(CloseButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(RoundLabel);
    layout->addWidget(ProblemLabel);
    layout->addWidget(ToleranceLabel);
    layout->addLayout(answerRow);
    layout->addLayout(answerButtons);
    layout->addWidget(VerdictLabel);
    layout->addLayout(problemButtons);
    layout->addWidget(SolutionLabel);
    layout->addStretch(1);
    layout->addWidget(Footer);

    // Tab runs through the choices, then the answer and the buttons, top to bottom.
    setTabOrder(SeedBox, RestartButton);
    setTabOrder(RestartButton, DifficultyBox);
    setTabOrder(DifficultyBox, FindBox);
    setTabOrder(FindBox, SpecialBox);
    setTabOrder(SpecialBox, LengthBox);
    setTabOrder(LengthBox, AnswerEdit);
    setTabOrder(AnswerEdit, CheckButton);
    setTabOrder(CheckButton, NoFiniteButton);
    setTabOrder(NoFiniteButton, SolutionButton);
    setTabOrder(SolutionButton, NewProblemButton);
    setTabOrder(NewProblemButton, SolutionLabel);
    setTabOrder(SolutionLabel, CloseButton);
}

void PracticeWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!before_) {
        before_ = Before{teaching::CurrentSetting(form_.State()), form_.Target()};
        StartRound();
    }
}

void PracticeWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (before_) {
        round_.reset();
        form_.EndProblems(before_->Settings, before_->Target);
        before_.reset();
    }
}

teaching::ProblemOptions PracticeWindow::ChosenOptions() const {
    teaching::ProblemOptions options;
    options.Level = static_cast<Difficulty>(DifficultyBox->currentData().toInt());
    const int find = FindBox->currentData().toInt();
    // A negative item value leaves Find as ProblemOptions initialises it, so no particular kind is
    // requested.
    if (find >= 0) {
        options.Find = static_cast<ProblemKind>(find);
    }
    options.SpecialCases = SpecialBox->isChecked();
    return options;
}

void PracticeWindow::StartRound() {
    if (!before_) {
        return;  // the choices of a closed window wait for its opening
    }
    round_.emplace(static_cast<std::uint32_t>(SeedBox->value()), ChosenOptions(),
                   LengthBox->value());
    // Lengths or angles, as the round asks for.
    ToleranceLabel->setText(ToleranceText(round_->Options().Find));
    NoFiniteButton->setVisible(SpecialBox->isChecked());
    ShowCurrentProblem();
}

RoundSummary* PracticeWindow::Summary() const {
    return summary_.data();
}

QString PracticeWindow::WorkThatQuittingLoses() const {
    if (round_) {
        return tr("A practice round is open (score: %1 right of %2).")
            .arg(round_->Right())
            .arg(round_->Counted());
    }
    if (summary_ && summary_->isVisible() && !summary_->Saved()) {
        return tr("The summary of the last round has not been saved.");
    }
    return {};
}

// Moves the round on first and then asks whether it is over, so the summary appears when the user
// asks for a problem beyond the last one.
void PracticeWindow::NewProblem() {
    if (!round_) {
        return;
    }
    round_->Next();
    if (!round_->Over()) {
        ShowCurrentProblem();
        return;
    }
    // The end of the round: its summary, and a new round of the same choices behind it.
    if (summary_) {
        summary_->close();
    }
    // Built while round_ still holds the finished round; the StartRound call below replaces it.
    summary_ = new RoundSummary(*round_, this);
    // With a parent and no such flag the summary would be drawn inside the panel. The flag gives
    // it a window of its own while this window still owns it, and it is set before show() because
    // changing window flags hides a widget.
    summary_->setWindowFlag(Qt::Window);
    summary_->show();
    summary_->raise();
    StartRound();
}

void PracticeWindow::ShowCurrentProblem() {
    const teaching::Problem& p = round_->Current();
    form_.ShowProblem(p);
    RoundLabel->setText(ToQString(words::RoundText(InterfaceTextLanguage(), round_->Seed(),
                                                   round_->Number(), round_->Length())));
    ProblemLabel->setText(ProblemText(p));
    AnswerEdit->clear();
    VerdictLabel->clear();
    SolutionLabel->clear();
    SolutionLabel->hide();
    ShowScore();
    // A prediction is answered on the drawing, which takes the focus for its keys.
    const bool predict = Predicting();
    AnswerLabel->setVisible(!predict);
    AnswerEdit->setVisible(!predict);
    NoFiniteButton->setVisible(!predict && SpecialBox->isChecked());
    const words::TextLanguage language = InterfaceTextLanguage();
    ToleranceLabel->setText(predict ? ToQString(words::ToleranceText(language) + " " +
                                                words::PredictionHowText(language))
                                    : ToleranceText(round_->Options().Find));
    if (predict) {
        form_.Image1->setFocus();
    } else {
        AnswerEdit->setFocus();
    }
}

bool PracticeWindow::Predicting() const {
    return round_ && teaching::KindRow(round_->Current().Find).MarkedOnDrawing;
}

void PracticeWindow::CheckPrediction() {
    const auto markers = form_.Markers();
    if (!markers) {
        return;
    }
    const bool countedBefore = round_->CurrentCounted();
    std::optional<teaching::Outcome> counted;
    if (countedBefore) {
        counted = round_->Records().back().Result;
    }
    const auto score = round_->CheckPrediction(markers->Along[0], markers->Along[1]);
    if (!score) {
        return;
    }
    const words::TextLanguage language = InterfaceTextLanguage();
    VerdictLabel->setText(ToQString(words::PredictionVerdictText(language, *score, counted)));
    form_.RevealPrediction(
        ToQString(words::PredictionMissTag(language, score->NearMiss, score->NearPercent)),
        ToQString(words::PredictionMissTag(language, score->FarMiss, score->FarPercent)));
    ShowScore();
    ShowSolution();
}

void PracticeWindow::CheckTypedAnswer() {
    if (!round_) {
        return;
    }
    if (Predicting()) {
        CheckPrediction();
        return;
    }
    const QString typed = AnswerEdit->text();
    const bool counted = round_->CurrentCounted();
    ShowVerdict(round_->Check(typed.toStdString(), TypedSeparator()), typed, counted);
}

void PracticeWindow::CheckNoFiniteWidth() {
    if (round_) {
        const bool counted = round_->CurrentCounted();
        ShowVerdict(round_->CheckNoFinite(), QString(), counted);
    }
}

void PracticeWindow::ShowVerdict(const teaching::AnswerCheck& check, const QString& typed,
                                 bool countedBefore) {
    // A later answer is judged too, but the score keeps what counted the problem first.
    std::optional<teaching::Outcome> counted;
    if (countedBefore) {
        counted = round_->Records().back().Result;
    }
    VerdictLabel->setText(ToQString(
        words::VerdictText(InterfaceTextLanguage(), check, typed.toStdString(), counted)));
    if (check.Result == teaching::Verdict::Invalid) {
        AnswerEdit->setFocus();
        AnswerEdit->selectAll();
        return;
    }
    ShowScore();
    ShowSolution();
}

void PracticeWindow::ShowSolution() {
    if (!round_) {
        return;
    }
    round_->RevealSolution();
    const teaching::Problem& p = round_->Current();
    const teaching::Explanation e =
        teaching::Explain(p.Settings, {form_.ImageWidth(), form_.ImageHeight()});
    if (Predicting()) {
        // The true outcrop drawn, and the reason where the contacts meet the edge, with the
        // guess that was judged.
        const auto markers = form_.Markers();
        if (markers && !markers->Revealed) {
            form_.RevealPrediction({}, {});
        }
        SolutionLabel->setText(
            ToQStringList(words::PredictionReasonTexts(InterfaceTextLanguage(), e,
                                                       round_->Records().back().Prediction))
                .join(QLatin1Char('\n')));
    } else {
        SolutionLabel->setText(WorkedSolutionTexts(p, e).join(QLatin1Char('\n')));
    }
    SolutionLabel->show();
    ShowScore();
}

void PracticeWindow::ShowScore() {
    ScoreLabel->setText(
        ToQString(words::ScoreText(InterfaceTextLanguage(), round_->Right(), round_->Counted())));
}

}  // namespace korvalen
