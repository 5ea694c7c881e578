#pragma once

#include <QDialog>
#include <QString>

#include "geometry/DiagramState.h"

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
    virtual void SetLabel3Caption(const QString& text) = 0;  // true-thickness line
    virtual void SetLabel2Caption(const QString& text) = 0;  // outcrop-width line
    virtual void RepaintNow() = 0;             // synchronous full repaint of the main window
    virtual DiagramState& EntryDiagram() = 0;  // the diagram whose values are edited
};

// The value entry dialog: edits the true thickness (EntryTarget 1) or the outcrop width
// (otherwise) of the host's diagram. On OK it stores the typed value, derives the thickness
// from a width, and repaints the whole diagram; a text that does not convert is reported in
// an error box and changes nothing. Cancel changes nothing.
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
    // Steps of OK for one target; false when the text was refused (error box shown).
    bool EnterTrueThickness(const QString& text);
    bool EnterOutcropWidth(const QString& text);

    InputDialogHost& host_;
};

}  // namespace korvalen
