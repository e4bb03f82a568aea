#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The whole content of a file, or its first `maxBytes` bytes when it is longer;
// nothing when it cannot be opened or read (a folder, no permission).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file,
                                         std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// The whole content of a file; throws FileError, with the system's reason, when
// it cannot be opened or read.
std::string ReadWholeFileOrThrow(const std::filesystem::path& file);
// The same into `bytes`, whose room is used again (for many files in a row).
void ReadWholeFileInto(const std::filesystem::path& file, std::string& bytes);

// Replaces the file by `bytes`: they go to a temporary file beside it, which
// takes the file's name once they are on the disk, so a failed write or a
// power cut never leaves the file half-written.
// Throws FileError, with the system's reason, when the file cannot be written.
void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

// Replaces the file by `bytes` as WriteWholeFile does, without waiting for the
// disk: for scratch files that the next start removes anyway.
void WriteScratchFile(const std::filesystem::path& file, std::string_view bytes);
