#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvalen {

// Splits one line of a batch into words as a shell would for simple quoting, without ever
// running one: blanks separate words; '...' keeps everything inside as it is; "..." keeps
// everything but lets \" and \\ stand for " and \; outside quotes a backslash keeps the next
// character as it is; an unquoted # at the start of a word begins a comment. Quotes may join
// a word's parts ("a b"c is the one word "a bc"), and "" is an empty word. Returns the words,
// or the problem (a quote left open).
std::variant<std::vector<std::string>, std::string> SplitWords(std::string_view line);

// The message with its control characters shown escaped ("\n", "\t", "\x1b", ...), and every
// byte that is not part of valid UTF-8 text as "\xNN", so that it stays one line of readable
// text on the terminal whatever values it echoes.
std::string OneLine(std::string_view message);

// An argument as a message echoes it: its first 60 characters and "…" when it is longer, so
// that a refusal stays one short line however long the argument. Bytes are cut only between
// whole characters; OneLine escapes the rest.
std::string Shortened(std::string_view argument);

}  // namespace korvalen
