// Files written together (a worksheet and its key): each beside its target, all moved into
// place only when all are complete, so that a failure of any, at any stage, changes none.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <ostream>
#include <string>

#include "FileTestSupport.h"
#include "files/SafeFileWriter.h"

namespace korvalen {
namespace {

using namespace korvalen::testing;

struct TogetherCase {
    const char* name;
    int failing;                      // the file that fails: 0 or 1
    std::optional<qint64> failAfter;  // bytes it accepts before failing; none: at its sync
};

void PrintTo(const TogetherCase& c, std::ostream* out) {
    *out << c.name;
}

class TogetherFailure : public ::testing::TestWithParam<TogetherCase> {};

TEST_P(TogetherFailure, ChangesNeitherFile) {
    QTemporaryDir dir;
    const QStringList paths = {dir.filePath(QStringLiteral("sheet.pdf")),
                               dir.filePath(QStringLiteral("key.pdf"))};
    const QList<QByteArray> old = {QByteArray("the old sheet"), QByteArray("the old key")};
    ASSERT_TRUE(WriteAll(paths[0], old[0]) && WriteAll(paths[1], old[1]));
    const TogetherCase& c = GetParam();
    int opened = 0;
    const auto error = WriteFilesSafely(
        {{paths[0], Payload(kPayloadBytes)}, {paths[1], Payload(kPayloadBytes / 3)}},
        WriteChoices{
            [&opened, &c](std::unique_ptr<FileOutput> real) -> std::unique_ptr<FileOutput> {
                if (opened++ != c.failing) {
                    return real;
                }
                return std::make_unique<FailingOutput>(std::move(real), c.failAfter,
                                                       !c.failAfter.has_value());
            },
            {}});
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, NoSpace(paths[c.failing]));
    EXPECT_EQ(ReadAll(paths[0]), old[0]);
    EXPECT_EQ(ReadAll(paths[1]), old[1]);
    EXPECT_EQ(Listing(dir.path()),
              (QStringList{QStringLiteral("key.pdf"), QStringLiteral("sheet.pdf")}));
}

INSTANTIATE_TEST_SUITE_P(EitherFileAtEveryStage, TogetherFailure,
                         ::testing::Values(TogetherCase{"FirstAtItsFirstByte", 0, 0},
                                           TogetherCase{"FirstInTheMiddle", 0, kPayloadBytes / 2},
                                           TogetherCase{"FirstAtItsSync", 0, std::nullopt},
                                           TogetherCase{"SecondAtItsFirstByte", 1, 0},
                                           TogetherCase{"SecondAtItsLastByte", 1,
                                                        kPayloadBytes / 3 - 1},
                                           TogetherCase{"SecondAtItsSync", 1, std::nullopt}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// A file that cannot be made, or a device that is full, after a file that could: the file
// that could keeps its old bytes.
TEST(SafeFileWriter, FilesTogetherChangeNothingWhenAnotherCannotBeMadeOrIsFull) {
    QTemporaryDir dir;
    const QString key = dir.filePath(QStringLiteral("key.pdf"));
    const QByteArray old("the old key");
    ASSERT_TRUE(WriteAll(key, old));
    const QString missing = dir.filePath(QStringLiteral("missing-dir/sheet.pdf"));
    EXPECT_EQ(WriteFilesSafely({{key, Payload(1000)}, {missing, Payload(1000)}}),
              QStringLiteral("Cannot create file \"%1\". No such file or directory").arg(missing));
    EXPECT_EQ(
        WriteFilesSafely({{QStringLiteral("/dev/full"), Payload(1000)}, {key, Payload(1000)}}),
        NoSpace(QStringLiteral("/dev/full")));
    EXPECT_EQ(ReadAll(key), old);
    EXPECT_EQ(Listing(dir.path()), QStringList{QStringLiteral("key.pdf")});

    // Both complete: both replaced, with exactly their new bytes.
    const QString sheet = dir.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(WriteFilesSafely({{sheet, Payload(kPayloadBytes)}, {key, Payload(77)}}),
              std::nullopt);
    EXPECT_EQ(ReadAll(sheet), Payload(kPayloadBytes));
    EXPECT_EQ(ReadAll(key), Payload(77));
    EXPECT_EQ(Listing(dir.path()),
              (QStringList{QStringLiteral("key.pdf"), QStringLiteral("sheet.pdf")}));
}

// Two names of one file, by another spelling of its folder or through a link: refused before
// anything is written, since the file could hold only one of the two.
TEST(SafeFileWriter, TwoNamesOfOneFileAreRefused) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.pdf"));
    const QByteArray old("the old sheet");
    ASSERT_TRUE(WriteAll(file, old));
    const QString link = dir.filePath(QStringLiteral("link.pdf"));
    ASSERT_TRUE(QFile::link(file, link));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("sub")));
    for (const QString& other : {dir.path() + QStringLiteral("/./a.pdf"), link,
                                 dir.filePath(QStringLiteral("sub/../a.pdf"))}) {
        EXPECT_EQ(WriteFilesSafely({{file, Payload(100)}, {other, Payload(200)}}),
                  QStringLiteral("Cannot create file \"%1\". It is the same file as \"%2\", "
                                 "which cannot hold both")
                      .arg(other, file));
        EXPECT_EQ(ReadAll(file), old);
    }
    // A new file named twice is one file as well.
    const QString fresh = dir.filePath(QStringLiteral("new.pdf"));
    EXPECT_TRUE(WriteFilesSafely({{fresh, Payload(1)},
                                  {dir.path() + QStringLiteral("/sub/../new.pdf"), Payload(2)}})
                    .has_value());
    EXPECT_FALSE(QFile::exists(fresh));
}

// Where the system's own reason would mislead, the message says what is wrong.
}  // namespace
}  // namespace korvalen
