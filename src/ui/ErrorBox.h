#pragma once

#include <QString>

class QWidget;

namespace korvalen {

// The program's standard error box: Message with a full stop appended, the application
// title "Korvalen" as caption, an error icon and one OK button. Modal; returns when the
// box has been closed.
void ShowErrorBox(QWidget* parent, const QString& message);

}  // namespace korvalen
