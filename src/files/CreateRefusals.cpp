#include "files/CreateRefusals.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace korvalen {

namespace {

// The kind of the file system that holds `path`'s folder: the nearest folder on the way up
// that exists answers, so that a folder missing inside /proc is still found to be in /proc.
std::optional<std::uint32_t> FolderFileSystem(const QString& path) {
    QString folder = QFileInfo(QFileInfo(path).absoluteFilePath()).path();
    for (;;) {
        struct statfs status {};
        if (::statfs(QFile::encodeName(folder).constData(), &status) == 0) {
            return static_cast<std::uint32_t>(status.f_type);  // every kind's number fits
        }
        const QString up = QFileInfo(folder).path();
        if (up == folder) {
            return std::nullopt;
        }
        folder = up;
    }
}

}  // namespace

std::optional<QString> NameRefused(const QString& path) {
    if (path.isEmpty()) {
        return QCoreApplication::translate("FileMessages", "The file's name is empty");
    }
    return std::nullopt;
}

std::optional<QString> SystemFolderRefused(const QString& path) {
    const QFileInfo target(path);
    // An existing file is judged where it really lies, a link by its target.
    const auto kind = FolderFileSystem(target.exists() ? target.canonicalFilePath() : path);
    if (!kind) {
        return std::nullopt;
    }
    switch (*kind) {
        case PROC_SUPER_MAGIC:
            return QCoreApplication::translate(
                "FileMessages",
                "It lies in /proc, the system's view of its processes, where no file can be "
                "made or replaced");
        case SYSFS_MAGIC:
        case CGROUP_SUPER_MAGIC:
        case CGROUP2_SUPER_MAGIC:
        case DEBUGFS_MAGIC:
        case TRACEFS_MAGIC:
        case SECURITYFS_MAGIC:
        case BPF_FS_MAGIC:
        case DEVPTS_SUPER_MAGIC:
            return QCoreApplication::translate(
                "FileMessages",
                "It lies in /sys or another of the system's own file systems, where no file "
                "can be made or replaced");
        default:
            return std::nullopt;
    }
}

std::optional<QString> ExistingFileRefused(const QString& path) {
    const QFileInfo target(path);
    if (!target.isFile()) {
        return std::nullopt;
    }
    const QByteArray file = QFile::encodeName(target.canonicalFilePath());
    if (::faccessat(AT_FDCWD, file.constData(), W_OK, AT_EACCESS) != 0) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(target.canonicalFilePath()).path());
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0) {
        return QString::fromLocal8Bit(std::strerror(errno)) +
               QCoreApplication::translate(
                   "FileMessages",
                   ": the folder does not allow the new file to be written beside the old one, "
                   "which is kept unchanged");
    }
    return std::nullopt;
}

}  // namespace korvalen
