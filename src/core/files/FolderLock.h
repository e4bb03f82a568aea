#pragma once

#include <filesystem>

// Whether `error`, the answer to a lock, says that the file system takes no
// such lock (network file systems answer EBADF for a file not open for
// writing, others ENOLCK, EOPNOTSUPP or ENOSYS): a save then goes on unlocked.
bool LockRefused(int error);

// Takes an exclusive lock (flock) of the open file `fd`, which stands at
// `file`, waiting for it or not: 0, or the system's error number
// (EWOULDBLOCK when another holds it and `wait` is false).
int LockDescriptor(int fd, const std::filesystem::path& file, bool wait);

// Whether the open file `fd` is the one at `path` (not removed or replaced since it was opened).
bool IsOpenAt(int fd, const std::filesystem::path& path);

// How many times at most a save makes a folder again that another save removed
// (or that took a name already there) before it gives up: every retry ends.
constexpr int kMakingTries = 100;

// An exclusive lock of a folder, held while the object lives. The kernel drops
// it when the process ends, however it ends. Where the file system refuses
// locks of folders, the object still stands for the folder but holds nothing.
class FolderLock {
public:
    enum class Wait { Yes, No };

    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { Release(); }

    // Locks `folder` (a symbolic link to it as well): 0, also when the lock is
    // refused (Held() is then false), or the system's error number:
    // EWOULDBLOCK when another holds it and `wait` is No, ENOENT also when the
    // folder left its path while this waited.
    int Lock(const std::filesystem::path& folder, Wait wait);
    // Locks `folder`, making it first when missing (its parent must exist). A
    // folder removed meanwhile is made again, a few times at most; a symbolic
    // link to nothing gives ENOENT.
    int LockMaking(const std::filesystem::path& folder);
    // Whether a lock is held, as opposed to refused or not taken.
    bool Held() const { return held_; }
    // Whether this stands for `folder`: taken on it, and it is still there.
    bool Covers(const std::filesystem::path& folder) const;
    void Release();

private:
    int fd_ = -1;
    bool held_ = false;
};
