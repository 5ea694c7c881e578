#include "files/EmbeddedResources.h"

#include <QDir>
#include <QFile>

// The resources are compiled into a static library, whose registration the linker drops
// unless something refers to it; this reference keeps it. Registering twice is harmless.
static void RegisterCompiledResources() {
    Q_INIT_RESOURCE(resources);
}

namespace korvalen {

namespace {

// Resources live under :/embedded/<TYPE>/<NAME> in the compiled-in resource tree.
const QString kRoot = QStringLiteral(":/embedded");

std::optional<QString> FindEntry(const QString& directory, const QString& wanted,
                                 QDir::Filters filter) {
    const QDir dir(directory);
    const QStringList entries = dir.entryList(filter);
    for (const QString& entry : entries) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0) {
            return dir.filePath(entry);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<QByteArray> FindEmbeddedResource(const QString& type, const QString& name) {
    static const bool registered = (RegisterCompiledResources(), true);
    (void)registered;
    const auto typeDir = FindEntry(kRoot, type, QDir::Dirs);
    if (!typeDir) {
        return std::nullopt;
    }
    const auto path = FindEntry(*typeDir, name, QDir::Files);
    if (!path) {
        return std::nullopt;
    }
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

}  // namespace korvalen
