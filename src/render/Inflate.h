#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace korvalen {

// Unpacks a raw deflate stream (stored, fixed and dynamic Huffman blocks, no zlib or gzip
// wrapper) that must unpack to exactly `size` bytes. Nothing when the stream is malformed,
// ends early, or unpacks to more or fewer bytes.
std::optional<std::vector<std::uint8_t>> Inflate(std::span<const std::uint8_t> deflated,
                                                 std::size_t size);

}  // namespace korvalen
