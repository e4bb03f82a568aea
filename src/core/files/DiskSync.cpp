/*
 * Flushes a newly written file's data, or a folder's entries, to the disk through the FileChanges
 * hook, opening a descriptor only for the sync.
 */
#include "files/DiskSync.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "files/FileChanges.h"

namespace fs = std::filesystem;

namespace {

// Opens `path` with `flags` and waits for `sync` of it, the hook told of `target`.
int SyncOpened(const fs::path& path, const fs::path& target, int flags, int (*sync)(int)) {
    return ChangeFile(FileChange::Sync, target, [&] {
        const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
        if (fd < 0) return -1;
        const int synced = sync(fd);
        // close can overwrite the errno that the sync set, so it is saved first and put back after
        // close.
        const int why = errno;
        ::close(fd);
        errno = why;
        return synced;
    });
}

}  // namespace

int SyncNewFile(const fs::path& file, const fs::path& target) {
    return SyncOpened(file, target, O_RDONLY, ::fdatasync);
}

int SyncFolder(const fs::path& folder) {
    const int error = SyncOpened(folder, folder, O_RDONLY | O_DIRECTORY, ::fsync);
    return error == EINVAL ? 0 : error;
}
