#pragma once

#include <QWidget>

class QShowEvent;
class QTextEdit;

namespace korvalen {

// The window that explains the terms the diagram relates (true thickness, apparent
// thickness, outcrop width) and the formulae linking them. It shows the terms document
// compiled into the program, in the language of the windows' texts where there is one,
// reloaded every time the window goes from hidden to visible, so that what the user types
// into it lasts only while it stays open. Closing (also by Esc) hides it.
class TForm2 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm2(QWidget* parent = nullptr);

    // Shows the window without blocking the others and brings it to the front. A hidden
    // window is shown (which reloads the document); a visible one is only brought forward.
    void ShowWindow();

    // Loads the terms document into RichEdit1, replacing its whole content.
    void FormShow();

    QTextEdit* RichEdit1 = nullptr;

  protected:
    // Makes the window tall enough to show the whole document at its width, as far as its
    // screen allows; what does not fit scrolls.
    void GrowToDocument();

    void showEvent(QShowEvent* event) override;
};

}  // namespace korvalen
