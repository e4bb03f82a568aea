#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The whole content of a file; nothing when it cannot be opened or read (a folder, no permission).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// As ReadWholeFile, but at most the first `maxBytes` bytes: a larger file is never read whole.
std::optional<std::string> ReadFileStart(const std::filesystem::path& file, std::size_t maxBytes);

// Replaces the file by `bytes`: they go to a temporary file beside it, which then
// takes the file's name, so a failed write never leaves the file half-written.
// Throws std::runtime_error when the file cannot be written.
void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);
