#include "cli/CommandText.h"

#include <optional>

namespace korvalen {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::variant<std::vector<std::string>, std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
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
            break;
        } else if (c == '\'') {
            const std::size_t close = line.find('\'', i + 1);
            if (close == std::string_view::npos) {
                return std::string("a ' quote is not closed");
            }
            current() += line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else if (c == '"') {
            std::string& part = current();
            ++i;
            while (i < line.size() && line[i] != '"') {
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
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(message.size());
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\n':
                shown += "\\n";
                break;
            case '\r':
                shown += "\\r";
                break;
            case '\t':
                shown += "\\t";
                break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    shown += "\\x";
                    shown += kHex[byte >> 4];
                    shown += kHex[byte & 0xf];
                } else {
                    shown += c;
                }
        }
    }
    return shown;
}

}  // namespace korvalen
