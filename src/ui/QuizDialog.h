#pragma once

#include <QDialog>

#include "words/QuizDocument.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace korvalen {

// "Quiz for a learning platform...": the number of questions, the seed, what they ask for,
// how hard, whether special cases are among them, and the XML file (typed, or chosen with
// "Browse..."), in the language the windows speak. OK writes the question bank as
// korvalen-render --quiz does, with a progress dialog when it takes more than a moment; a
// failure is reported in an error box and the dialog stays open, cancelling the progress
// writes nothing. The seed is new at each opening, so that a new quiz has new problems.
class QuizDialog : public QDialog {
    Q_OBJECT
  public:
    explicit QuizDialog(QWidget* parent = nullptr);

    words::QuizOptions ChosenOptions() const;
    // The file name as typed, with ".xml" added to a name without an extension.
    QString ChosenPath() const;

    QSpinBox* CountBox = nullptr;
    QSpinBox* SeedBox = nullptr;
    QComboBox* FindBox = nullptr;
    QComboBox* DifficultyBox = nullptr;
    QCheckBox* SpecialBox = nullptr;
    QLineEdit* FileEdit = nullptr;
    QPushButton* BrowseButton = nullptr;
    QDialogButtonBox* Buttons = nullptr;

  public slots:
    void accept() override;
    void reject() override;

  private:
    void Browse();
    bool WriteQuiz();

    // Drawing the figures lets events through (for the progress and its Cancel): a second OK,
    // Cancel or Esc meanwhile must neither start another quiz nor close the dialog under it.
    bool writing_ = false;
};

}  // namespace korvalen
