// Writing the drawing as a 24-bit BMP file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "support/CanvasTestSupport.h"
#include "files/BmpFile.h"
#include "files/SurfaceImage.h"

namespace korvalen {
namespace {

std::uint32_t Field(const QByteArray& file, int at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(file[at + i]);
    }
    return value;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class BmpRoundTrip : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(BmpRoundTrip, ReadsBackPixelForPixelWithCorrectHeaders) {
    const auto [width, height] = GetParam();
    Canvas canvas(width, height);
    canvastest::PaintBusyBackground(canvas);
    canvas.SetPenMode(PenMode::pmNotXor);
    canvas.SetPenColor(clRed);
    canvas.MoveTo(0, 0);
    canvas.LineTo(width, height);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("drawing"));  // no extension is added
    ASSERT_FALSE(WriteBmpFile(SurfaceImage(canvas), path).has_value());
    const QByteArray file = ReadAll(path);
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    ASSERT_EQ(file.size(), 54 + rowBytes * height);
    EXPECT_EQ(file.left(2), QByteArray("BM"));
    EXPECT_EQ(Field(file, 2, 4), static_cast<std::uint32_t>(file.size()));
    EXPECT_EQ(Field(file, 10, 4), 54U);
    EXPECT_EQ(Field(file, 14, 4), 40U);
    EXPECT_EQ(Field(file, 18, 4), static_cast<std::uint32_t>(width));
    EXPECT_EQ(Field(file, 22, 4), static_cast<std::uint32_t>(height));  // bottom-up
    EXPECT_EQ(Field(file, 26, 2), 1U);
    EXPECT_EQ(Field(file, 28, 2), 24U);
    EXPECT_EQ(Field(file, 30, 4), 0U);
    EXPECT_EQ(Field(file, 34, 4), static_cast<std::uint32_t>(rowBytes * height));
    // The first stored pixel is the bottom-left one, blue first.
    const TColor bottomLeft = canvas.Pixel(0, height - 1);
    EXPECT_EQ(Field(file, 54, 3), bottomLeft);

    const QImage read(path, "BMP");
    ASSERT_EQ(read.size(), QSize(width, height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            ASSERT_EQ(read.pixel(x, y) & 0xffffffU, canvas.Pixel(x, y)) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RowPaddings, BmpRoundTrip,
                         ::testing::Values(std::pair{1, 1}, std::pair{2, 3}, std::pair{3, 2},
                                           std::pair{4, 5}, std::pair{5, 4}, std::pair{123, 77}));

TEST(BmpFile, ReplacesAnExistingFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prglogo.bmp"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
    }
    ASSERT_FALSE(WriteBmpFile(SurfaceImage(Canvas(2, 2)), path).has_value());
    EXPECT_EQ(ReadAll(path).size(), 54 + 8 * 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("prglogo.bmp")});
}

TEST(BmpFile, FailureNamesTheFileAndTheReason) {
    QTemporaryDir dir;
    const QString missingFolder = dir.filePath(QStringLiteral("no/such/folder/x.bmp"));
    const auto error = WriteBmpFile(SurfaceImage(Canvas(3, 3)), missingFolder);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(
        *error,
        QStringLiteral("Cannot create file \"%1\". No such file or directory").arg(missingFolder));

    // A folder where the file should go: refused, and the folder is left as it was.
    const QString folder = dir.filePath(QStringLiteral("taken"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken")));
    const auto folderError = WriteBmpFile(SurfaceImage(Canvas(3, 3)), folder);
    ASSERT_TRUE(folderError.has_value());
    EXPECT_TRUE(folderError->startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(folder)))
        << folderError->toStdString();
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST(BmpFile, WritesThroughALinkAndIntoAPipeWithoutReplacingThem) {
    QTemporaryDir dir;
    const QByteArray expected = EncodeBmp(SurfaceImage(Canvas(4, 4)));

    // A link to a file: the file it points to receives the picture, the link stays.
    const QString real = dir.filePath(QStringLiteral("real.bmp"));
    const QString link = dir.filePath(QStringLiteral("link.bmp"));
    {
        QFile old(real);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_FALSE(WriteBmpFile(SurfaceImage(Canvas(4, 4)), link).has_value());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(real), expected);

    // A named pipe: written as it is, not replaced by a regular file. The picture fits the
    // pipe's buffer, so no reader needs to run while it is written.
    const QByteArray fifo = dir.filePath(QStringLiteral("pipe.bmp")).toLocal8Bit();
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    const int reader = open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_FALSE(
        WriteBmpFile(SurfaceImage(Canvas(4, 4)), QString::fromLocal8Bit(fifo)).has_value());
    QByteArray received(1024, '\0');
    const auto count = read(reader, received.data(), static_cast<std::size_t>(received.size()));
    close(reader);
    received.truncate(count < 0 ? 0 : static_cast<int>(count));
    EXPECT_EQ(received, expected);
    struct stat status {};
    ASSERT_EQ(stat(fifo.constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST(BmpFile, EmptySurfaceGivesAHeaderOnlyFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.bmp"));
    ASSERT_FALSE(WriteBmpFile(SurfaceImage(Canvas(0, 0)), path).has_value());
    const QByteArray file = ReadAll(path);
    ASSERT_EQ(file.size(), 54);
    EXPECT_EQ(Field(file, 2, 4), 54U);
    EXPECT_EQ(Field(file, 18, 4), 0U);
    EXPECT_EQ(Field(file, 22, 4), 0U);
    EXPECT_EQ(Field(file, 28, 2), 24U);
}

}  // namespace
}  // namespace korvalen
