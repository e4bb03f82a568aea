#pragma once

#include <filesystem>
#include <functional>
#include <string>

// An exclusive lock (flock) on a folder, held while the object lives. The
// kernel drops it when the process ends, however it ends: a folder that a save
// is writing is locked, so one found unlocked belongs to no running save.
class FolderLock {
public:
    enum class Wait { Yes, No };

    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { Release(); }

    // Locks `folder` (a symbolic link to it as well): 0, or the system's
    // error number: EWOULDBLOCK when another holds it and `wait` is No, ENOENT
    // also when the folder left its path while this waited.
    int Lock(const std::filesystem::path& folder, Wait wait);
    // Locks `folder`, making it first when missing (its parent must exist).
    int LockMaking(const std::filesystem::path& folder);
    void Release();

private:
    int fd_ = -1;
};

// Makes a fresh folder `parent`/`prefix`XXXXXX with `mode` (less the umask)
// and locks it in `lock`: 0, or the system's error number. Called while `parent` is locked, so that a save
// that cleans `parent` (under the same lock) never finds it unlocked.
int MakeLockedFolder(const std::filesystem::path& parent, const std::string& prefix, unsigned mode, FolderLock& lock,
                     std::filesystem::path& made);

// Removes from `parent` each entry whose name `doomed` picks, unless it is a
// folder that a running save holds locked. Called while `parent` is locked.
void RemoveUnlocked(const std::filesystem::path& parent,
                    const std::function<bool(const std::filesystem::path& name)>& doomed);

// Writes `bytes` to the new file `file`, with the mode a new file gets: 0, or
// the system's error number. `target` is the file it stands for.
int WriteNewFile(const std::filesystem::path& file, const std::filesystem::path& target, std::string_view bytes);
