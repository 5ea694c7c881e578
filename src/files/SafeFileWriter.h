#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace korvalen {

// Where the bytes of one file go while it is written. Every step reports failure; after a
// failure the writer abandons the output, which throws away what was written where that is
// possible.
class FileOutput {
  public:
    virtual ~FileOutput() = default;
    // Writes all `size` bytes, or fails.
    virtual bool Write(const char* data, qint64 size) = 0;
    // Everything is written: makes it the file's content (flush, sync, close, rename).
    virtual bool Finish() = 0;
    // Gives up; harmless after a failed or successful Finish.
    virtual void Abandon() = 0;
    // The system's reason for the last failure, e.g. "No space left on device".
    virtual QString Reason() const = 0;
};

// Lets a caller put its own output between the writer and the real one (tests use it to fail
// at a chosen byte); it receives the real output and returns the one the writer writes to.
using FileOutputFilter = std::function<std::unique_ptr<FileOutput>(std::unique_ptr<FileOutput>)>;

// Writes `bytes` as the whole content of the file at `path`. A regular file (also one reached
// through a link) is written beside its target and moved over it only once every byte is
// written and synced, so a failure leaves an existing file exactly as it was and leaves no
// temporary file behind. Character devices and pipes are written directly, since replacing
// them would be wrong. Returns nothing on success, otherwise one line naming the file and the
// system's reason: `Cannot create file "<path>". <reason>` when it could not be opened,
// `Cannot write file "<path>". <reason>` when writing or finishing failed.
std::optional<QString> WriteFileSafely(const QString& path, const QByteArray& bytes);
std::optional<QString> WriteFileSafely(const QString& path, const QByteArray& bytes,
                                       const FileOutputFilter& filter);

}  // namespace korvalen
