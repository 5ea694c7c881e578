#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// A JSON object written field by field, for the page's script. Texts are UTF-8 and pass
// through unchanged but for the characters JSON needs escaped.
namespace korvalen::web {

class JsonObject {
  public:
    void Text(std::string_view key, std::string_view value) {
        Key(key);
        Quoted(value);
    }
    void Texts(std::string_view key, const std::vector<std::string>& values) {
        Key(key);
        out_ += '[';
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) {
                out_ += ',';
            }
            Quoted(values[i]);
        }
        out_ += ']';
    }
    // Whole numbers exactly; fractions with the 17 digits that give the same double back.
    void Number(std::string_view key, double value) {
        Key(key);
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.17g", value);
        out_ += buffer;
    }
    void Flag(std::string_view key, bool value) {
        Key(key);
        out_ += value ? "true" : "false";
    }
    // JSON written elsewhere (an object's Finish(), a list of them), as it is.
    void Raw(std::string_view key, std::string_view json) {
        Key(key);
        out_ += json;
    }
    std::string Finish() { return out_ + '}'; }

  private:
    void Key(std::string_view key) {
        out_ += out_.size() > 1 ? "," : "";
        Quoted(key);
        out_ += ':';
    }
    void Quoted(std::string_view text) {
        out_ += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out_ += escaped;
            } else {
                out_ += c;
            }
        }
        out_ += '"';
    }

    std::string out_ = "{";
};

// Finished JSON values as one list: "[a,b,c]".
inline std::string JsonList(const std::vector<std::string>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        out += i > 0 ? "," : "";
        out += values[i];
    }
    return out + ']';
}

}  // namespace korvalen::web
