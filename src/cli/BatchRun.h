#pragma once

#include <QByteArray>
#include <string>
#include <variant>

namespace korvalen {

// The whole text of a batch: the named file, or standard input for "-". Gives the text or
// one line naming the problem.
std::variant<QByteArray, std::string> ReadBatch(const std::string& file);

// Draws one figure for every line of the batch that holds options, each from the start-up
// state exactly as a separate run would; blank lines and comments are skipped. A line that
// fails is reported on standard error as "line N: <reason>", writes nothing and the batch
// goes on. Lines with --json print their state on standard output, one object per line with
// its line number in "line". Needs the running QGuiApplication. Returns the exit status: 2 when
// any line failed, otherwise 0.
int RunBatch(const QByteArray& text);

}  // namespace korvalen
