#include "words/Catalogue.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace korvalen::words {

namespace {

auto Key(const Message& m) {
    return std::tie(m.Context, m.Source, m.Comment);
}

const Message* Lookup(std::span<const Message> messages, std::string_view context,
                      std::string_view source, std::string_view comment) {
    const Message wanted{context, source, comment, {}};
    const auto at =
        std::lower_bound(messages.begin(), messages.end(), wanted,
                         [](const Message& a, const Message& b) { return Key(a) < Key(b); });
    if (at == messages.end() || Key(*at) != Key(wanted)) {
        return nullptr;
    }
    return &*at;
}

}  // namespace

const std::string_view* Catalogue::Find(std::string_view context, std::string_view source,
                                        std::string_view comment) const {
    const Message* found = Lookup(messages_, context, source, comment);
    if (found == nullptr && !comment.empty()) {
        found = Lookup(messages_, context, source, {});
    }
    return found != nullptr ? &found->Translation : nullptr;
}

std::string_view Catalogue::Translate(std::string_view context, std::string_view source,
                                      std::string_view comment) const {
    const std::string_view* found = Find(context, source, comment);
    return found != nullptr ? *found : source;
}

const Catalogue& EnglishCatalogue() {
    static constexpr Catalogue english{"en", "English", '.', {}};
    return english;
}

std::span<const Catalogue* const> Catalogues() {
    static const std::vector<const Catalogue*> all = [] {
        std::vector<const Catalogue*> list{&EnglishCatalogue()};
        for (const Catalogue* translated : TranslatedCatalogues()) {
            list.push_back(translated);
        }
        return list;
    }();
    return all;
}

const Catalogue* FindCatalogue(std::string_view code) {
    for (const Catalogue* catalogue : Catalogues()) {
        if (catalogue->Code() == code) {
            return catalogue;
        }
    }
    return nullptr;
}

}  // namespace korvalen::words
