#include "render/HatchPattern.h"

#include <array>
#include <cstddef>

#include "geometry/DiagramState.h"

namespace korvalen {

// The embedded resource "RES1"/"Bitmap1", compiled in by the build.
extern const std::uint8_t kHatchBitmapBytes[];
extern const std::size_t kHatchBitmapBytes_size;

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kLargestColourTable = 256;

// Little-endian fields at byte offsets; the caller has checked that they lie in the file.
std::uint32_t U16At(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8);
}

std::uint32_t U32At(std::span<const std::uint8_t> bytes, std::size_t at) {
    // U16At returns an unsigned 32-bit value, so the shift can fill the top bit without signed
    // overflow.
    return U16At(bytes, at) | (U16At(bytes, at + 2) << 16);
}

std::int32_t I32At(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::int32_t>(U32At(bytes, at));
}

// Blue, green, red as stored in colour tables and 24-bit rows.
TColor FromBgr(std::span<const std::uint8_t> bytes, std::size_t at) {
    // In a four-byte colour table entry the last byte is ignored. Stored bytes 10 20 30 (hex)
    // become red 30, green 20, blue 10.
    return RGB(bytes[at + 2], bytes[at + 1], bytes[at]);
}

}  // namespace

std::optional<PatternBitmap> DecodeBmp(std::span<const std::uint8_t> file) {
    // The size test stands first because the signature bytes are read in the same condition. The
    // 54 bytes it demands also cover each fixed field below, the last of which ends at byte 50.
    if (file.size() < kFileHeaderBytes + kInfoHeaderBytes || file[0] != 'B' || file[1] != 'M') {
        return std::nullopt;
    }
    // The offsets and dimensions are widened to 64 bits so that the sums below cannot wrap and the
    // lowest 32-bit height can still be negated.
    const std::uint64_t pixelOffset = U32At(file, 10);
    const std::uint64_t headerBytes = U32At(file, 14);
    const std::int64_t width = I32At(file, 18);
    const std::int64_t signedHeight = I32At(file, 22);
    const std::uint32_t planes = U16At(file, 26);
    const std::uint32_t bitsPerPixel = U16At(file, 28);
    const std::uint32_t compression = U32At(file, 30);
    const std::uint32_t coloursUsed = U32At(file, 46);
    if (headerBytes < kInfoHeaderBytes || kFileHeaderBytes + headerBytes > file.size() ||
        width <= 0 || signedHeight == 0 || planes != 1 || compression != kUncompressed ||
        (bitsPerPixel != 8 && bitsPerPixel != 24)) {
        return std::nullopt;
    }
    // A positive height stores the bottom row first.
    const bool bottomUp = signedHeight > 0;
    const std::int64_t height = bottomUp ? signedHeight : -signedHeight;

    std::array<TColor, kLargestColourTable> table{};
    const std::uint64_t tableStart = kFileHeaderBytes + headerBytes;
    std::uint64_t tableEnd = tableStart;
    std::uint32_t tableSize = 0;
    if (bitsPerPixel == 8) {
        // A stored count of zero means the full 256 entries. With a 40-byte header the table then
        // runs from byte 54 to 54 + 256 * 4 = 1078.
        tableSize = coloursUsed == 0 ? kLargestColourTable : coloursUsed;
        if (tableSize > kLargestColourTable) {
            return std::nullopt;
        }
        tableEnd = tableStart + std::uint64_t{tableSize} * 4;
        if (tableEnd > file.size()) {
            return std::nullopt;
        }
        for (std::uint32_t i = 0; i < tableSize; ++i) {
            table[i] = FromBgr(file, static_cast<std::size_t>(tableStart + i * 4));
        }
    }
    // Rows are padded to whole 4-byte words.
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bitsPerPixel + 31) / 32 * 4;
    // The offset is compared with the file size before the subtraction, which would otherwise
    // wrap. Dividing by the stride, at least 4 here, avoids the overflow that height * stride
    // could bring, and it keeps the allocation below in proportion to the file.
    if (pixelOffset < tableEnd || pixelOffset > file.size() ||
        static_cast<std::uint64_t>(height) > (file.size() - pixelOffset) / stride) {
        return std::nullopt;
    }

    PatternBitmap bitmap;
    bitmap.Width = static_cast<int>(width);
    bitmap.Height = static_cast<int>(height);
    bitmap.Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::int64_t y = 0; y < height; ++y) {
        // With three rows stored bottom-up, y = 0 reads stored row 2 and y = 2 reads stored row 0.
        const std::int64_t storedRow = bottomUp ? height - 1 - y : y;
        const std::uint64_t rowStart = pixelOffset + static_cast<std::uint64_t>(storedRow) * stride;
        for (std::int64_t x = 0; x < width; ++x) {
            TColor colour = 0;
            if (bitsPerPixel == 8) {
                const std::uint32_t index =
                    file[static_cast<std::size_t>(rowStart) + static_cast<std::size_t>(x)];
                // A table may have fewer than 256 entries, so a pixel can name one that was not
                // stored; the whole decode then fails.
                if (index >= tableSize) {
                    return std::nullopt;
                }
                colour = table[index];
            } else {
                colour = FromBgr(
                    file, static_cast<std::size_t>(rowStart + static_cast<std::uint64_t>(x) * 3));
            }
            bitmap.Set(static_cast<int>(x), static_cast<int>(y), colour);
        }
    }
    return bitmap;
}

void RecolorPattern(PatternBitmap& Bitmap, TColor OtherColor, TColor WhiteColor) {
    for (int x = 0; x < Bitmap.Width; ++x) {
        for (int y = 0; y < Bitmap.Height; ++y) {
            // Each pixel is tested and written once, so a replacement colour that is itself white
            // is not tested again.
            Bitmap.Set(x, y, Bitmap.At(x, y) == clWhite ? WhiteColor : OtherColor);
        }
    }
}

PatternBitmap LoadHatchPattern() {
    std::optional<PatternBitmap> pattern =
        DecodeBmp(std::span<const std::uint8_t>(kHatchBitmapBytes, kHatchBitmapBytes_size));
    if (!pattern) {
        return {};
    }
    // The pattern is kept at full colour, so the lines are exactly this grey.
    RecolorPattern(*pattern, RGB(220, 220, 220), RGB(255, 255, 255));
    return std::move(*pattern);
}

}  // namespace korvalen
