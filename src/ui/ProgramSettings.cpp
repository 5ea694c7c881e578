#include "ui/ProgramSettings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <utility>

namespace korvalen {

ProgramSettings::ProgramSettings(QString path) : path_(std::move(path)) {}

QString ProgramSettings::DefaultPath() {
    // Where the toolkit's own settings for organisation and program "Korvalen" would go, so
    // that the sides kept by earlier versions are found again.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Korvalen/Korvalen.conf");
}

bool ProgramSettings::FileUsable() const {
    // Asked before every opening: the settings reader opens the file at once and would wait
    // for a writer on a named pipe. A link is followed to what it names.
    const QFileInfo file(path_);
    if (file.isSymLink()) {
        return file.exists() && file.isFile();
    }
    return !file.exists() || file.isFile();
}

QVariant ProgramSettings::Value(const QString& key, const QVariant& fallback) const {
    if (const auto set = set_.constFind(key); set != set_.constEnd()) {
        return *set;
    }
    if (!FileUsable()) {
        return fallback;
    }
    const QSettings file(path_, QSettings::IniFormat);
    return file.value(key, fallback);
}

void ProgramSettings::SetValue(const QString& key, const QVariant& value) {
    set_.insert(key, value);
    if (!FileUsable()) {
        return;
    }
    // The toolkit writes the whole file under another name and renames it into place.
    QSettings file(path_, QSettings::IniFormat);
    file.setValue(key, value);
    file.sync();
}

void ProgramSettings::Clear() {
    set_.clear();
    if (!FileUsable()) {
        return;
    }
    QSettings file(path_, QSettings::IniFormat);
    file.clear();
    file.sync();
}

}  // namespace korvalen
