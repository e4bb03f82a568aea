#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

// A private scratch folder for one fuzzing process (in /dev/shm where there is
// one), made the working directory, so that readers which take a path or look
// for their files below the working directory read the fuzzer's bytes.
const std::filesystem::path& FuzzFolder();

// Replaces `file` (relative to the scratch folder) by the bytes and gives it a
// modification time never used before, so a reader's cache keyed by size and
// time always sees a new file.
void PutFuzzFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size);
