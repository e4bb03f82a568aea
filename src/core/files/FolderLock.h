#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

// How long a save waits for a lock that another copy of the program holds
// (a copy that is saving, or one stopped while it saved) before it gives up.
inline constexpr std::chrono::seconds kLockWait{10};

// Whether `error`, the answer to a lock, says that the file system takes no
// such lock (network file systems answer EBADF for a file not open for
// writing, others ENOLCK, EOPNOTSUPP or ENOSYS): a save then goes on unlocked.
bool LockRefused(int error);

// Takes an exclusive lock (flock) of the open file `fd`, which stands at
// `file`: without waiting, or waiting kLockWait at most: 0, or the system's
// error number: EWOULDBLOCK when another holds it, EINTR when the program is
// ending (StopLockWaits).
int LockDescriptor(int fd, const std::filesystem::path& file, bool wait);

// Ends every wait for a lock at once, for good: the program is ending. Safe in a signal handler.
void StopLockWaits() noexcept;

// What a wait for a lock that another holds tells as it goes: Pause before
// each of its pauses, Ended once when a wait that paused ends (locked, given
// up or stopped).
enum class LockWait { Pause, Ended };

// The window watches the waits through this, to be repainted and show that a
// save waits. Returns the previous one; an empty one watches nothing.
using LockWaitObserver = std::function<void(LockWait)>;
LockWaitObserver ObserveLockWaits(LockWaitObserver observer);

// An exclusive lock of a folder, held while the object lives: the saves into
// one folder run one after the other. The kernel drops it when the process
// ends, however it ends. Where the file system refuses locks of folders, the
// object holds nothing and saves go on unlocked.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { Release(); }

    // Locks the folder at `folder` (a symbolic link to it as well), waiting
    // kLockWait at most in all: 0, also when the lock is refused, or the system's
    // error number (EWOULDBLOCK: another copy held it all that time).
    int Lock(const std::filesystem::path& folder);
    void Release();

private:
    int fd_ = -1;
};
