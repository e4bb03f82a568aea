#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "files/FileEntry.h"

// Writes all of `bytes` to the open file `fd`: 0, or the system's error number.
int WriteAllOf(int fd, std::string_view bytes);

// Writes `bytes` to the new file `file`, with the mode a new file gets, and
// with `startToDisk` starts writing them to the disk: 0, or the system's error
// number. `made` is the file once it is made, also when writing it then
// failed: the caller removes it. `target` is the file it stands for, the one
// the hook is told of.
int WriteNewFile(const std::filesystem::path& file, const std::filesystem::path& target, std::string_view bytes,
                 bool startToDisk, std::optional<FileEntry>& made);
