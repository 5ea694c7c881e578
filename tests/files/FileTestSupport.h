#pragma once

// What the file writer's tests share: reading and writing whole files, a folder's listing,
// bytes of a writer's several pieces, and an output that fails as a full disk does.

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <optional>

#include "files/SafeFileWriter.h"

namespace korvalen::testing {

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QStringList Listing(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Bytes that differ from piece to piece, more than one piece of the writer long.
inline QByteArray Payload(qsizetype size) {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    }
    return bytes;
}

inline QString NoSpace(const QString& path) {
    return QStringLiteral("Cannot write file \"%1\". No space left on device").arg(path);
}

// Passes bytes to the real output until `limit` bytes have gone through, then fails as a full
// disk does; with no limit it fails only when asked to finish, or, told so, when asked to sync
// (where a file system that holds data back first reports that it is full).
class FailingOutput final : public FileOutput {
  public:
    FailingOutput(std::unique_ptr<FileOutput> real, std::optional<qint64> limit,
                  bool failSync = false)
        : real_(std::move(real)), limit_(limit), failSync_(failSync) {}

    bool Write(const char* data, qint64 size) override {
        const qint64 room = limit_ ? std::max<qint64>(0, *limit_ - passed_) : size;
        const qint64 through = std::min(room, size);
        if (through > 0 && !real_->Write(data, through)) {
            return false;
        }
        passed_ += through;
        return through == size;
    }

    bool Sync() override { return !failSync_ && real_->Sync(); }
    bool Finish() override { return false; }
    void Abandon() override { real_->Abandon(); }
    QString Reason() const override { return QStringLiteral("No space left on device"); }

  private:
    std::unique_ptr<FileOutput> real_;
    std::optional<qint64> limit_;
    bool failSync_;
    qint64 passed_ = 0;
};

constexpr qsizetype kPayloadBytes = 150'000;  // three of the writer's pieces

}  // namespace korvalen::testing
