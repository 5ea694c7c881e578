/*
 * Collects the two tables piece by piece and answers lookups by number. A font name gathers in a
 * buffer until `CommitEntry` stores it under the number its entry gave, while a colour's number is
 * simply its position, so each `;` must append an entry even when no component was set.
 */
#include "richtext/RtfTables.h"

#include "richtext/RtfCharacters.h"

#include <algorithm>
#include <cstddef>

namespace korvalen::rtf {

void FontTable::Begin() {
    // Families already stored stay, so a second font table adds to the first and replaces equal
    // numbers.
    number_ = 0;
    name_.clear();
}

void FontTable::StartEntry(int number) {
    CommitEntry();
    number_ = number;
}

void FontTable::AddCharacter(char32_t ch) {
    if (ch == U';') {
        CommitEntry();
    } else if (IsShownCharacter(ch) &&
               static_cast<std::size_t>(name_.size()) < kMaxFontNameLength) {
        AppendCharacter(name_, ch);
    }
}

void FontTable::CommitEntry() {
    const QString name = name_.trimmed();
    name_.clear();
    if (name.isEmpty()) {
        return;
    }
    // A full table still lets a known number take a new name, since that adds no entry.
    if (families_.contains(number_) ||
        static_cast<std::size_t>(families_.size()) < kMaxFontTableEntries) {
        families_.insert(number_, name);
    }
}

const QString* FontTable::Family(int number) const {
    const auto found = families_.constFind(number < 0 ? defaultFont_ : number);
    if (found != families_.constEnd()) {
        return &found.value();
    }
    const auto fallback = families_.constFind(defaultFont_);
    return fallback != families_.constEnd() ? &fallback.value() : nullptr;
}

void ColorTable::AddCharacter(char32_t ch) {
    if (ch != U';') {
        return;
    }
    // For `;\red255;` entry 0 is the automatic colour and entry 1 is (255, 0, 0).
    if (colors_.size() < kMaxColorTableEntries) {
        if (hasComponent_) {
            colors_.emplace_back(QColor(red_, green_, blue_));
        } else {
            colors_.emplace_back(std::nullopt);
        }
    }
    ResetComponents();
}

std::optional<QColor> ColorTable::Color(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= colors_.size()) {
        return std::nullopt;
    }
    return colors_[static_cast<std::size_t>(index)];
}

void ColorTable::ResetComponents() {
    red_ = green_ = blue_ = 0;
    hasComponent_ = false;
}

void ColorTable::SetComponent(int& component, int value) {
    component = std::clamp(value, 0, kMaxColorComponent);
    hasComponent_ = true;
}

}  // namespace korvalen::rtf
