#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// The place markers of a text filled in: "%1" to "%99" stand for the values. The values go
// to the lowest-numbered markers the text holds, in order: the first value replaces every
// marker of the lowest number, the second every marker of the next, and so on; markers
// beyond the values stay as they are. (The toolkit's arg() fills its texts the same way, so
// a translator writes the markers as for any other text of the program.)
namespace korvalen::words {

std::string Fill(std::string_view format, std::initializer_list<std::string_view> values);
std::string Fill(std::string_view format, std::string_view value);
std::string Fill(std::string_view format, std::int64_t value);

// `text` with spaces in front up to `width` characters (code points).
std::string RightAligned(std::string_view text, std::size_t width);

// `text` without the white space at either end (every space of Unicode, as the toolkit's
// trimmed() takes it).
std::string_view Trimmed(std::string_view text);

}  // namespace korvalen::words
