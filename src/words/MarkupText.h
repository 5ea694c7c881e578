#pragma once

#include <string>
#include <string_view>

// Texts put into XML and HTML documents.
namespace korvalen::words {

// `text` (UTF-8) as the character data or an attribute value of XML or HTML: "&", "<", ">",
// '"' and "'" as references, so that it reads back as it was wherever it stands. The control
// characters that XML cannot hold at all (those below U+0020 but tab, line feed and carriage
// return) are left out.
std::string EscapedMarkup(std::string_view text);

// The bytes as base64 (RFC 4648, with "=" padding, in one line).
std::string Base64(std::string_view bytes);

}  // namespace korvalen::words
