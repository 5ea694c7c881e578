#pragma once

#include <Qt>

namespace korvalen {

// The frame of the program's modal dialogs and message boxes: a title bar with a close
// button only, and a fixed size. Without minimise and maximise buttons a modal window cannot
// be put out of sight while it holds every other window of the program.
inline constexpr Qt::WindowFlags kFixedDialogFrame = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                     Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                     Qt::WindowCloseButtonHint;

}  // namespace korvalen
