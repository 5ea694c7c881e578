// korvalen-render where a run goes wrong: every failure ends in exactly one line on standard
// error naming the reason, with status 2; a long batch reports every bad line in order.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/RenderProcess.h"
#include "support/SmallFileSystem.h"

namespace korvalen::testing {
namespace {

// What the run's surroundings are made of before it starts.
enum class Setting {
    Plain,
    ClosedPipeOut,      // standard output a pipe whose reader has gone
    FullDeviceOut,      // standard output /dev/full
    FifoWithoutReader,  // @/f.bmp a named pipe that no one reads
    ReadOnlyFolder,     // @/ro a read-only file system holding old.bmp
};

struct FailureCase {
    const char* name;
    Setting setting;
    std::vector<std::string> arguments;  // "@" stands for the test's folder
    QByteArray input;                    // standard input
    std::string reason;                  // the one line after "korvalen-render: "
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

// A file system of its own under `folder`, holding `old.bmp`, remounted read-only; always
// unmounted again.
class ReadOnlyFileSystem {
  public:
    explicit ReadOnlyFileSystem(const QString& folder) : folder_(QFile::encodeName(folder)) {
        if (::mkdir(folder_.constData(), 0700) != 0 ||
            ::mount("tmpfs", folder_.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=64k,mode=0700") != 0) {
            return;
        }
        mounted_ = true;
        QFile old(folder + QStringLiteral("/old.bmp"));
        ready_ = old.open(QIODevice::WriteOnly) && old.write("old") == 3;
        old.close();
        ready_ = ready_ && ::mount(nullptr, folder_.constData(), nullptr,
                                   MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }
    ~ReadOnlyFileSystem() {
        if (mounted_) {
            ::umount2(folder_.constData(), MNT_DETACH);
        }
    }
    ReadOnlyFileSystem(const ReadOnlyFileSystem&) = delete;
    ReadOnlyFileSystem& operator=(const ReadOnlyFileSystem&) = delete;

    bool Ready() const { return ready_; }

  private:
    QByteArray folder_;
    bool mounted_ = false;
    bool ready_ = false;
};

// Runs the renderer with its standard output as the setting asks: captured, a pipe whose
// reader has gone (the reading end closed in the child before the program starts), or a
// full device.
RenderResult RunIn(Setting setting, const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    if (setting == Setting::FullDeviceOut) {
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
    }
    if (setting == Setting::ClosedPipeOut) {
        process.setChildProcessModifier([] {
            int ends[2];
            if (::pipe(ends) == 0) {
                ::close(ends[0]);
                ::dup2(ends[1], STDOUT_FILENO);
                ::close(ends[1]);
            }
        });
    }
    process.start(QStringLiteral(KORVALEN_RENDER_PATH), arguments);
    if (!process.waitForStarted(120000)) {
        return {};
    }
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

class RendererFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(RendererFailure, EndsInOneLineWithTheReasonAndStatusTwo) {
    const FailureCase& c = GetParam();
    QTemporaryDir dir;
    const auto inFolder = [&dir](const std::string& text) {
        return QString::fromStdString(text).replace(QStringLiteral("@"), dir.path());
    };
    std::optional<ReadOnlyFileSystem> readOnly;
    if (c.setting == Setting::FifoWithoutReader) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("f.bmp"))), 0600), 0);
    }
    if (c.setting == Setting::ReadOnlyFolder) {
        readOnly.emplace(dir.filePath(QStringLiteral("ro")));
        if (!readOnly->Ready()) {
            GTEST_SKIP() << "this process cannot mount a read-only file system";
        }
    }
    QStringList arguments;
    for (const std::string& argument : c.arguments) {
        arguments << inFolder(argument);
    }
    const RenderResult result = RunIn(c.setting, arguments, c.input);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(QString::fromUtf8(result.err),
              QStringLiteral("korvalen-render: ") + inFolder(c.reason) + QLatin1Char('\n'));
    if (c.setting == Setting::ReadOnlyFolder) {
        QFile old(dir.filePath(QStringLiteral("ro/old.bmp")));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("old"));
    }
    // A run that fails writes no file: refusals come before the drawing is made.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
}

// Long, yet within the longest single argument the system passes to a program (128 KiB).
const std::string kLong(100 * 1024, '9');
// A path the system may take but that is too long to echo whole, in a folder that is missing.
const std::string kLongPath = "/nonexistent-korvalen/" + std::string(80, 'd') + "/figure.png";

INSTANTIATE_TEST_SUITE_P(
    Runs, RendererFailure,
    ::testing::Values(
        FailureCase{"ClosedPipe",
                    Setting::ClosedPipeOut,
                    {"--json"},
                    {},
                    "cannot write to standard output: Broken pipe"},
        FailureCase{"ClosedPipeUnderABatch",
                    Setting::ClosedPipeOut,
                    {"--batch", "-"},
                    QByteArray("--size 20x16 --json\n").repeated(40),
                    "cannot write to standard output: Broken pipe"},
        FailureCase{"FullDeviceAsOutput",
                    Setting::FullDeviceOut,
                    {"--explain"},
                    {},
                    "cannot write to standard output: No space left on device"},
        FailureCase{"FullDeviceAsFile",
                    Setting::Plain,
                    {"--size", "20x16", "--out", "/dev/full"},
                    {},
                    "Cannot write file \"/dev/full\". No space left on device"},
        FailureCase{"FifoWithoutReader",
                    Setting::FifoWithoutReader,
                    {"--size", "20x16", "--out", "@/f.bmp"},
                    {},
                    "Cannot create file \"@/f.bmp\". No program opened the pipe for reading "
                    "within 3 seconds"},
        FailureCase{"NoArguments",
                    Setting::Plain,
                    {},
                    {},
                    "nothing to do: add --out FILE to write the drawing, or --json or --explain "
                    "to print its state (--help lists every option)"},
        FailureCase{"SettingsButNoOutput",
                    Setting::Plain,
                    {"--slope", "20", "--dip", "45"},
                    {},
                    "nothing to do: add --out FILE to write the drawing, or --json or --explain "
                    "to print its state (--help lists every option)"},
        FailureCase{"ReadOnlyExistingFile",
                    Setting::ReadOnlyFolder,
                    {"--out", "@/ro/old.bmp"},
                    {},
                    "Cannot create file \"@/ro/old.bmp\". Read-only file system"},
        FailureCase{"ReadOnlyNewFile",
                    Setting::ReadOnlyFolder,
                    {"--out", "@/ro/new.bmp"},
                    {},
                    "Cannot create file \"@/ro/new.bmp\". Read-only file system"},
        FailureCase{"OverLongArgument",
                    Setting::Plain,
                    {"--slope", kLong, "--json"},
                    {},
                    "--slope must be a whole number of degrees from 0 to 90, not '" +
                        kLong.substr(0, 60) + "\xe2\x80\xa6'"},
        FailureCase{"OverLongPath",
                    Setting::Plain,
                    {"--out", kLong},
                    {},
                    "--out names a path of " + std::to_string(kLong.size()) +
                        " bytes, longer than the system allows (4095): '" + kLong.substr(0, 60) +
                        "\xe2\x80\xa6'"},
        FailureCase{"NoteBeforeAFullOutput",
                    Setting::FullDeviceOut,
                    {"--press", "215,300", "--json"},
                    {},
                    "cannot write to standard output: No space left on device"},
        FailureCase{"SizeOfNothingAsBmp",
                    Setting::Plain,
                    {"--size", "0x0", "--out", "@/z.bmp"},
                    {},
                    "--size must be WxH with both from 1 to 16384, not '0x0'"},
        FailureCase{"SizeOfNoWidthAsPng",
                    Setting::Plain,
                    {"--size", "0x640", "--out", "@/o.png"},
                    {},
                    "--size must be WxH with both from 1 to 16384, not '0x640'"},
        FailureCase{"SizeOfNoHeightForJson",
                    Setting::Plain,
                    {"--size", "640x0", "--json"},
                    {},
                    "--size must be WxH with both from 1 to 16384, not '640x0'"},
        FailureCase{"SlopeDirectionInSmallLetters",
                    Setting::Plain,
                    {"--slope-dir", "l", "--json"},
                    {},
                    "--slope-dir must be L or R, not 'l'"},
        FailureCase{"DipDirectionOfTwoLetters",
                    Setting::Plain,
                    {"--dip-dir", "LR", "--json"},
                    {},
                    "--dip-dir must be L, R or a whole number of degrees from 0 to 359, not 'LR'"},
        FailureCase{"DipAzimuthBeyondTheCircle",
                    Setting::Plain,
                    {"--dip-dir", "360", "--json"},
                    {},
                    "--dip-dir must be L, R or a whole number of degrees from 0 to 359, not '360'"},
        FailureCase{"EmptyFileName",
                    Setting::Plain,
                    {"--out", ""},
                    {},
                    "--out needs the name of a file, not an empty one"},
        FailureCase{"EmptyKeyName",
                    Setting::Plain,
                    {"--worksheet", "1", "--key", "", "--out", "@/a.pdf"},
                    {},
                    "--key needs the name of a file, not an empty one"},
        FailureCase{"FileInProc",
                    Setting::Plain,
                    {"--size", "20x16", "--out", "/proc/korvalen-figure.png"},
                    {},
                    "Cannot create file \"/proc/korvalen-figure.png\". It lies in /proc, the "
                    "system's view of its processes, where no file can be made or replaced"},
        FailureCase{"LongPathShortened",
                    Setting::Plain,
                    {"--size", "20x16", "--out", kLongPath},
                    {},
                    "Cannot create file \"" + kLongPath.substr(0, 60) +
                        "\xe2\x80\xa6\". No such file or directory"},
        FailureCase{"KeyAndSheetOneFile",
                    Setting::Plain,
                    {"--worksheet", "1", "--key", "@/./a.pdf", "--out", "@/a.pdf"},
                    {},
                    "Cannot create file \"@/./a.pdf\". It is the same file as \"@/a.pdf\", "
                    "which cannot hold both"},
        FailureCase{"BytesThatAreNotText",
                    Setting::Plain,
                    {"--batch", "-"},
                    QByteArray("--dip-dir \xff\xfe"
                               "E\x1b --json\n"),
                    "line 1: --dip-dir must be L, R or a whole number of degrees from 0 to 359, "
                    "not '\\xff\\xfeE\\x1b'"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Every entry under `folder` with its bytes, so that a run can be shown to have changed none.
QMap<QString, QByteArray> Contents(const QString& folder) {
    QMap<QString, QByteArray> contents;
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        QFile file(path);
        contents[path] = QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly)
                             ? file.readAll()
                             : QByteArray("(not a file)");
    }
    return contents;
}

// A worksheet run that fails, after one that wrote the sheet and its key: the first run
// writes seed 1 to `firstSheet` and `firstKey`, the second asks for seed 2 at `sheet` and
// `key` and fails on one of them. "@" stands for the test's folder, "@/full" for a file
// system there that is filled up between the runs.
struct SheetFailureCase {
    const char* name;
    const char* firstSheet;
    const char* firstKey;
    const char* sheet;
    const char* key;
    const char* reason;
};

void PrintTo(const SheetFailureCase& c, std::ostream* out) {
    *out << c.name;
}

class RendererWorksheetFailure : public ::testing::TestWithParam<SheetFailureCase> {};

TEST_P(RendererWorksheetFailure, ChangesNeitherTheSheetNorItsKey) {
    const SheetFailureCase& c = GetParam();
    QTemporaryDir dir;
    const auto inFolder = [&dir](const char* text) {
        return QString::fromUtf8(text).replace(QStringLiteral("@"), dir.path());
    };
    const auto run = [&inFolder](const char* seed, const char* sheet, const char* key) {
        return Render({QStringLiteral("--worksheet"), QStringLiteral("2"), QStringLiteral("--seed"),
                       QString::fromLatin1(seed), QStringLiteral("--key"), inFolder(key),
                       QStringLiteral("--out"), inFolder(sheet)});
    };
    const bool onFullDisk =
        QByteArray(c.sheet).contains("@/full/") || QByteArray(c.key).contains("@/full/");
    std::optional<SmallFileSystem> disk;
    if (onFullDisk) {
        disk.emplace(dir.filePath(QStringLiteral("full")), "2m");
        if (!disk->Mounted()) {
            GTEST_SKIP() << "this process may not mount a file system; the full device "
                            "(/dev/full) case stands for a full disk here";
        }
    }
    const RenderResult first = run("1", c.firstSheet, c.firstKey);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    if (disk) {
        ASSERT_TRUE(disk->Fill());
    }
    const QMap<QString, QByteArray> before = Contents(dir.path());

    const RenderResult second = run("2", c.sheet, c.key);
    EXPECT_EQ(second.exitCode, 2);
    EXPECT_EQ(QString::fromUtf8(second.err),
              QStringLiteral("korvalen-render: ") + inFolder(c.reason) + QLatin1Char('\n'));
    // The old sheet and key byte for byte, and nothing else left behind.
    EXPECT_EQ(Contents(dir.path()), before);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing-dir"))));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, RendererWorksheetFailure,
    ::testing::Values(
        SheetFailureCase{"SheetFolderMissing", "@/sheet.pdf", "@/key.pdf",
                         "@/missing-dir/sheet.pdf", "@/key.pdf",
                         "Cannot create file \"@/missing-dir/sheet.pdf\". No such file or "
                         "directory"},
        SheetFailureCase{"KeyFolderMissing", "@/sheet.pdf", "@/key.pdf", "@/sheet.pdf",
                         "@/missing-dir/key.pdf",
                         "Cannot create file \"@/missing-dir/key.pdf\". No such file or "
                         "directory"},
        SheetFailureCase{"SheetToAFullDevice", "@/sheet.pdf", "@/key.pdf", "/dev/full", "@/key.pdf",
                         "Cannot write file \"/dev/full\". No space left on device"},
        SheetFailureCase{"SheetOnAFullDisk", "@/full/sheet.pdf", "@/key.pdf", "@/full/sheet.pdf",
                         "@/key.pdf",
                         "Cannot write file \"@/full/sheet.pdf\". No space left on device"},
        SheetFailureCase{"KeyOnAFullDisk", "@/sheet.pdf", "@/full/key.pdf", "@/sheet.pdf",
                         "@/full/key.pdf",
                         "Cannot write file \"@/full/key.pdf\". No space left on device"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace korvalen::testing
