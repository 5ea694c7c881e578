#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "geometry/DiagramState.h"
#include "scene/DiagramScene.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace korvalen {

// A plain OK/Cancel dialog: a framed bevel above two buttons, OK the default button
// (Enter), Cancel the cancel button (Esc). Closing from the title bar counts as Cancel.
class TOKBottomDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TOKBottomDlg(QWidget* parent = nullptr);

    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QFrame* Bevel1 = nullptr;

  protected:
    // Runs when OK is pressed, after the OK result has been set and before the dialog
    // closes; the dialog closes afterwards whatever happened here.
    virtual void OKBtnClick() {}

  private:
    void OkPressed();
};

// What the value entry dialog needs of the main window.
class InputDialogHost {
  public:
    virtual ~InputDialogHost() = default;
    // The diagram whose value is shown, and which of its values.
    virtual const DiagramState& EntryDiagram() const = 0;
    virtual EntryTarget Entry() const = 0;
    // The text confirmed with OK, as typed: the host types it into its diagram, as the true
    // thickness or the outcrop width, and shows the result. A refused text changes nothing.
    virtual std::optional<EntryRefusal> TypeValue(const QString& text) = 0;
};

// The value entry dialog: edits the true thickness or the outcrop width of the host's
// diagram. On OK it hands the typed text to the host; a text the
// host refuses is reported in an error box and changes nothing. Cancel changes nothing.
class Tinputdlg : public TOKBottomDlg {
    Q_OBJECT
  public:
    explicit Tinputdlg(InputDialogHost& host, QWidget* parent = nullptr);

    // Shows the dialog modally over all of the program's windows; returns
    // QDialog::Accepted (OK) or QDialog::Rejected (Cancel, Esc, title bar).
    int ShowModal();

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;

    // Fills the label and the edit box from the state; runs on every showing.
    void FormShow();

  protected:
    void OKBtnClick() override;
    void showEvent(QShowEvent* event) override;

  private:
    // Places the caption left of the edit box, wrapped onto two lines where it is too long
    // for one.
    void FitCaption();
    // The error box of a refused text, quoting it trimmed.
    void ShowRefusal(EntryRefusal refusal, const QString& trimmed);

    InputDialogHost& host_;
};

}  // namespace korvalen
