#pragma once

#include <QDialog>

class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace korvalen {

// The About box: the program's title, version and makers on a bevelled panel, and an OK
// button. It is shown without blocking the other windows; OK or Enter hides it, Esc does
// nothing (the box has no cancel button).
class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // Shows the box if it is hidden and brings it to the front.
    void ShowWindow();

    void OKButtonClick();

    QFrame* Panel1 = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* MakerName = nullptr;
    QLabel* Comments = nullptr;
    QPushButton* OKButton = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace korvalen
