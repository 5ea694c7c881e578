#pragma once

#include <QString>

namespace korvalen {

// A path as the renderer's messages echo it: shortened like every other echoed value (see
// Shortened), so that a file's failure stays one short line however long its path.
QString ShownPath(const QString& path);

}  // namespace korvalen
