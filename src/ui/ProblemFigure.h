#pragma once

#include <QImage>

#include "teaching/Problems.h"
#include "teaching/Setting.h"

namespace korvalen {

// The drawing of a problem as practice shows it on the main window: the problem's setting
// made as a user would make it, in fresh windows (see WithFreshFigure), then the problem's
// labels on the diagram ("?" for what is asked, the slope and dip at the top left).
QImage DrawProblemFigure(const teaching::Problem& p, teaching::ImageSize size = {});

}  // namespace korvalen
