/*
 * Turns stat results, taken without following links, into FileEntry values and compares them, so a
 * save can tell whether the entry it made still stands at a name.
 */
#include "files/FileEntry.h"

#include <fcntl.h>

FileEntry FileEntry::Of(const struct stat& status) {
    const Kind kind = S_ISREG(status.st_mode)   ? Kind::File
                      : S_ISDIR(status.st_mode) ? Kind::Folder
                      : S_ISLNK(status.st_mode) ? Kind::Link
                                                : Kind::Other;
    // Size and time stay zero for anything but a regular file, so SameAs compares folders and
    // links by kind, device and inode alone.
    FileEntry entry{kind, status.st_dev, status.st_ino, 0, {}};
    if (kind == Kind::File) entry.Size = status.st_size, entry.Modified = status.st_mtim;
    return entry;
}

bool FileEntry::SameAs(const FileEntry& other) const {
    return Type == other.Type && Device == other.Device && Inode == other.Inode && Size == other.Size &&
           Modified.tv_sec == other.Modified.tv_sec && Modified.tv_nsec == other.Modified.tv_nsec;
}

std::optional<FileEntry> EntryAt(const std::filesystem::path& path) {
    struct stat status{};
    // A failing lstat (no entry, no search permission on the path) gives nothing, and errno is
    // left as lstat set it for the caller to read.
    if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
    return FileEntry::Of(status);
}

std::optional<FileEntry> EntryAt(int folder, const char* name) {
    struct stat status{};
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    return FileEntry::Of(status);
}

std::optional<FileEntry> EntryOf(int fd) {
    struct stat status{};
    if (::fstat(fd, &status) != 0) return std::nullopt;
    return FileEntry::Of(status);
}
