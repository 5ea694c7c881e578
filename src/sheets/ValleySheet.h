#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include "teaching/ValleyProblems.h"

// A valley problem on a worksheet, in the language of the installed translation: its texts,
// the map it is asked on and the figures of its key.
namespace korvalen {

// "In which direction does the outcrop V?", as the worksheet dialog offers the kind.
QString ValleyQuestion();
// The statement, ending with "In which direction does the outcrop V?".
QString ValleyProblemStatement(const teaching::ValleyProblem& p);
// The choices, one a line, each with a box to tick: "☐ upstream", ...
QStringList ValleyChoiceLines();
// The key's lines: the answer and its reason.
QStringList ValleyKeyLines(const teaching::ValleyProblem& p);

// The map of the problem's valley and bed, `width` pixels wide and as high as the plan of the
// block needs: contours, the strike-and-dip symbol and the floor's fall, and the outcrop only
// where `outcrop` is true (the key's map).
QImage DrawValleyMap(const teaching::ValleyProblem& p, int width, bool outcrop);

// The block diagram of the problem's valley with the bed's outcrop and sections drawn, as the
// main window draws the setting.
QImage DrawValleyBlock(const teaching::ValleyProblem& p);

}  // namespace korvalen
