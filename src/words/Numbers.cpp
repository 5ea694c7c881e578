#include "words/Numbers.h"

#include "geometry/NumberText.h"
#include "teaching/AnswerCheck.h"

namespace korvalen::words {

namespace {

std::string WithSeparator(std::string text, char separator) {
    for (char& c : text) {
        if (c == '.') {
            c = separator;
        }
    }
    return text;
}

std::string WithMinusSign(std::string text) {
    if (!text.empty() && text.front() == '-') {
        text.replace(0, 1, "\u2212");
    }
    return text;
}

}  // namespace

std::string TwoDecimals(const TextLanguage& language, double value) {
    return WithSeparator(FormatTwoDecimals(value), language.DecimalSeparator);
}

std::string NumberText(const TextLanguage& language, double value) {
    return WithMinusSign(TwoDecimals(language, value));
}

std::string VerdictNumber(const TextLanguage& language, double value, int decimals) {
    return WithMinusSign(
        WithSeparator(teaching::VerdictNumberText(value, decimals), language.DecimalSeparator));
}

std::string Degrees(std::int64_t value) {
    return std::to_string(value) + "\u00B0";
}

}  // namespace korvalen::words
