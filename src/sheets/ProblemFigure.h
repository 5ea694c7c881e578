#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include "teaching/Problems.h"
#include "teaching/Setting.h"
#include "words/TextLanguage.h"

namespace korvalen {

// The labels of words/ProblemLabels.h in the language of the installed translation. What the
// drawing's label of the outcrop width (or of the thickness) shows for a problem: "?" where
// its kind asks for it, the value where it gives it, and nothing where the problem neither
// gives nor asks for it (the line is still drawn, as a part of the figure).
QString ProblemValueShown(const teaching::Problem& p, bool width);

// The lines at the drawing's top left: slope and dip, and for a problem read from a map its
// map width and elevation difference, or "?" for the one asked.
QStringList ProblemLegend(const teaching::Problem& p);

// The drawing of a problem as practice shows it on the main window: the problem's setting
// made as a user would make it on a scene of its own, then the problem's labels on the
// diagram ("?" for what is asked, the slope and dip at the top left). The words drawn are
// those of the installed translation.
QImage DrawProblemFigure(const teaching::Problem& p, teaching::ImageSize size = {});
// The same in a language of the words room's, whatever translation is installed.
QImage DrawProblemFigure(const teaching::Problem& p, const words::TextLanguage& language,
                         teaching::ImageSize size = {});

// The map of a problem's ground surface, `side` pixels square: a map problem's givens on its
// front edge ("?" for the one asked), and no values on it for any other problem.
QImage DrawProblemMap(const teaching::Problem& p, int side);

}  // namespace korvalen
