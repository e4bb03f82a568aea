/*
 * Syncs a folder's entries through ChangeFile so the hook can fail the sync; the folder is opened
 * only for the fsync and then closed.
 */
#include "files/FolderSync.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "files/FileChanges.h"

int SyncFolder(const std::filesystem::path& folder) {
    const int error = ChangeFile(FileChange::Sync, folder, [&] {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return -1;
        const int synced = ::fsync(fd);
        // errno is saved around close so that ChangeFile reads the fsync's error, not one from
        // close.
        const int why = errno;
        ::close(fd);
        errno = why;
        return synced;
    });
    return error == EINVAL ? 0 : error;
}
