#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace korvalen {

// The program's settings, kept per user in one file: the side each panel is docked to and the
// worksheet dialog's choices. The file is Korvalen/Korvalen.conf in the user's configuration
// folder (~/.config, or where XDG_CONFIG_HOME points).
//
// Only a regular file is read or written. A name taken by anything else (a named pipe, which a
// read would wait on for ever, a device, a folder) is left alone: the settings then start from
// their defaults and what is set lasts for this run only. The file is written whole under
// another name and then put in place of the old one, so a write that fails half-way leaves the
// old settings.
class ProgramSettings {
  public:
    explicit ProgramSettings(QString path = DefaultPath());

    // The user's settings file.
    static QString DefaultPath();
    const QString& Path() const { return path_; }

    QVariant Value(const QString& key, const QVariant& fallback = {}) const;
    void SetValue(const QString& key, const QVariant& value);
    // Every setting back to its default, in the file too.
    void Clear();

    // The file may be read and written: it is a regular file, or there is none yet.
    bool FileUsable() const;

  private:
    QString path_;
    // What was set in this run, which also holds where the file cannot be used.
    QVariantMap set_;
};

}  // namespace korvalen
