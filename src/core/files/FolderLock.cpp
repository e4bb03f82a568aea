#include "files/FolderLock.h"

#include <cerrno>
#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/FileChanges.h"

namespace fs = std::filesystem;

namespace {

volatile std::sig_atomic_t stopped = 0;

// One try of the lock, EINTR tried again.
int TryLock(int fd) {
    int result;
    while ((result = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    return result == 0 ? 0 : errno;
}

// Whether the open file `fd` is the one at `path` (not removed or replaced since it was opened).
bool IsOpenAt(int fd, const fs::path& path) {
    struct stat open{}, named{};
    return fd >= 0 && ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_ino == named.st_ino &&
           open.st_dev == named.st_dev;
}

}  // namespace

bool LockRefused(int error) { return error == EBADF || error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS; }

void StopLockWaits() noexcept { stopped = 1; }

int LockDescriptor(int fd, const fs::path& file, bool wait) {
    if (const int injected = BeforeFileChange(FileChange::Lock, file)) return injected;
    const auto end = std::chrono::steady_clock::now() + kLockWait;
    for (;;) {
        const int error = TryLock(fd);
        if (error != EWOULDBLOCK || !wait) return error;
        if (stopped) return EINTR;
        if (std::chrono::steady_clock::now() >= end) return EWOULDBLOCK;
        const timespec pause{0, 20'000'000};
        ::nanosleep(&pause, nullptr);
    }
}

int FolderLock::Lock(const fs::path& folder) {
    Release();
    // The folder may be moved away while this waits: the lock is then taken
    // again at the path, a few times at most.
    for (int tries = 0; tries < 3; ++tries) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return errno;
        const int error = LockDescriptor(fd, folder, true);
        if (LockRefused(error)) {
            ::close(fd);
            return 0;
        }
        if (error == 0 && IsOpenAt(fd, folder)) {
            fd_ = fd;
            return 0;
        }
        ::close(fd);
        if (error != 0) return error;
    }
    return ENOENT;
}

void FolderLock::Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}
