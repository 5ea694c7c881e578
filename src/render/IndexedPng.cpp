#include "render/IndexedPng.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace korvalen {

namespace {

constexpr std::size_t kChunkData = 8192;  // the most a chunk of image data holds
constexpr int kMostWindowBits = 15;
constexpr std::size_t kSmallImage = 16384;
// zlib needs this much room in its window beyond the data to see all of it.
constexpr std::size_t kWindowSlack = 262;

// The CRC-32 of PNG's chunks (the polynomial 0xEDB88320, reflected), by a table of bytes.
std::uint32_t Crc32(const unsigned char* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            }
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFFU;
    for (std::size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xFFU] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFU;
}

void AppendUint32(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value >> 24);
    out += static_cast<char>(value >> 16 & 0xff);
    out += static_cast<char>(value >> 8 & 0xff);
    out += static_cast<char>(value & 0xff);
}

// A chunk: its length, type, data and the CRC of type and data.
void AppendChunk(std::string& out, const char (&type)[5], const unsigned char* data,
                 std::size_t size) {
    AppendUint32(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.append(type, 4);
    out.append(reinterpret_cast<const char*>(data), size);
    AppendUint32(out, Crc32(reinterpret_cast<const unsigned char*>(out.data() + start), size + 4));
}

// The palette entries of the pixels, in the order the colours first turn up; false for a
// 257th colour.
bool IndexPixels(const std::uint32_t* pixels, std::size_t count,
                 std::vector<std::uint32_t>& colours, std::vector<std::uint8_t>& indices) {
    indices.resize(count);
    std::uint32_t last = 0;
    std::uint8_t lastIndex = 0;
    bool any = false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t colour = pixels[i] | 0xff000000U;
        if (!any || colour != last) {
            std::size_t found = 0;
            while (found < colours.size() && colours[found] != colour) {
                ++found;
            }
            if (found == colours.size()) {
                if (colours.size() == 256) {
                    return false;
                }
                colours.push_back(colour);
            }
            last = colour;
            lastIndex = static_cast<std::uint8_t>(found);
            any = true;
        }
        indices[i] = lastIndex;
    }
    return true;
}

// A small image's zlib window and header made no larger than it needs, as the desktop's PNG
// writer does: the window for deflate, then the window size the stream's header names.
int WindowBits(std::size_t imageBytes) {
    int bits = kMostWindowBits;
    if (imageBytes <= kSmallImage) {
        unsigned int half = 1U << (bits - 1);
        while (imageBytes + kWindowSlack <= half) {
            half >>= 1;
            --bits;
        }
    }
    return bits == 8 ? 9 : bits;  // zlib takes no 256-byte window for deflate
}

void NarrowHeader(unsigned char* data, std::size_t imageBytes) {
    if (imageBytes > kSmallImage) {
        return;
    }
    unsigned int cmf = data[0];
    if ((cmf & 0x0f) != 8 || (cmf & 0xf0) > 0x70) {
        return;
    }
    unsigned int info = cmf >> 4;
    unsigned int half = 1U << (info + 7);
    if (imageBytes > half) {
        return;
    }
    do {
        half >>= 1;
        --info;
    } while (info > 0 && imageBytes <= half);
    cmf = (cmf & 0x0f) | (info << 4);
    data[0] = static_cast<unsigned char>(cmf);
    unsigned int flags = data[1] & 0xe0U;
    flags += 0x1f - ((cmf << 8) + flags) % 0x1f;
    data[1] = static_cast<unsigned char>(flags);
}

}  // namespace

std::optional<std::string> IndexedPng(const std::uint32_t* pixels, int width, int height,
                                      const RunDeflate& deflate) {
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    std::vector<std::uint32_t> colours;
    std::vector<std::uint8_t> indices;
    if (!IndexPixels(pixels, w * h, colours, indices)) {
        return std::nullopt;
    }
    const int depth = colours.size() <= 16 ? 4 : 8;
    const std::size_t rowBytes = depth == 8 ? w : (w + 1) / 2;

    // The rows, each after its filter byte (none), at `depth` bits a pixel, the left pixel of
    // a pair in the high half of its byte.
    std::vector<unsigned char> rows(h * (rowBytes + 1), 0);
    for (std::size_t y = 0; y < h; ++y) {
        unsigned char* row = rows.data() + y * (rowBytes + 1) + 1;
        const std::uint8_t* line = indices.data() + y * w;
        if (depth == 8) {
            std::memcpy(row, line, w);
            continue;
        }
        for (std::size_t x = 0; x < w; ++x) {
            row[x / 2] =
                static_cast<unsigned char>(row[x / 2] | (x % 2 == 0 ? line[x] << 4 : line[x]));
        }
    }

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::array<unsigned char, 13> header{};
    header[0] = static_cast<unsigned char>(w >> 24);
    header[1] = static_cast<unsigned char>(w >> 16 & 0xff);
    header[2] = static_cast<unsigned char>(w >> 8 & 0xff);
    header[3] = static_cast<unsigned char>(w & 0xff);
    header[4] = static_cast<unsigned char>(h >> 24);
    header[5] = static_cast<unsigned char>(h >> 16 & 0xff);
    header[6] = static_cast<unsigned char>(h >> 8 & 0xff);
    header[7] = static_cast<unsigned char>(h & 0xff);
    header[8] = static_cast<unsigned char>(depth);
    header[9] = 3;  // indexed colour; compression, filtering and interlace 0
    AppendChunk(png, "IHDR", header.data(), header.size());
    std::vector<unsigned char> palette;
    for (const std::uint32_t colour : colours) {
        palette.push_back(static_cast<unsigned char>(colour >> 16 & 0xff));
        palette.push_back(static_cast<unsigned char>(colour >> 8 & 0xff));
        palette.push_back(static_cast<unsigned char>(colour & 0xff));
    }
    AppendChunk(png, "PLTE", palette.data(), palette.size());

    const std::optional<std::string> stream =
        deflate(std::string_view(reinterpret_cast<const char*>(rows.data()), rows.size()),
                WindowBits(rows.size()));
    if (!stream || stream->size() < 2) {
        return std::nullopt;
    }
    std::string data = *stream;
    NarrowHeader(reinterpret_cast<unsigned char*>(data.data()), rows.size());
    for (std::size_t at = 0; at < data.size(); at += kChunkData) {
        AppendChunk(png, "IDAT", reinterpret_cast<const unsigned char*>(data.data()) + at,
                    std::min(kChunkData, data.size() - at));
    }
    AppendChunk(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace korvalen
