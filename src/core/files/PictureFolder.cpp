/*
 * Keeps one save's pictures in a subfolder of its own inside the report's picture folder. Add
 * makes that subfolder at the first file, under the folder's lock, and writes each file new into
 * it. Commit takes the folder lock, runs the caller's commit, removes the other entries and clears
 * own_. When own_ is still set at destruction, no commit happened and the subfolder is deleted.
 */
#include "files/PictureFolder.h"

#include <system_error>

#include <unistd.h>

#include "files/FileChanges.h"
#include "errors/FileError.h"

namespace fs = std::filesystem;

PictureFolder::~PictureFolder() {
    // Empty when no file was added or Commit has already run.
    if (own_.empty()) return;
    std::error_code ignored;
    fs::remove_all(own_, ignored);
    // This save's own lock is released before RemoveWhenEmpty takes the folder lock.
    ownLock_.Release();
    RemoveWhenEmpty();
}

fs::path PictureFolder::Add(const std::string& name, std::string_view bytes) {
    // Only the first Add makes the subfolder; later calls reuse own_.
    if (own_.empty()) {
        FolderLock folder;
        int error = folder.LockMaking(folder_);
        // A short name: the page's name may be as long as a name can be.
        if (error == 0) error = MakeLockedFolder(folder_, "", 0777, ownLock_, own_);
        if (error != 0) throw FileError(FileError::Action::Write, folder_ / name, error);
    }
    const fs::path file = own_ / name;
    if (const int error = WriteNewFile(file, file, bytes)) throw FileError(FileError::Action::Write, file, error);
    return file;
}

void PictureFolder::Commit(const std::function<void()>& commit) {
    FolderLock folder;
    if (const int error = folder.LockMaking(folder_)) throw FileError(FileError::Action::Write, folder_, error);
    commit();
    const fs::path own = own_.filename();
    // The predicate spares only this save's subfolder, which the committed page links.
    RemoveUnlocked(folder_, [&](const fs::path& name) { return name != own; });
    // Unlocked before the folder is: a save committing after this one removes it.
    ownLock_.Release();
    own_.clear();
    RemoveIfEmpty();
}

void PictureFolder::RemoveWhenEmpty() {
    FolderLock folder;
    if (folder.Lock(folder_, FolderLock::Wait::Yes) == 0) RemoveIfEmpty();
}

void PictureFolder::RemoveIfEmpty() {
    std::error_code ec;
    // is_empty returns false on an error, and the ec check keeps a folder that cannot be read.
    if (fs::is_empty(folder_, ec) && !ec)
        ChangeFile(FileChange::Remove, folder_, [&] { return ::rmdir(folder_.c_str()); });
}
