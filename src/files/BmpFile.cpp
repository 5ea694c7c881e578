#include "files/BmpFile.h"

#include <QCoreApplication>
#include <cstdint>
#include <limits>

#include "files/SafeFileWriter.h"

namespace korvalen {

namespace {

constexpr std::uint32_t kHeadersBytes = 14 + 40;

// Low byte first, as BMP requires, whatever the byte order of the machine: 0x1234 is stored as 34
// 12.
void PutU16(char* at, std::uint32_t value) {
    at[0] = static_cast<char>(value & 0xffU);
    at[1] = static_cast<char>((value >> 8) & 0xffU);
}

void PutU32(char* at, std::uint32_t value) {
    PutU16(at, value & 0xffffU);
    PutU16(at + 2, value >> 16);
}

// Bytes of one stored row: three per pixel, padded to whole 4-byte words.
std::uint64_t RowBytes(std::uint64_t width) {
    // Integer division rounds up to the next multiple of 4: a width of 5 gives 15 bytes, then 18 /
    // 4 * 4 = 16.
    return (width * 3 + 3) / 4 * 4;
}

std::uint64_t FileBytes(const QImage& image) {
    return kHeadersBytes + RowBytes(static_cast<std::uint64_t>(image.width())) *
                               static_cast<std::uint64_t>(image.height());
}

}  // namespace

QByteArray EncodeBmp(const QImage& image) {
    // The copy loop reads each pixel as one 32-bit value with red, green and blue in fixed places,
    // so other formats are converted first.
    const QImage rgb = image.format() == QImage::Format_RGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    const std::uint32_t width = static_cast<std::uint32_t>(rgb.width());
    const std::uint32_t height = static_cast<std::uint32_t>(rgb.height());
    const std::uint64_t rowBytes = RowBytes(width);
    const std::uint64_t fileBytes = FileBytes(rgb);

    // Filled with zeros because the row padding and the header fields not set below are never
    // written and must be 0.
    QByteArray file(static_cast<qsizetype>(fileBytes), '\0');
    char* const out = file.data();
    // File header.
    out[0] = 'B';
    out[1] = 'M';
    PutU32(out + 2, static_cast<std::uint32_t>(fileBytes));
    PutU32(out + 10, kHeadersBytes);  // pixel data right after the headers, no colour table
    // Information header; resolution 0 means "not given", all colours are used.
    PutU32(out + 14, 40);
    PutU32(out + 18, width);
    PutU32(out + 22, height);  // positive: the bottom row is stored first
    PutU16(out + 26, 1);
    PutU16(out + 28, 24);
    PutU32(out + 30, 0);  // uncompressed
    PutU32(out + 34, static_cast<std::uint32_t>(fileBytes - kHeadersBytes));

    for (std::uint32_t y = 0; y < height; ++y) {
        const auto* source =
            reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(static_cast<int>(y)));
        // Flips the rows: with a height of 3, source row 0 goes to stored row 2, the last in the
        // file.
        char* row = out + kHeadersBytes + static_cast<std::uint64_t>(height - 1 - y) * rowBytes;
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint32_t pixel = source[x];
            *row++ = static_cast<char>(pixel & 0xffU);          // blue
            *row++ = static_cast<char>((pixel >> 8) & 0xffU);   // green
            *row++ = static_cast<char>((pixel >> 16) & 0xffU);  // red
        }
    }
    return file;
}

std::optional<QString> WriteBmpFile(const QImage& image, const QString& path,
                                    const PathShown& shown) {
    if (FileBytes(image) > std::numeric_limits<std::uint32_t>::max()) {
        return QCoreApplication::translate(
                   "FileMessages",
                   "Cannot write file \"%1\". The picture is too large for a BMP file")
            .arg(shown ? shown(path) : path);
    }
    return WriteFileSafely(path, EncodeBmp(image), WriteChoices{{}, shown});
}

}  // namespace korvalen
