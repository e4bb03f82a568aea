#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

struct zip;
struct zip_file;

// One entry of a zip archive, read straight into memory. The entry is found by
// its exact name at the archive's top level; nothing is extracted to disk and
// no name from inside the archive is ever used as a path.
class ZipEntry {
public:
    // Throws std::runtime_error when the archive cannot be opened or lacks the entry.
    ZipEntry(const std::filesystem::path& archive, const std::string& entryName);
    ~ZipEntry();
    ZipEntry(const ZipEntry&) = delete;
    ZipEntry& operator=(const ZipEntry&) = delete;

    // Uncompressed size recorded in the archive; the data may hold another.
    std::uint64_t Size() const { return size_; }

    // Inflates the entry into `out`, which has room for `room` bytes, and
    // returns how many bytes it holds; its checksum is verified. An entry that
    // holds more is inflated no further than one byte beyond the room and gives
    // room + 1, unverified. Throws std::runtime_error when the data is damaged.
    std::uint64_t Read(void* out, std::uint64_t room);

private:
    [[noreturn]] void Fail(const std::string& what) const;

    std::string archive_;  // its full path, as the messages name it
    std::string entry_;
    zip* zip_ = nullptr;
    zip_file* file_ = nullptr;
    std::uint64_t size_ = 0;
};
