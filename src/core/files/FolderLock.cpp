#include "files/FolderLock.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/FileChanges.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

volatile std::sig_atomic_t stopped = 0;
LockWaitObserver observer;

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

// LockDescriptor, waiting until `end` at most.
int LockUntil(int fd, const fs::path& file, bool wait, Clock::time_point end) {
    if (const int injected = BeforeFileChange(FileChange::Lock, file)) return injected;
    bool paused = false;
    int error;
    for (;;) {
        error = TryLock(fd);
        if (error != EWOULDBLOCK || !wait) break;
        if (stopped) {
            error = EINTR;
            break;
        }
        if (Clock::now() >= end) break;
        if (observer) observer(LockWait::Pause);
        paused = true;
        const timespec pause{0, 20'000'000};
        ::nanosleep(&pause, nullptr);
    }
    if (paused && observer) observer(LockWait::Ended);
    return error;
}

}  // namespace

bool LockRefused(int error) { return error == EBADF || error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS; }

void StopLockWaits() noexcept { stopped = 1; }

LockWaitObserver ObserveLockWaits(LockWaitObserver next) { return std::exchange(observer, std::move(next)); }

int LockDescriptor(int fd, const fs::path& file, bool wait) { return LockUntil(fd, file, wait, Clock::now() + kLockWait); }

int FolderLock::Lock(const fs::path& folder) {
    Release();
    // The folder may be moved away while this waits: the lock is then taken
    // again at the path, a few times at most, within the one wait.
    const Clock::time_point end = Clock::now() + kLockWait;
    for (int tries = 0; tries < 3; ++tries) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return errno;
        const int error = LockUntil(fd, folder, true, end);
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
