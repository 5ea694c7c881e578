#pragma once

#include <span>
#include <string_view>

// The words of one language: the texts of its translation catalogue
// (translations/korvalen_<code>.ts), compiled into the program as data by the build, and
// looked up by the context, the English text and the comment that the sources give them.
namespace korvalen::words {

// One translated text, UTF-8.
struct Message {
    std::string_view Context;
    std::string_view Source;
    std::string_view Comment;
    std::string_view Translation;
};

class Catalogue {
  public:
    // `messages` in the order of context, source and comment, compared byte by byte, as the
    // build writes them.
    constexpr Catalogue(std::string_view code, std::string_view name, char decimalSeparator,
                        std::span<const Message> messages)
        : code_(code), name_(name), decimalSeparator_(decimalSeparator), messages_(messages) {}

    // The language's code, as the catalogue's file names it: "en", "de".
    std::string_view Code() const { return code_; }
    // The language's name in the language itself: "English", "Deutsch".
    std::string_view Name() const { return name_; }
    // The decimal separator of the language's own region: "." for English, "," for German.
    char DecimalSeparator() const { return decimalSeparator_; }
    std::span<const Message> Messages() const { return messages_; }

    // The translation of `source`, or nullptr where the catalogue has none. A text asked for
    // with a comment that the catalogue holds only without one takes that translation, as
    // the toolkit's translator does.
    const std::string_view* Find(std::string_view context, std::string_view source,
                                 std::string_view comment = {}) const;
    // The translation, or `source` itself where there is none.
    std::string_view Translate(std::string_view context, std::string_view source,
                               std::string_view comment = {}) const;

  private:
    std::string_view code_;
    std::string_view name_;
    char decimalSeparator_;
    std::span<const Message> messages_;
};

// English, the language the sources are written in: it translates nothing.
const Catalogue& EnglishCatalogue();

// The languages the program speaks: English first, then those that translations/languages
// lists, in its order.
std::span<const Catalogue* const> Catalogues();

// The language of `code` ("de"), or nullptr where the program does not speak it.
const Catalogue* FindCatalogue(std::string_view code);

// The translated languages, as the build generates them from the catalogues listed.
std::span<const Catalogue* const> TranslatedCatalogues();

}  // namespace korvalen::words
