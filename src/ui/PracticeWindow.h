#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "scene/DiagramScene.h"
#include "teaching/AnswerCheck.h"
#include "teaching/PracticeRound.h"
#include "teaching/Setting.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace korvalen {

class RoundSummary;
class TForm1;

// Practice on the main window's diagram, for a student alone or a class together. Opening
// the window starts a round: problems from the seed shown (the same seed gives everyone the
// same problems), each shown on the main window with the given value labelled and the
// answer kept out of sight; the typed answer is checked within the stated tolerance, the
// worked solution follows the answer or comes on request, and the round keeps a score.
// Changing the seed, the difficulty, what is asked for, the special cases or the round's
// length starts a new round. A round with a length ends after that many problems with a
// summary (see RoundSummary) that can be saved and printed. Closing the window ends practice and
// gives the main window back the setting it had before. Not modal: the main window shows it
// as a panel beside the drawing, which it never covers.
class PracticeWindow : public QWidget {
    Q_OBJECT
  public:
    explicit PracticeWindow(TForm1& form, QWidget* parent = nullptr);
    // Taking the window down commits a value still being typed in the seed or round boxes;
    // that must not start a round on a main window that is itself going.
    ~PracticeWindow() override;

    // The round being practised; none while the window is closed.
    const teaching::PracticeRound* Round() const { return round_ ? &*round_ : nullptr; }

    QSpinBox* SeedBox = nullptr;
    QPushButton* RestartButton = nullptr;
    QComboBox* DifficultyBox = nullptr;
    QComboBox* FindBox = nullptr;
    QCheckBox* SpecialBox = nullptr;
    QSpinBox* LengthBox = nullptr;  // problems in a round; 0: no end
    QLabel* RoundLabel = nullptr;
    QLabel* ProblemLabel = nullptr;
    QLabel* ToleranceLabel = nullptr;
    QLabel* AnswerLabel = nullptr;
    QLineEdit* AnswerEdit = nullptr;
    QPushButton* CheckButton = nullptr;
    QPushButton* NoFiniteButton = nullptr;
    QLabel* VerdictLabel = nullptr;
    QPushButton* SolutionButton = nullptr;
    QPushButton* NewProblemButton = nullptr;
    QLabel* SolutionLabel = nullptr;
    QLabel* ScoreLabel = nullptr;
    QPushButton* CloseButton = nullptr;
    // The score and Close, at the window's foot; a panel keeps them in view below what it
    // scrolls.
    QWidget* Footer = nullptr;

    // What the buttons do.
    void StartRound();
    // The typed answer, or for a prediction the markers on the drawing.
    void CheckTypedAnswer();
    void CheckNoFiniteWidth();
    void ShowSolution();
    void NewProblem();

    // The summary shown at the end of the last round with an end; none before.
    RoundSummary* Summary() const;

    // What quitting the program now would lose, as the question before quitting asks it: the
    // round being practised, or the summary of the last one while it is open and not saved.
    // Empty when nothing would be lost.
    QString WorkThatQuittingLoses() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void SetUpLayout();
    teaching::ProblemOptions ChosenOptions() const;
    void ShowCurrentProblem();
    // countedBefore: the problem had already counted in the score before this answer.
    void ShowVerdict(const teaching::AnswerCheck& check, const QString& typed, bool countedBefore);
    void ShowScore();
    bool Predicting() const;
    void CheckPrediction();

    struct Before {
        teaching::Setting Settings;
        SliderTarget Target = SliderTarget::Slope;
    };

    TForm1& form_;
    std::optional<teaching::PracticeRound> round_;
    // The main window's setting before practice began; kept while practice runs.
    std::optional<Before> before_;
    QPointer<RoundSummary> summary_;
};

}  // namespace korvalen
