/*
 * Keeps itemIndex_ as the record of the selection and runs the handler when that moves to another
 * item. User clicks arrive through idToggled; SetItemIndex holds that path off with a flag and
 * calls the handler itself.
 */
#include "ui/RadioGroup.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korvalen {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(this) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setSpacing(0);
    int id = 0;
    for (const QString& item : items) {
        auto* button = new QRadioButton(item, this);
        // Ids count from 0 in item order, so a button's id is also its item index.
        buttons_.addButton(button, id++);
        layout->addWidget(button);
    }
    buttons_.setExclusive(true);
    connect(&buttons_, &QButtonGroup::idToggled, this, &RadioGroup::ButtonToggled);
}

int RadioGroup::Count() const {
    return static_cast<int>(buttons_.buttons().size());
}

void RadioGroup::ButtonToggled(int id, bool checked) {
    // Going from item 0 to item 2 toggles both buttons; the one switching off is ignored, so the
    // handler runs once.
    if (!checked || settingFromCode_ || id == itemIndex_) {
        return;
    }
    itemIndex_ = id;
    if (onClick_) {
        onClick_();
    }
}

void RadioGroup::SetItemIndex(int index) {
    // With three items, 3 or -5 becomes -1 and clears the selection.
    if (index < -1 || index >= Count()) {
        index = -1;
    }
    if (index == itemIndex_) {
        return;
    }
    itemIndex_ = index;
    settingFromCode_ = true;
    if (index < 0) {
        // An exclusive group cannot show "nothing selected" until exclusivity is lifted.
        buttons_.setExclusive(false);
        for (QAbstractButton* button : buttons_.buttons()) {
            button->setChecked(false);
        }
        buttons_.setExclusive(true);
    } else {
        buttons_.button(index)->setChecked(true);
    }
    settingFromCode_ = false;
    if (index >= 0 && onClick_) {
        onClick_();
    }
}

void RadioGroup::ClickItem(int index) {
    if (QAbstractButton* button = buttons_.button(index)) {
        button->click();
    }
}

}  // namespace korvalen
