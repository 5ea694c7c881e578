#include "files/RunDeflate.h"

#include <zlib.h>

#include <array>

namespace korvalen {

std::optional<std::string> ZlibRunDeflate(std::string_view data, int windowBits) {
    constexpr int kFastest = 1;
    constexpr int kMemoryLevel = 8;
    z_stream stream{};
    if (deflateInit2(&stream, kFastest, Z_DEFLATED, windowBits, kMemoryLevel, Z_RLE) != Z_OK) {
        return std::nullopt;
    }
    // zlib reads but never writes its input.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    std::string out;
    std::array<char, 16384> buffer{};
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = static_cast<uInt>(buffer.size());
        status = deflate(&stream, Z_FINISH);
        if (status != Z_OK && status != Z_STREAM_END) {
            deflateEnd(&stream);
            return std::nullopt;
        }
        out.append(buffer.data(), buffer.size() - stream.avail_out);
    }
    deflateEnd(&stream);
    return out;
}

}  // namespace korvalen
