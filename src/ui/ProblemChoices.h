#pragma once

#include <QComboBox>
#include <QWidget>

namespace korvalen {

// The choices that a practice round and a worksheet share.

// The difficulty: mixed, level ground only, slope and dip the same way, opposite ways. Each
// item's data is its teaching::Difficulty.
QComboBox* NewDifficultyBox(QWidget* parent);

// What to ask for: mixed (data -1), then every kind of problem in the order of the kinds'
// table (data: the teaching::ProblemKind); the kinds answered by marking the drawing only
// where `markedOnDrawing` (practice has them, a printed sheet cannot ask for them).
QComboBox* NewFindBox(QWidget* parent, bool markedOnDrawing);

}  // namespace korvalen
