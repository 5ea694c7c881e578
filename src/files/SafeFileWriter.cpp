#include "files/SafeFileWriter.h"

#include <sys/stat.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <variant>

#include "files/CreateRefusals.h"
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

QString CannotCreate(const QString& shown, const QString& reason) {
    return QCoreApplication::translate("FileMessages", "Cannot create file \"%1\". %2")
        .arg(shown, reason);
}

QString CannotWrite(const QString& shown, const QString& reason) {
    return QCoreApplication::translate("FileMessages", "Cannot write file \"%1\". %2")
        .arg(shown, reason);
}

std::variant<std::unique_ptr<FileOutput>, QString> OpenOutput(const QString& path,
                                                              TargetKind kind) {
    if (auto refused = NameRefused(path)) {
        return *refused;
    }
    switch (kind) {
        case TargetKind::DeviceOrPipe:
            return OpenDirectOutput(path);
        case TargetKind::Unsupported:
            return QCoreApplication::translate(
                "FileMessages", "It is neither a regular file nor a character device or pipe");
        case TargetKind::File:
            break;
    }
    auto output = OpenReplacingOutput(path);
    if (std::holds_alternative<QString>(output)) {
        if (auto refused = SystemFolderRefused(path)) {
            return *refused;
        }
        if (auto refused = ExistingFileRefused(path)) {
            return *refused;
        }
    }
    return output;
}

// The file a regular file's path ends in: an existing file (or link) by its real path, a new
// one by its folder's real path and its name.
QString RealFile(const QString& path) {
    const QFileInfo info(path);
    if (info.exists()) {
        return info.canonicalFilePath();
    }
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath())
                            : folder + QLatin1Char('/') + info.fileName();
}

bool WriteAll(FileOutput& output, const QByteArray& bytes) {
    for (qint64 at = 0; at < bytes.size(); at += kPieceBytes) {
        if (!output.Write(bytes.constData() + at, std::min(kPieceBytes, bytes.size() - at))) {
            return false;
        }
    }
    return true;
}

// One file being written, with its output; the output is abandoned unless it was finished.
struct Writing {
    const FileToWrite* File;
    TargetKind Kind;
    std::unique_ptr<FileOutput> Output;
};

// The outputs of one call: whatever has not been finished when they go is abandoned, which
// removes every new file that was not moved into place.
class Writings {
  public:
    Writings() = default;
    ~Writings() {
        for (Writing& writing : writings_) {
            writing.Output->Abandon();
        }
    }
    Writings(const Writings&) = delete;
    Writings& operator=(const Writings&) = delete;

    void Add(Writing writing) { writings_.push_back(std::move(writing)); }
    std::vector<Writing>& All() { return writings_; }

  private:
    std::vector<Writing> writings_;
};

}  // namespace

std::optional<QString> WriteFileSafely(const QString& path, const QByteArray& bytes,
                                       const WriteChoices& choices) {
    return WriteFilesSafely({FileToWrite{path, bytes}}, choices);
}

std::optional<QString> WriteFileSafely(const QString& path, const QByteArray& bytes,
                                       const FileOutputFilter& filter) {
    return WriteFileSafely(path, bytes, WriteChoices{filter, {}});
}

std::optional<QString> WriteFilesSafely(const std::vector<FileToWrite>& files,
                                        const WriteChoices& choices) {
    const auto shown = [&choices](const FileToWrite& file) {
        return choices.Shown ? choices.Shown(file.Path) : file.Path;
    };
    std::vector<TargetKind> kinds;
    for (const FileToWrite& file : files) {
        kinds.push_back(KindOf(file.Path));
    }
    // Two names of one regular file would leave it holding only the content moved last.
    for (std::size_t i = 0; i < files.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (kinds[i] == TargetKind::File && kinds[j] == TargetKind::File &&
                !files[i].Path.isEmpty() && RealFile(files[i].Path) == RealFile(files[j].Path)) {
                return CannotCreate(
                    shown(files[i]),
                    QCoreApplication::translate("FileMessages",
                                                "It is the same file as \"%1\", which cannot "
                                                "hold both")
                        .arg(shown(files[j])));
            }
        }
    }

    Writings writings;
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto opened = OpenOutput(files[i].Path, kinds[i]);
        if (const auto* reason = std::get_if<QString>(&opened)) {
            return CannotCreate(shown(files[i]), *reason);
        }
        auto output = std::move(std::get<std::unique_ptr<FileOutput>>(opened));
        if (choices.Filter) {
            output = choices.Filter(std::move(output));
        }
        writings.Add(Writing{&files[i], kinds[i], std::move(output)});
    }
    // The files first, all the way to the disk; then the devices and pipes, which cannot be
    // taken back, only once every file is complete; and only then are the files moved into
    // place, which leaves nothing to go wrong but the moves themselves.
    for (Writing& writing : writings.All()) {
        if (writing.Kind == TargetKind::File &&
            (!WriteAll(*writing.Output, writing.File->Bytes) || !writing.Output->Sync())) {
            return CannotWrite(shown(*writing.File), writing.Output->Reason());
        }
    }
    for (Writing& writing : writings.All()) {
        if (writing.Kind != TargetKind::File &&
            (!WriteAll(*writing.Output, writing.File->Bytes) || !writing.Output->Finish())) {
            return CannotWrite(shown(*writing.File), writing.Output->Reason());
        }
    }
    for (Writing& writing : writings.All()) {
        if (writing.Kind == TargetKind::File && !writing.Output->Finish()) {
            return CannotWrite(shown(*writing.File), writing.Output->Reason());
        }
    }
    return std::nullopt;
}

}  // namespace korvalen
