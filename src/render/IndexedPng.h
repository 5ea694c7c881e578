#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace korvalen {

// The zlib stream of `data`, deflated at zlib's fastest level with its run-length strategy
// (level 1, Z_RLE, memory level 8) in a window of 2^windowBits bytes; nothing when it fails.
// The desktop passes zlib itself (files/RunDeflate.h), the page a port of it that writes the
// same bytes.
using RunDeflate = std::function<std::optional<std::string>(std::string_view data, int windowBits)>;

// A drawing of at most 256 colours as a complete PNG file, plain C++, so that the page and
// the desktop write the same bytes: `pixels` (width × height of them, row after row,
// each 0xffRRGGBB; the top byte is not read) become a palette of exactly their colours in the
// order they first turn up row by row, at 4 bits a pixel for at most 16 colours and 8 for
// more; the rows go unfiltered through `deflate`, in IDAT chunks of 8192 bytes (a small
// image's window and header narrowed as the desktop's writer narrows them). The file is chunk for
// chunk the one the desktop's PNG writer (files/PngFile.h) makes of the same drawing. Nothing for a
// drawing of more than 256 colours or of no pixels.
std::optional<std::string> IndexedPng(const std::uint32_t* pixels, int width, int height,
                                      const RunDeflate& deflate);

}  // namespace korvalen
