#include "cli/ShownPath.h"

#include "cli/CommandText.h"

namespace korvalen {

QString ShownPath(const QString& path) {
    return QString::fromStdString(Shortened(path.toStdString()));
}

}  // namespace korvalen
