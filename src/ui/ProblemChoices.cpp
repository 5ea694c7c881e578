#include "ui/ProblemChoices.h"

#include <QCoreApplication>
#include <optional>

#include "sheets/TeachingTexts.h"
#include "teaching/Problems.h"

namespace korvalen {

QComboBox* NewDifficultyBox(QWidget* parent) {
    using teaching::Difficulty;
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("DifficultyBox"));
    box->setAccessibleName(QCoreApplication::translate("TeachingTexts", "Difficulty"));
    for (const Difficulty level : {Difficulty::Mixed, Difficulty::LevelGround,
                                   Difficulty::SameDirection, Difficulty::OppositeDirections}) {
        box->addItem(DifficultyText(level), static_cast<int>(level));
    }
    return box;
}

QComboBox* NewFindBox(QWidget* parent, bool markedOnDrawing) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("FindBox"));
    box->setAccessibleName(QCoreApplication::translate("TeachingTexts", "Ask for"));
    box->addItem(FindText(std::nullopt), -1);
    for (const teaching::ProblemKindRow& row : teaching::ProblemKindTable()) {
        if (row.MarkedOnDrawing && !markedOnDrawing) {
            continue;
        }
        box->addItem(FindText(row.Kind), static_cast<int>(row.Kind));
    }
    return box;
}

}  // namespace korvalen
