#pragma once

#include <filesystem>
#include <optional>

#include <sys/stat.h>

// An entry of a folder as the disk shows it, never through a symbolic link:
// its kind and what tells it from another entry put at its name later.
struct FileEntry {
    enum class Kind { File, Folder, Link, Other };

    Kind Type = Kind::Other;
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;  // of a file
    timespec Modified{};  // of a file

    static FileEntry Of(const struct stat& status);
    // The same entry: the same kind, device and inode, and for a file the same
    // size and modification time (an inode number may be given again to a new file).
    bool SameAs(const FileEntry& other) const;
};

// The entry at `path` itself (a link as a link), or nothing when there is none or it cannot be seen.
std::optional<FileEntry> EntryAt(const std::filesystem::path& path);
// The entry `name` (a path relative to the open folder `folder`) itself.
std::optional<FileEntry> EntryAt(int folder, const char* name);
// The entry that the open file `fd` is.
std::optional<FileEntry> EntryOf(int fd);
