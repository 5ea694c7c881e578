#include "ui/ErrorBox.h"

#include <QMessageBox>

namespace korvalen {

void ShowErrorBox(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Korvalen"), message + QLatin1Char('.'),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    // The message quotes typed text, which must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    // Over all of the program's windows, like the dialogs it interrupts.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace korvalen
