#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace korvalen::testing_support {

// Text for test names and messages: control characters and bytes beyond ASCII as \xNN.
inline std::string VisibleText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte >= 127) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(byte));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace korvalen::testing_support
