#pragma once

#include <QString>
#include <optional>

namespace korvalen {

// Why a file cannot be made at `path` before anything is tried: its name is empty. Nothing
// when the name can be tried.
std::optional<QString> NameRefused(const QString& path);

// Why the new file for `path` could not be made, where the system's own reason would mislead
// (it says "No such file or directory" or "Permission denied" even to the superuser): the
// folder lies in one of the system's own file systems, such as /proc or /sys, which hold no
// files that a program can make or replace. Nothing otherwise.
std::optional<QString> SystemFolderRefused(const QString& path);

// Why an existing file cannot be replaced, in the system's words: the file itself may not be
// written (a read-only file system says so here), or its folder does not let this process
// create the new file beside it. Nothing when the file does not exist or both are allowed.
std::optional<QString> ExistingFileRefused(const QString& path);

}  // namespace korvalen
