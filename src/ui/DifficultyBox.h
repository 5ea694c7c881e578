#pragma once

#include <QComboBox>
#include <QWidget>

namespace korvalen {

// The choice of difficulty that a practice round and a worksheet share: mixed, level ground
// only, slope and dip the same way, opposite ways. Each item's data is its
// teaching::Difficulty.
QComboBox* NewDifficultyBox(QWidget* parent);

}  // namespace korvalen
