// korvalen-render where a run goes wrong: every failure ends in exactly one line on standard
// error naming the reason, with status 2; a long batch reports every bad line in order.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "RenderProcess.h"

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

// The test replaces "@" in the arguments and in the reason alike, so a path in the message is
// compared as the real path inside that run's folder.
struct FailureCase {
    const char* name;
    Setting setting;
    std::vector<std::string> arguments;  // "@" stands for the test's folder
    QByteArray input;                    // standard input
    std::string reason;                  // the one line after "korvalen-render: "
};

// GoogleTest calls this to show a failing case by its name instead of dumping the bytes of the
// struct.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

// A file system of its own under `folder`, holding `old.bmp`, remounted read-only; always
// unmounted again.
class ReadOnlyFileSystem {
  public:
    // Leaves Ready() false when a step fails, so the caller can skip where mounting is not
    // permitted. mounted_ is kept apart from ready_ because a mount whose later steps failed still
    // has to be undone.
    explicit ReadOnlyFileSystem(const QString& folder) : folder_(QFile::encodeName(folder)) {
        if (::mkdir(folder_.constData(), 0700) != 0 ||
            ::mount("tmpfs", folder_.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=64k,mode=0700") != 0) {
            return;
        }
        mounted_ = true;
        QFile old(folder + QStringLiteral("/old.bmp"));
        ready_ = old.open(QIODevice::WriteOnly) && old.write("old") == 3;
        // Closed before the remount: this flushes the buffered bytes, and the kernel refuses to
        // make a file system read-only while a file on it is open for writing.
        old.close();
        // A remount states the whole set of flags again, so MS_NOSUID and MS_NODEV are repeated to
        // stay in force.
        ready_ = ready_ && ::mount(nullptr, folder_.constData(), nullptr,
                                   MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }
    ~ReadOnlyFileSystem() {
        // MNT_DETACH takes the mount out of the folder tree at once even if something still uses
        // it, so the temporary folder around it can be removed afterwards.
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
    // The device accepts being opened and fails at the write. The captured output in the result
    // stays empty for this setting.
    if (setting == Setting::FullDeviceOut) {
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
    }
    if (setting == Setting::ClosedPipeOut) {
        // Runs in the child after QProcess has set up its channels, so dup2 replaces the capturing
        // pipe. With the reading end closed before the program starts, even its first write meets
        // a broken pipe; closing a reader in the parent would race with the program.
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
    // Gives the program its end of input, without which a batch read from "-" would wait for more
    // lines until the time limit.
    process.closeWriteChannel();
    // Two minutes leave ample room for the named pipe case, which gives up after 3 seconds. A run
    // past the limit is killed and waited for before process is destroyed.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // A renderer ended by a signal, such as SIGPIPE on the closed pipe, becomes -1 and so cannot
    // pass for the expected status 2.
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
    // Declared after dir and so destroyed before it: the file system is unmounted first, and then
    // QTemporaryDir removes the folder. emplace builds it in place, as the type cannot be copied.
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
    // The refused write must have left the old file as it was, also when the run aimed at new.bmp
    // beside it.
    if (c.setting == Setting::ReadOnlyFolder) {
        QFile old(dir.filePath(QStringLiteral("ro/old.bmp")));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("old"));
    }
}

// Long, yet within the longest single argument the system passes to a program (128 KiB).
const std::string kLong(100 * 1024, '9');

// ClosedPipeUnderABatch feeds forty lines yet expects one message without a line number, because
// losing the output ends the whole run. The over-long values are 102400 nines, of which the
// message quotes 60 and then an ellipsis, written as its three UTF-8 bytes. In the last case the
// literal is split before E, since a hex escape takes in every hex digit that follows it.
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
        FailureCase{"BytesThatAreNotText",
                    Setting::Plain,
                    {"--batch", "-"},
                    QByteArray("--dip-dir \xff\xfe"
                               "E\x1b --json\n"),
                    "line 1: --dip-dir must be L or R, not '\\xff\\xfeE\\x1b'"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace korvalen::testing
