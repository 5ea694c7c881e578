#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvalen {

// Where the bytes of one file go while it is written. Every step reports failure; after a
// failure the writer abandons the output, which throws away what was written where that is
// possible.
class FileOutput {
  public:
    virtual ~FileOutput() = default;
    // Writes all `size` bytes, or fails.
    virtual bool Write(const char* data, qint64 size) = 0;
    // Every byte is written: makes sure they have reached the disk, which is where some file
    // systems first report that they are full, without yet making them the file's content.
    virtual bool Sync() { return true; }
    // Everything is written: makes it the file's content (flush, sync, close, rename).
    virtual bool Finish() = 0;
    // Gives up; harmless after a failed or successful Finish.
    virtual void Abandon() = 0;
    // The system's reason for the last failure, e.g. "No space left on device".
    virtual QString Reason() const = 0;
};

// Lets a caller put its own output between the writer and the real one (tests use it to fail
// at a chosen byte); it receives the real output and returns the one the writer writes to.
// Where several files are written together, it is called for each, in their order.
using FileOutputFilter = std::function<std::unique_ptr<FileOutput>(std::unique_ptr<FileOutput>)>;

// How a message names a file: the text shown for its path. Without one a message shows the
// whole path; the command line shortens it as it shortens every value it echoes.
using PathShown = std::function<QString(const QString& path)>;

// What a caller may change about the writing; the defaults write the real files and name
// them by their whole paths.
struct WriteChoices {
    FileOutputFilter Filter;
    PathShown Shown;
};

// One file to write: its path and its whole content.
struct FileToWrite {
    QString Path;
    QByteArray Bytes;
};

// Writes `bytes` as the whole content of the file at `path`. A regular file (also one reached
// through a link) is written beside its target and moved over it only once every byte is
// written and synced, so a failure leaves an existing file exactly as it was and leaves no
// temporary file behind. Character devices and pipes are written directly, since replacing
// them would be wrong. Returns nothing on success, otherwise one line naming the file and
// what is wrong: `Cannot create file "<path>". <reason>` when it could not be opened,
// `Cannot write file "<path>". <reason>` when writing or finishing failed. The reason is the
// system's, unless it would mislead: an empty name, or a folder in one of the system's own
// file systems (/proc, /sys), is named as such.
std::optional<QString> WriteFileSafely(const QString& path, const QByteArray& bytes,
                                       const WriteChoices& choices = {});
std::optional<QString> WriteFileSafely(const QString& path, const QByteArray& bytes,
                                       const FileOutputFilter& filter);

// Writes files that belong together, such as a worksheet and its answer key, as one: every
// regular file is written beside its target and synced, then the devices and pipes among
// them are written, and only when all of that has succeeded are the files moved into place.
// A failure anywhere before changes none of the files, and leaves no temporary file behind.
// Two names of the same regular file are refused before anything is written. Returns what
// WriteFileSafely returns, for the first file that failed.
std::optional<QString> WriteFilesSafely(const std::vector<FileToWrite>& files,
                                        const WriteChoices& choices = {});

}  // namespace korvalen
