#pragma once

#include <QDialog>

#include "sheets/HtmlWorksheet.h"
#include "sheets/Worksheet.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace korvalen {

class ProgramSettings;

// "Worksheet...": the number of problems, the seed, what they ask for, how hard, whether
// special cases are among them, one sheet or a class set, where the answer key goes, the form
// (a PDF, or a web page for screen readers) and the file (typed, or chosen with "Browse...",
// whose filter and whose name's extension follow the form). A key in a file of its own goes beside
// the sheets with "-key" added to the name ("sheet.pdf", "sheet-key.pdf"). OK writes the files,
// with a progress dialog when it takes more than a moment; a failure is reported in an error
// box and the dialog stays open, cancelling the progress writes nothing. The choices of the
// last OK are kept in the settings (where there are any) and offered at the next opening, the
// next start too; the seed is new at each opening, so that a new sheet has new problems.
class WorksheetDialog : public QDialog {
    Q_OBJECT
  public:
    explicit WorksheetDialog(ProgramSettings* settings, QWidget* parent = nullptr);

    WorksheetOptions ChosenOptions() const;
    WorksheetForm ChosenForm() const;
    // The file name as typed, with the form's extension added to a name without one.
    QString ChosenPath() const;
    // Where a key of its own goes: the sheets' file name with "-key" before its extension.
    QString KeyPath() const;

    QSpinBox* CountBox = nullptr;
    QSpinBox* SeedBox = nullptr;
    QComboBox* FindBox = nullptr;
    QComboBox* DifficultyBox = nullptr;
    QCheckBox* SpecialBox = nullptr;
    QCheckBox* MapBox = nullptr;  // each problem's map beside its diagram
    QSpinBox* StudentsBox = nullptr;
    QComboBox* KeyBox = nullptr;
    QComboBox* FormBox = nullptr;
    QLineEdit* FileEdit = nullptr;
    QPushButton* BrowseButton = nullptr;
    QDialogButtonBox* Buttons = nullptr;

  public slots:
    void accept() override;
    void reject() override;

  private:
    void Browse();
    void FollowForm();
    bool WriteSheet();
    void TakeKeptChoices();
    void KeepChoices() const;

    ProgramSettings* settings_ = nullptr;
    // Drawing the figures lets events through (for the progress and its Cancel): a second OK,
    // Cancel or Esc on the dialog meanwhile must neither start another sheet nor close the
    // dialog under the one being written.
    bool writing_ = false;
};

}  // namespace korvalen
