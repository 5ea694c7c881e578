/*
 * Fills a combo box with four levels in a fixed order; Mixed comes first and so starts selected.
 */
#include "ui/DifficultyBox.h"

#include <QCoreApplication>

#include "teaching/Problems.h"
#include "ui/TeachingTexts.h"

namespace korvalen {

QComboBox* NewDifficultyBox(QWidget* parent) {
    using teaching::Difficulty;
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("DifficultyBox"));
    box->setAccessibleName(QCoreApplication::translate("TeachingTexts", "Difficulty"));
    for (const Difficulty level : {Difficulty::Mixed, Difficulty::LevelGround,
                                   Difficulty::SameDirection, Difficulty::OppositeDirections}) {
        // The level is stored as an int, so the choice can be read back without relying on
        // translated text.
        box->addItem(DifficultyText(level), static_cast<int>(level));
    }
    return box;
}

}  // namespace korvalen
