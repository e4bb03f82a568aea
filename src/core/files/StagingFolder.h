#pragma once

#include <filesystem>
#include <string>

#include "files/FolderLock.h"

// A fresh hidden folder of one save's own, ".orvena-" and six letters or
// digits, that holds the save's new files under short names until they take
// theirs. It is marked by a file that the save holds locked (open for
// writing, as network file systems need) while this lives, so that a later
// save knows it as a save's and, finding it unlocked, as one that ended.
class StagingFolder {
public:
    StagingFolder() = default;
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;
    // Lets go of the folder; it stays unless removed.
    ~StagingFolder();

    // Makes the folder in `parent`, which `parentLock` must stand for (so that
    // a save cleaning `parent` under that lock never finds it half made; where
    // the lock is refused, a folder removed while half made is made again),
    // marks it and locks it: 0, or the system's error number. Its mode is
    // `mode` less the umask, as mkdir gives it. Throws std::logic_error when
    // `parentLock` is not a lock of `parent`.
    int Make(const FolderLock& parentLock, const std::filesystem::path& parent, unsigned mode);
    const std::filesystem::path& Path() const { return path_; }
    // The six letters and digits of its name.
    std::string Suffix() const;
    // Removes the folder and all it holds, its lock held to the end.
    void Remove();

private:
    // Marks and locks the new folder `folder`: 0, or the system's error number (ENOENT when it was removed meanwhile).
    int Mark(const std::filesystem::path& folder);

    std::filesystem::path path_;
    int mark_ = -1;
};
