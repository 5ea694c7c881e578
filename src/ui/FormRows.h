#pragma once

#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QString>
#include <QWidget>

namespace korvalen {

// Adds a row of a form: a caption whose mnemonic (the letter after "&") moves the focus to
// `field`, and beside it the field, or the row holding the field and its companions.
inline void AddBuddyRow(QFormLayout& form, QWidget& owner, const QString& caption, QWidget* field,
                        QLayout* row = nullptr) {
    auto* label = new QLabel(caption, &owner);
    label->setBuddy(field);
    if (row != nullptr) {
        form.addRow(label, row);
    } else {
        form.addRow(label, field);
    }
}

}  // namespace korvalen
