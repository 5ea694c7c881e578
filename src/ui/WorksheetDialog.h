#pragma once

#include <QDialog>

#include "ui/Worksheet.h"

class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace korvalen {

// "Worksheet...": the number of problems, the seed, what they ask for, how hard, and the PDF
// file (typed, or chosen with "Browse..."). OK writes the sheet, with a progress dialog when
// it takes more than a moment; a failure is reported in an error box and the dialog stays
// open, cancelling the progress writes nothing.
class WorksheetDialog : public QDialog {
    Q_OBJECT
  public:
    explicit WorksheetDialog(QWidget* parent = nullptr);

    WorksheetOptions ChosenOptions() const;
    // The file name as typed, with ".pdf" added to a name without an extension.
    QString ChosenPath() const;

    QSpinBox* CountBox = nullptr;
    QSpinBox* SeedBox = nullptr;
    QComboBox* FindBox = nullptr;
    QComboBox* DifficultyBox = nullptr;
    QLineEdit* FileEdit = nullptr;
    QPushButton* BrowseButton = nullptr;
    QDialogButtonBox* Buttons = nullptr;

  public slots:
    void accept() override;

  private:
    void Browse();
    bool WriteSheet();
};

}  // namespace korvalen
