#include "files/SafeFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "files/FileOutputs.h"

namespace korvalen {

namespace {

// The bytes go out in pieces, each checked, so a failure stops the writing where it happens.
constexpr qint64 kPieceBytes = 64 * 1024;

enum class TargetKind { File, DeviceOrPipe, Unsupported };

// What `path` names, following links; a name that does not exist yet is a new file.
TargetKind KindOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return TargetKind::File;
    }
    if (S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode)) {
        return TargetKind::DeviceOrPipe;
    }
    if (S_ISBLK(status.st_mode) || S_ISSOCK(status.st_mode)) {
        return TargetKind::Unsupported;
    }
    return TargetKind::File;  // a regular file, or a folder, which the output refuses
}

// True when the file exists but its folder does not let this process create a file in it,
// which is where the new content is written first.
bool FolderRefusesNewFiles(const QString& path) {
    const QFileInfo target(path);
    if (!target.isFile()) {
        return false;
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(target.canonicalFilePath()).path());
    return ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0;
}

QString CannotCreate(const QString& path, const QString& reason) {
    return QCoreApplication::translate("FileMessages", "Cannot create file \"%1\". %2")
        .arg(path, reason);
}

QString CannotWrite(const QString& path, const QString& reason) {
    return QCoreApplication::translate("FileMessages", "Cannot write file \"%1\". %2")
        .arg(path, reason);
}

std::variant<std::unique_ptr<FileOutput>, QString> OpenOutput(const QString& path) {
    switch (KindOf(path)) {
        case TargetKind::DeviceOrPipe:
            return OpenDirectOutput(path);
        case TargetKind::Unsupported:
            return QCoreApplication::translate(
                "FileMessages", "It is neither a regular file nor a character device or pipe");
        case TargetKind::File:
            break;
    }
    auto output = OpenReplacingOutput(path);
    if (const auto* reason = std::get_if<QString>(&output); reason && FolderRefusesNewFiles(path)) {
        return *reason + QCoreApplication::translate(
                             "FileMessages",
                             ": the folder does not allow the new file to be written beside the "
                             "old one, which is kept unchanged");
    }
    return output;
}

}  // namespace

std::optional<QString> WriteFileSafely(const QString& path, const QByteArray& bytes) {
    return WriteFileSafely(path, bytes, {});
}

std::optional<QString> WriteFileSafely(const QString& path, const QByteArray& bytes,
                                       const FileOutputFilter& filter) {
    auto opened = OpenOutput(path);
    if (auto* reason = std::get_if<QString>(&opened)) {
        return CannotCreate(path, *reason);
    }
    std::unique_ptr<FileOutput> output = std::move(std::get<std::unique_ptr<FileOutput>>(opened));
    if (filter) {
        output = filter(std::move(output));
    }
    for (qint64 at = 0; at < bytes.size(); at += kPieceBytes) {
        const qint64 piece = std::min(kPieceBytes, bytes.size() - at);
        if (!output->Write(bytes.constData() + at, piece)) {
            const QString reason = output->Reason();
            output->Abandon();
            return CannotWrite(path, reason);
        }
    }
    if (!output->Finish()) {
        const QString reason = output->Reason();
        output->Abandon();
        return CannotWrite(path, reason);
    }
    return std::nullopt;
}

}  // namespace korvalen
