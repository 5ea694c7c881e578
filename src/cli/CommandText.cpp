/*
 * Splits a line into words, and makes text from outside fit to be shown in a message.
 * CharacterLength decides for OneLine and Shortened what a character is: OneLine escapes each byte
 * it refuses, Shortened counts such a byte as one character. Shortened escapes nothing, so a
 * message that holds its result still has to go through OneLine.
 */
#include "cli/CommandText.h"

#include <algorithm>
#include <optional>

namespace korvalen {

namespace {

// With '\r' among the blanks, a line that ends in CR LF leaves no '\r' on its last word.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The length of the valid UTF-8 character that starts at `at`, or 0 for a byte that starts
// none: a stray continuation byte, a sequence cut short, an overlong form, a surrogate or a
// value beyond U+10FFFF.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;  // the bounds of the second byte, which rule out the bad forms
    unsigned char high = 0xbf;
    // 0xc0 and 0xc1 are left out because they could only begin overlong forms of ASCII characters.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        // After 0xe0 a second byte below 0xa0 would be an overlong form; after 0xed one above 0x9f
        // would be a surrogate.
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        // After 0xf0 the second byte starts at 0x90, or three bytes would do; after 0xf4 it ends
        // at 0x8f, which is U+10FFFF at most.
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    // The length is tested first, which keeps byte(at + 1) inside the text.
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high) {
        return 0;
    }
    for (std::size_t i = at + 2; i < at + length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xbf) {
            return 0;
        }
    }
    return length;
}

void AppendHex(std::string& shown, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    shown += "\\x";
    shown += kHex[byte >> 4];
    shown += kHex[byte & 0xf];
}

}  // namespace

std::variant<std::vector<std::string>, std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    // An optional, because a word that has begun may still be empty: '' gives an empty word, while
    // blanks give none.
    std::optional<std::string> word;  // the word being read, if one has begun
    std::size_t i = 0;
    const auto current = [&word]() -> std::string& {
        if (!word) {
            word.emplace();
        }
        return *word;
    };
    const auto endWord = [&] {
        if (word) {
            words.push_back(std::move(*word));
            word.reset();
        }
    };
    while (i < line.size()) {
        const char c = line[i];
        if (IsBlank(c)) {
            endWord();
            ++i;
        } else if (c == '#' && !word) {
            // Inside a word # is an ordinary character: a#b is one word.
            break;
        } else if (c == '\'') {
            const std::size_t close = line.find('\'', i + 1);
            if (close == std::string_view::npos) {
                return std::string("a ' quote is not closed");
            }
            current() += line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else if (c == '"') {
            // Called before the loop so that "" begins a word although no character is added.
            std::string& part = current();
            ++i;
            while (i < line.size() && line[i] != '"') {
                // Before any other character the backslash stays: "a\b" keeps its three
                // characters, "a\"b" becomes a"b.
                if (line[i] == '\\' && i + 1 < line.size() &&
                    (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    ++i;
                }
                part += line[i++];
            }
            if (i >= line.size()) {
                return std::string("a \" quote is not closed");
            }
            ++i;
        } else {
            // A backslash that ends the line has nothing to protect and stands for itself.
            if (c == '\\' && i + 1 < line.size()) {
                ++i;
            }
            current() += line[i++];
        }
    }
    endWord();
    return words;
}

std::string OneLine(std::string_view message) {
    std::string shown;
    shown.reserve(message.size());
    for (std::size_t i = 0; i < message.size();) {
        const char c = message[i];
        const auto byte = static_cast<unsigned char>(c);
        const std::size_t length = CharacterLength(message, i);
        if (length == 0) {
            AppendHex(shown, byte);
            // Only the refused byte is passed over, so good text right after it is kept: 0xe2
            // followed by A shows as \xe2A.
            ++i;
            continue;
        }
        if (length > 1) {
            shown += message.substr(i, length);
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            AppendHex(shown, byte);
        } else {
            shown += c;
        }
        i += length;
    }
    return shown;
}

std::string Shortened(std::string_view argument) {
    constexpr std::size_t kShownCharacters = 60;
    std::size_t end = 0;
    for (std::size_t characters = 0; end < argument.size(); ++characters) {
        // Tested only while text is left, so exactly 60 characters come back whole and a 61st
        // causes the cut.
        if (characters == kShownCharacters) {
            return std::string(argument.substr(0, end)) + "\xe2\x80\xa6";  // "…"
        }
        // A byte that starts no character counts as 1; with 0 the loop would not move on.
        end += std::max<std::size_t>(CharacterLength(argument, end), 1);
    }
    return std::string(argument);
}

}  // namespace korvalen
