#pragma once

#include <QImage>
#include <QString>
#include <optional>

class QPrinter;

namespace korvalen {

// Prints the drawing on one page of `printer`: the caption at the top (wrapped when it is
// wider than the page), the drawing below it as large as the rest of the page allows, in its
// own proportions. Returns nothing on success, otherwise a message saying what failed.
std::optional<QString> PrintDrawing(QPrinter& printer, const QImage& drawing,
                                    const QString& caption);

}  // namespace korvalen
