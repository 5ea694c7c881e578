#include "files/FileOutputs.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <utility>

namespace korvalen {

namespace {

QString SystemReason(int error) {
    return error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                      : QCoreApplication::translate("FileMessages", "The system gave no reason");
}

// The toolkit's own words for a failure it cannot name, in the language of its installed
// translation. The context is held in a variable, so that the message stays the toolkit's
// and is not taken into the program's own translation.
QString TranslatedUnknownError() {
    static const char* const kToolkitContext = "QIODevice";
    return QCoreApplication::translate(kToolkitContext, "Unknown error");
}

// The toolkit's reason where it names one, otherwise the system's own for `error`.
QString ReasonFrom(const QString& toolkitReason, int error) {
    if (toolkitReason.isEmpty() || toolkitReason == QStringLiteral("Unknown error") ||
        toolkitReason == TranslatedUnknownError()) {
        return SystemReason(error);
    }
    return toolkitReason;
}

class ReplacingOutput final : public FileOutput {
  public:
    explicit ReplacingOutput(const QString& path) : file_(path) {
        // Where no new file can be made beside the target, the save fails: writing the
        // target in place would leave it damaged when a later write fails.
        file_.setDirectWriteFallback(false);
    }

    bool Open() {
        errno = 0;
        // Every write goes straight to the system, so none of its errors can be lost in a
        // buffer that is emptied later.
        if (file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return true;
        }
        reason_ = ReasonFrom(file_.errorString(), errno);
        return false;
    }

    bool Write(const char* data, qint64 size) override {
        while (size > 0) {
            errno = 0;
            const qint64 written = file_.write(data, size);
            if (written <= 0) {
                reason_ = ReasonFrom(file_.errorString(), errno);
                return false;
            }
            data += written;
            size -= written;
        }
        return true;
    }

    bool Sync() override {
        // Some file systems only report a full disk once the data is on its way to the disk.
        if (::fsync(file_.handle()) != 0 && errno != EINVAL && errno != ENOTSUP) {
            reason_ = SystemReason(errno);
            return false;
        }
        synced_ = true;
        return true;
    }

    bool Finish() override {
        if (!synced_ && !Sync()) {
            return false;
        }
        errno = 0;
        if (!file_.commit()) {
            reason_ = ReasonFrom(file_.errorString(), errno);
            return false;
        }
        return true;
    }

    void Abandon() override {
        if (file_.isOpen()) {
            // A cancelled file is never moved over the target; committing it removes it now.
            file_.cancelWriting();
            file_.commit();
        }
    }

    QString Reason() const override { return reason_; }

  private:
    QSaveFile file_;
    QString reason_;
    bool synced_ = false;
};

// Holds back SIGPIPE in this thread while a pipe is written, so a reader that has gone makes
// the write fail with EPIPE; a signal raised meanwhile is taken away before the mask returns.
class PipeSignalHeld {
  public:
    PipeSignalHeld() {
        sigemptyset(&pipeSignal_);
        sigaddset(&pipeSignal_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipeSignal_, &previous_);
    }

    ~PipeSignalHeld() {
        sigset_t pending;
        sigpending(&pending);
        if (!wasPending_ && sigismember(&pending, SIGPIPE) == 1) {
            const timespec noWait{};
            sigtimedwait(&pipeSignal_, nullptr, &noWait);
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }

    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

  private:
    sigset_t pipeSignal_{};
    sigset_t previous_{};
    bool wasPending_ = false;
};

class DirectOutput final : public FileOutput {
  public:
    ~DirectOutput() override { Abandon(); }

    bool Open(const QString& path) {
        const QByteArray name = QFile::encodeName(path);
        struct stat status {};
        if (::stat(name.constData(), &status) == 0 && S_ISFIFO(status.st_mode)) {
            return OpenPipe(name);
        }
        do {
            fd_ = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        } while (fd_ < 0 && errno == EINTR);
        if (fd_ < 0) {
            reason_ = SystemReason(errno);
            return false;
        }
        return true;
    }

    bool Write(const char* data, qint64 size) override {
        const PipeSignalHeld held;
        while (size > 0) {
            const auto piece = static_cast<std::size_t>(std::min<qint64>(size, 1 << 20));
            const ssize_t written = ::write(fd_, data, piece);
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                reason_ = written < 0 ? SystemReason(errno)
                                      : QCoreApplication::translate(
                                            "FileMessages", "The device takes no more bytes");
                return false;
            }
            data += written;
            size -= written;
        }
        return true;
    }

    bool Finish() override {
        // A close interrupted by a signal has still released the descriptor on this system.
        if (::close(std::exchange(fd_, -1)) != 0 && errno != EINTR) {
            reason_ = SystemReason(errno);
            return false;
        }
        return true;
    }

    void Abandon() override {
        if (fd_ >= 0) {
            ::close(std::exchange(fd_, -1));
        }
    }

    QString Reason() const override { return reason_; }

  private:
    // A named pipe opens for writing only once a program has it open for reading: it is
    // opened without waiting, again and again for a few seconds, so that a reader started
    // a moment later is still found but a missing one is reported instead of waited for
    // without end. The writes that follow wait for the reader as usual.
    bool OpenPipe(const QByteArray& name) {
        constexpr int kWaitMilliseconds = 3000;
        constexpr int kStepMilliseconds = 50;
        for (int waited = 0;; waited += kStepMilliseconds) {
            fd_ = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
            if (fd_ >= 0) {
                const int flags = ::fcntl(fd_, F_GETFL);
                if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
                    reason_ = SystemReason(errno);
                    return false;
                }
                return true;
            }
            if (errno != ENXIO && errno != EINTR) {
                reason_ = SystemReason(errno);
                return false;
            }
            if (waited >= kWaitMilliseconds) {
                reason_ =
                    QCoreApplication::translate(
                        "FileMessages", "No program opened the pipe for reading within %1 seconds")
                        .arg(kWaitMilliseconds / 1000);
                return false;
            }
            const timespec step{0, kStepMilliseconds * 1000 * 1000L};
            ::nanosleep(&step, nullptr);
        }
    }

    int fd_ = -1;
    QString reason_;
};

template <typename Output, typename... OpenArgs>
std::variant<std::unique_ptr<FileOutput>, QString> Opened(std::unique_ptr<Output> output,
                                                          OpenArgs&&... args) {
    if (!output->Open(std::forward<OpenArgs>(args)...)) {
        return output->Reason();
    }
    return std::unique_ptr<FileOutput>(std::move(output));
}

}  // namespace

std::variant<std::unique_ptr<FileOutput>, QString> OpenReplacingOutput(const QString& path) {
    return Opened(std::make_unique<ReplacingOutput>(path));
}

std::variant<std::unique_ptr<FileOutput>, QString> OpenDirectOutput(const QString& path) {
    return Opened(std::make_unique<DirectOutput>(), path);
}

}  // namespace korvalen
