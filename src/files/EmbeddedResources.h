#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace korvalen {

// The resources compiled into the program, found by type and name. Both match without
// regard to case: ("RES1", "Bitmap1") finds the resource stored as RES1/BITMAP1.
// Returns nothing when there is no such resource.
std::optional<QByteArray> FindEmbeddedResource(const QString& type, const QString& name);

}  // namespace korvalen
