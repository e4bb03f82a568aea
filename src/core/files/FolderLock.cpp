#include "files/FolderLock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/FileChanges.h"

namespace fs = std::filesystem;

namespace {

bool IsLink(const fs::path& path) {
    struct stat status{};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

}  // namespace

bool IsOpenAt(int fd, const fs::path& path) {
    struct stat open{}, named{};
    return fd >= 0 && ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_ino == named.st_ino &&
           open.st_dev == named.st_dev;
}

bool LockRefused(int error) { return error == EBADF || error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS; }

int LockDescriptor(int fd, const fs::path& file, bool wait) {
    return ChangeFile(FileChange::Lock, file, [&] {
        int result;
        while ((result = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB))) != 0 && errno == EINTR) {
        }
        return result;
    });
}

int FolderLock::Lock(const fs::path& folder, Wait wait) {
    Release();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = LockDescriptor(fd, folder, wait == Wait::Yes);
    if (error == 0 && !IsOpenAt(fd, folder)) error = ENOENT;  // removed (or replaced) by the save that held it
    if (error != 0 && !LockRefused(error)) {
        ::close(fd);
        return error;
    }
    fd_ = fd;
    held_ = error == 0;
    return 0;
}

int FolderLock::LockMaking(const fs::path& folder) {
    int error = ENOENT;
    for (int tries = 0; tries < kMakingTries && error == ENOENT; ++tries) {
        const int made = ChangeFile(FileChange::MakeFolder, folder, [&] { return ::mkdir(folder.c_str(), 0777); });
        if (made != 0 && made != EEXIST) return made;
        error = Lock(folder, Wait::Yes);
        if (error == ENOENT && IsLink(folder)) return ENOENT;  // a link to nothing: there is no folder to make
        // Else ENOENT: removed in between as an empty folder, made again.
    }
    return error;
}

bool FolderLock::Covers(const fs::path& folder) const { return IsOpenAt(fd_, folder); }

void FolderLock::Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    held_ = false;
}
