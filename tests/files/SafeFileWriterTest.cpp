// Writing files so that a failed save reports the system's reason and never damages the
// file it was meant to replace.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "FileTestSupport.h"
#include "files/BmpFile.h"
#include "files/DrawingFile.h"
#include "files/SafeFileWriter.h"
#include "files/SurfaceImage.h"
#include "support/SmallFileSystem.h"
#include "render/Canvas.h"

namespace korvalen {
namespace {

using namespace korvalen::testing;

struct FailureCase {
    const char* name;
    std::optional<qint64> failAfter;  // bytes accepted before the failure; none: at the close
    bool targetExists;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class WriterFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(WriterFailure, NeverSucceedsAndLeavesTheOldFileAndNoTemporaryFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("figure.bmp"));
    const QByteArray old = QByteArray("the old drawing, kept byte for byte");
    if (GetParam().targetExists) {
        ASSERT_TRUE(WriteAll(path, old));
    }
    const auto limit = GetParam().failAfter;
    const auto error =
        WriteFileSafely(path, Payload(kPayloadBytes), [limit](std::unique_ptr<FileOutput> real) {
            return std::make_unique<FailingOutput>(std::move(real), limit);
        });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, NoSpace(path));
    if (GetParam().targetExists) {
        EXPECT_EQ(ReadAll(path), old);
        EXPECT_EQ(Listing(dir.path()), QStringList{QStringLiteral("figure.bmp")});
    } else {
        EXPECT_TRUE(Listing(dir.path()).isEmpty()) << Listing(dir.path()).join(' ').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    AtEveryStage, WriterFailure,
    ::testing::Values(FailureCase{"FirstByte", 0, true}, FailureCase{"InsideTheHeader", 10, true},
                      FailureCase{"InTheMiddle", kPayloadBytes / 2, true},
                      FailureCase{"AtTheLastByte", kPayloadBytes - 1, true},
                      FailureCase{"AtTheClose", std::nullopt, true},
                      FailureCase{"NewFileInTheMiddle", kPayloadBytes / 2, false},
                      FailureCase{"NewFileAtTheClose", std::nullopt, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Files written together (a worksheet and its key): whichever fails, and wherever, neither
// old file changes and no new file is left behind.
struct ReasonCase {
    const char* name;
    const char* path;
    const char* reason;
    const char* mount = nullptr;  // the system file system the case needs, if any
    std::uint32_t kind = 0;       // and its kind
};

void PrintTo(const ReasonCase& c, std::ostream* out) {
    *out << c.name;
}

class RefusedName : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(RefusedName, SaysWhatIsWrong) {
    const ReasonCase& c = GetParam();
    struct statfs mounted {};
    if (c.mount != nullptr && (::statfs(c.mount, &mounted) != 0 ||
                               static_cast<std::uint32_t>(mounted.f_type) != c.kind)) {
        GTEST_SKIP() << c.mount << " is not the system's own file system here";
    }
    const QString path = QString::fromUtf8(c.path);
    const auto error = WriteFileSafely(path, Payload(100));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(
        *error,
        QStringLiteral("Cannot create file \"%1\". %2").arg(path, QString::fromUtf8(c.reason)));
}

constexpr const char* kInProc =
    "It lies in /proc, the system's view of its processes, where no file can be made or "
    "replaced";

INSTANTIATE_TEST_SUITE_P(
    Names, RefusedName,
    ::testing::Values(ReasonCase{"Empty", "", "The file's name is empty"},
                      ReasonCase{"NewFileInProc", "/proc/korvalen-figure.bmp", kInProc, "/proc",
                                 PROC_SUPER_MAGIC},
                      ReasonCase{"MissingFolderInProc", "/proc/no-such-process/figure.bmp", kInProc,
                                 "/proc", PROC_SUPER_MAGIC},
                      ReasonCase{"ExistingFileInProc", "/proc/self/status", kInProc, "/proc",
                                 PROC_SUPER_MAGIC},
                      ReasonCase{"NewFileInSys", "/sys/korvalen-figure.bmp",
                                 "It lies in /sys or another of the system's own file systems, "
                                 "where no file can be made or replaced",
                                 "/sys", SYSFS_MAGIC}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(SafeFileWriter, ReplacesTheFileWithExactlyTheNewBytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("figure.png"));
    ASSERT_TRUE(WriteAll(path, QByteArray(300'000, 'o')));
    const QByteArray bytes = Payload(kPayloadBytes);
    ASSERT_EQ(WriteFileSafely(path, bytes), std::nullopt);
    EXPECT_EQ(ReadAll(path), bytes);
    EXPECT_EQ(Listing(dir.path()), QStringList{QStringLiteral("figure.png")});
}

// A device that is always full, named directly or through a link, in both formats.
struct DeviceCase {
    const char* name;
    const char* fileName;  // a link to /dev/full in a fresh folder; empty: /dev/full itself
};

void PrintTo(const DeviceCase& c, std::ostream* out) {
    *out << c.name;
}

class FullDevice : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(FullDevice, FailsWithTheSystemsReason) {
    QTemporaryDir dir;
    QString path = QStringLiteral("/dev/full");
    if (*GetParam().fileName != '\0') {
        path = dir.filePath(QString::fromLatin1(GetParam().fileName));
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), path));
    }
    Canvas canvas(40, 30);
    canvas.SetBrushColor(clRed);
    canvas.Rectangle(5, 5, 20, 20);
    const auto error = WriteDrawingFile(SurfaceImage(canvas), path);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, NoSpace(path));
    struct stat status {};
    ASSERT_EQ(::stat("/dev/full", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

INSTANTIATE_TEST_SUITE_P(BmpAndPng, FullDevice,
                         ::testing::Values(DeviceCase{"BmpToTheDevice", ""},
                                           DeviceCase{"PngThroughALink", "figure.png"},
                                           DeviceCase{"BmpThroughALink", "figure.bmp"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// A pipe larger than its buffer: the reader gets every byte, in order, and nothing else.
TEST(SafeFileWriter, PipeReaderReceivesTheExactBytes) {
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe.bmp")));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    // Opened without waiting for a writer, then switched to blocking reads. Until the writer
    // opens its end, a read finds the end of the data at once; after it, only once it closes.
    const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(fcntl(reader, F_SETFL, 0), 0);
    QByteArray received;
    std::atomic<bool> written = false;
    std::thread reading([reader, &received, &written] {
        char buffer[4096];
        for (;;) {
            const ssize_t count = ::read(reader, buffer, sizeof buffer);
            if (count > 0) {
                received.append(buffer, count);
            } else if (count < 0 || !received.isEmpty() || written) {
                break;
            } else {
                std::this_thread::yield();
            }
        }
    });
    const QByteArray bytes = Payload(kPayloadBytes * 2);
    const auto error = WriteFileSafely(QFile::decodeName(fifo), bytes);
    written = true;
    reading.join();
    ::close(reader);
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(received, bytes);
}

// A reader that goes away while the drawing is written: the save fails, the program lives on.
TEST(SafeFileWriter, PipeWithoutReaderFailsWithBrokenPipe) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pipe.bmp"));
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    int reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const auto error =
        WriteFileSafely(path, Payload(1000), [&reader](std::unique_ptr<FileOutput> real) {
            ::close(reader);
            reader = -1;
            return real;
        });
    EXPECT_EQ(error, QStringLiteral("Cannot write file \"%1\". Broken pipe").arg(path));
}

// Until destroyed, this thread's file accesses are checked as those of the user "nobody"
// when the process runs as the superuser, who would otherwise be allowed everything.
class FileAccessAsOrdinaryUser {
  public:
    FileAccessAsOrdinaryUser() : changed_(geteuid() == 0) {
        if (changed_) {
            setfsgid(65534);
            setfsuid(65534);
        }
    }
    ~FileAccessAsOrdinaryUser() {
        if (changed_) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    FileAccessAsOrdinaryUser(const FileAccessAsOrdinaryUser&) = delete;
    FileAccessAsOrdinaryUser& operator=(const FileAccessAsOrdinaryUser&) = delete;

  private:
    bool changed_;
};

// A user's own file in a folder that lets nobody create files: the new drawing cannot be
// written beside it, and it must not be written in place either.
TEST(SafeFileWriter, RefusesWhereTheFolderAllowsNoNewFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mine.bmp"));
    const QByteArray old("the user's drawing");
    ASSERT_TRUE(WriteAll(path, old));
    ASSERT_TRUE(QFile::setPermissions(
        path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    const auto restore = [&dir] { ::chmod(QFile::encodeName(dir.path()).constData(), 0700); };

    std::optional<QString> error;
    bool folderWritable = false;
    bool fileWritable = false;
    {
        const FileAccessAsOrdinaryUser user;
        const QByteArray probe = QFile::encodeName(dir.filePath(QStringLiteral("probe")));
        const int created = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        folderWritable = created >= 0;
        if (folderWritable) {
            ::close(created);
            ::unlink(probe.constData());
        }
        fileWritable =
            ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
        if (!folderWritable && fileWritable) {
            error = WriteBmpFile(SurfaceImage(Canvas(30, 30)), path);
        }
    }
    restore();
    if (folderWritable || !fileWritable) {
        GTEST_SKIP() << "this process cannot set up a locked folder with a writable file in it";
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, QStringLiteral("Cannot create file \"%1\". Permission denied: the folder "
                                     "does not allow the new file to be written beside the old "
                                     "one, which is kept unchanged")
                          .arg(path));
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(Listing(dir.path()), QStringList{QStringLiteral("mine.bmp")});
}

struct FullDiskCase {
    const char* name;
    const char* fileName;
    bool targetExists;
};

void PrintTo(const FullDiskCase& c, std::ostream* out) {
    *out << c.name;
}

class FullDisk : public ::testing::TestWithParam<FullDiskCase> {};

TEST_P(FullDisk, FailsAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const SmallFileSystem disk(dir.path(), "64k");
    if (!disk.Mounted()) {
        GTEST_SKIP() << "this process may not mount a file system";
    }
    const QString path = dir.filePath(QString::fromLatin1(GetParam().fileName));
    const QImage previous = SurfaceImage(Canvas(60, 60)).copy();
    if (GetParam().targetExists) {
        ASSERT_EQ(WriteDrawingFile(previous, path), std::nullopt);
    }
    const QByteArray old = ReadAll(path);
    ASSERT_TRUE(disk.Fill());
    const QStringList before = Listing(dir.path());

    Canvas canvas(60, 60);
    canvas.SetBrushColor(clBlue);
    canvas.Rectangle(10, 10, 50, 40);
    const auto error = WriteDrawingFile(SurfaceImage(canvas), path);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, NoSpace(path));
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(QFile::exists(path), GetParam().targetExists);
    EXPECT_EQ(Listing(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(BmpAndPng, FullDisk,
                         ::testing::Values(FullDiskCase{"SmallBmpOverAnOldOne", "old.bmp", true},
                                           FullDiskCase{"PngOverAnOldOne", "old.png", true},
                                           FullDiskCase{"NewPng", "new.png", false}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace korvalen
