#include "files/NewFile.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "files/FileChanges.h"

namespace fs = std::filesystem;

int WriteAllOf(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0)
            return EIO;  // a device that takes nothing more: never taken for a whole write
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

int WriteNewFile(const fs::path& file, const fs::path& target, std::string_view bytes, bool startToDisk,
                 std::optional<FileEntry>& made) {
    made.reset();
    if (const int injected = BeforeFileChange(FileChange::Write, target)) return injected;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    int error = WriteAllOf(fd, bytes);
    // Under way to the disk while the save writes its other files (a file
    // system that cannot start it early writes it at the sync).
    if (error == 0 && startToDisk) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    // A network file system may tell only here that the write-back failed.
    if (::close(fd) != 0 && error == 0) error = errno;
    // Its size and time as written (after the write-back, which may set the
    // time): what the save compares before removing it.
    made = EntryAt(file);
    if (!made && error == 0) error = errno;
    return error;
}
