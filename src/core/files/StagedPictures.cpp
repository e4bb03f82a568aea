#include "files/StagedPictures.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "errors/FileError.h"
#include "files/EndedSaves.h"
#include "files/FileChanges.h"
#include "files/FolderLock.h"
#include "files/DiskSync.h"
#include "files/Folders.h"
#include "files/NewFile.h"

namespace fs = std::filesystem;

namespace {

// Makes the folder `name` of one save inside `folder`, which `folderLock` must stand for.
int MakeSaveFolder(const FolderLock& folderLock, const fs::path& folder, const std::string& name) {
    if (!folderLock.Covers(folder)) throw std::logic_error("a picture save's folder made without the folder's lock");
    const fs::path own = folder / name;
    return ChangeFile(FileChange::MakeFolder, folder, [&] { return ::mkdir(own.c_str(), 0777); });
}

// Removes `folder`, which `folderLock` must stand for, when it is empty.
void RemoveEmptyFolder(const FolderLock& folderLock, const fs::path& folder) {
    if (!folderLock.Covers(folder)) throw std::logic_error("a picture folder removed without its lock");
    std::error_code ec;
    // Locked, so a save that locks it next finds it gone and makes it again.
    if (fs::is_empty(folder, ec) && !ec)
        ChangeFile(FileChange::Remove, folder, [&] { return ::rmdir(folder.c_str()); });
}

}  // namespace

StagedPictures::~StagedPictures() {
    if (!made_) return;
    std::error_code ignored;
    fs::remove_all(folder_ / ownName_, ignored);
    FolderLock folder;
    if (folder.Lock(folder_, FolderLock::Wait::Yes) == 0) RemoveEmptyFolder(folder, folder_);
}

fs::path StagedPictures::Add(const std::string& name, std::string_view bytes) {
    const fs::path shown = folder_ / name;
    for (int tries = 0; !made_ && tries < kMakingTries; ++tries) {
        FolderLock folder;
        int error = folder.LockMaking(folder_);
        if (error == 0) error = MakeSaveFolder(folder, folder_, ownName_);
        if (error == ENOENT && !folder.Held()) continue;  // removed meanwhile by a save that could not lock it
        if (error != 0) throw FileError(FileError::Action::Write, shown, error);
        made_ = true;
    }
    if (!made_) throw FileError(FileError::Action::Write, shown, ENOENT);
    const fs::path file = folder_ / ownName_ / name;
    if (const int error = WriteNewFile(file, shown, bytes)) throw FileError(FileError::Action::Write, shown, error);
    names_.push_back(name);
    return file;
}

void StagedPictures::Commit(const std::function<void()>& commit) {
    FolderLock folder;
    const int error = folder.Lock(folder_, FolderLock::Wait::Yes);
    if (error == ENOENT && !made_) return commit();  // no pictures, old or new
    if (error != 0) throw FileError(FileError::Action::Write, folder_, error);
    if (made_) {
        // The pictures and their names on the disk before the page that links them.
        for (const std::string& name : names_)
            if (const int failed = SyncNewFile(folder_ / ownName_ / name, folder_ / name))
                throw FileError(FileError::Action::Write, folder_ / name, failed);
        for (const fs::path& synced : {folder_ / ownName_, folder_})
            if (const int failed = SyncFolder(synced)) throw FileError(FileError::Action::Write, synced, failed);
    }
    // Found before the page's rename, so that a save committing at the same
    // time without a lock never loses the folder of the page renamed after its own.
    const std::vector<std::string> ended = EndedPictureSaves(folder, folder_, FolderOf(folder_), made_ ? ownName_ : "");
    commit();
    made_ = false;
    RemoveEndedPictureSaves(folder, folder_, FolderOf(folder_), ended);
    RemoveEmptyFolder(folder, folder_);
}
