#pragma once

#include <filesystem>
#include <string_view>

// Writes all of `bytes` to the open file `fd`: 0, or the system's error number.
int WriteAllOf(int fd, std::string_view bytes);

// Writes `bytes` to the new file `file`, with the mode a new file gets, and
// with `startToDisk` starts writing them to the disk: 0, or the system's error
// number (then no file is left). `target` is the file it stands for, the one
// the hook is told of.
int WriteNewFile(const std::filesystem::path& file, const std::filesystem::path& target, std::string_view bytes,
                 bool startToDisk = true);
