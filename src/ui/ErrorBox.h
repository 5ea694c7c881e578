#pragma once

#include <QString>

class QWidget;

namespace korvalen {

// The program's standard error box: Message with a full stop appended, the application
// title "Korvalen" as caption, an error icon and one OK button, in a fixed dialog frame.
// Modal; returns when the box has been closed. A long message wraps, also inside long
// words, and a very long one is shortened in the middle, so that the box fits the screen.
void ShowErrorBox(QWidget* parent, const QString& message);

// A plain message box with the application title as caption and one OK button, in the same
// fixed frame; returns when it has been closed.
void ShowMessageBox(QWidget* parent, const QString& message);

// The text as the error box shows it: shortened in the middle to at most about
// kMaxShownLength characters, with an invisible line-break opportunity (U+200B) inserted
// into every run of more than kLongestRun characters that has none.
QString WrappableMessage(const QString& message);
inline constexpr int kLongestRun = 40;
inline constexpr int kMaxShownLength = 1000;

}  // namespace korvalen
