#pragma once

#include <QString>
#include <memory>
#include <variant>

#include "files/SafeFileWriter.h"

namespace korvalen {

// An output that writes a new file beside `path` and moves it over `path` when finished;
// abandoning it removes the new file. Never writes `path` itself. Gives the system's reason
// when the new file cannot be created.
std::variant<std::unique_ptr<FileOutput>, QString> OpenReplacingOutput(const QString& path);

// An output that writes `path` as it is, for character devices and pipes: every write and
// the close are checked, and a pipe whose reader has gone fails with "Broken pipe" instead of
// ending the program.
std::variant<std::unique_ptr<FileOutput>, QString> OpenDirectOutput(const QString& path);

}  // namespace korvalen
