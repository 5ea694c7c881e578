#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvalen {

// The zlib stream of `data` by zlib itself, at its fastest level with its run-length strategy
// (the deflate of render/IndexedPng.h, as the desktop's PNG writer runs it).
std::optional<std::string> ZlibRunDeflate(std::string_view data, int windowBits);

}  // namespace korvalen
