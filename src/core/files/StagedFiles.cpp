#include "files/StagedFiles.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include "errors/FileError.h"
#include "files/EndedSaves.h"
#include "files/FileChanges.h"
#include "files/FolderLock.h"
#include "files/DiskSync.h"
#include "files/Folders.h"
#include "files/NewFile.h"

namespace fs = std::filesystem;

StagedFiles::~StagedFiles() {
    pictures_.reset();  // its folder counts as running while the staging folder is there
    staging_.Remove();
}

void StagedFiles::MakeStaging(const fs::path& folder, const fs::path& file) {
    if (!staging_.Path().empty()) {
        if (folder != folder_) throw std::logic_error("staged files lie in more than one folder");
        return;
    }
    FolderLock lock;
    int error = lock.Lock(folder, FolderLock::Wait::Yes);
    if (error == 0) {
        RemoveEndedStagings(lock, folder);
        error = staging_.Make(lock, folder, 0700);
    }
    if (error != 0) throw FileError(FileError::Action::Write, file, error);
    folder_ = folder;
}

void StagedFiles::Add(const fs::path& file, std::string_view bytes) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) throw FileError(FileError::Action::Write, file, EISDIR);
    MakeStaging(FolderOf(file), file);
    const fs::path temporary = staging_.Path() / std::to_string(staged_.size());
    const bool toDisk = durability_ == Durability::OnDisk;
    if (const int error = WriteNewFile(temporary, file, bytes, toDisk))
        throw FileError(FileError::Action::Write, file, error);
    staged_.push_back({file, temporary, {}});
}

bool StagedFiles::Holds(const fs::path& file) const {
    return std::any_of(staged_.begin(), staged_.end(), [&](const Staged& s) { return s.File == file; });
}

StagedPictures& StagedFiles::Pictures(const fs::path& folder) {
    if (!pictures_) {
        MakeStaging(FolderOf(folder), folder);
        pictures_.emplace(folder, staging_.Suffix());
    }
    return *pictures_;
}

void StagedFiles::RemoveOnCommit(const fs::path& old) { removed_.push_back(old); }

int StagedFiles::Rename(Staged& s, bool keepOld) {
    const auto rename = [&] {
        return ChangeFile(FileChange::Rename, s.File, [&] { return ::rename(s.Temporary.c_str(), s.File.c_str()); });
    };
    if (!keepOld) return rename();
    // The old file changes places with the new one and waits in the staging folder.
    int error = ChangeFile(FileChange::Exchange, s.File, [&] {
        return ::renameat2(AT_FDCWD, s.Temporary.c_str(), AT_FDCWD, s.File.c_str(), RENAME_EXCHANGE);
    });
    if (error == 0) {
        s.Old = s.Temporary;
        return 0;
    }
    if (error == ENOENT) return rename();  // no old file
    if (error != EINVAL) return error;
    // A file system without exchange: a second name of the old file waits instead.
    const fs::path old = s.Temporary.string() + "o";
    error = ChangeFile(FileChange::Link, s.File, [&] { return ::link(s.File.c_str(), old.c_str()); });
    if (error == ENOENT) return rename();
    if (error != 0) return error;
    s.Old = old;
    return rename();
}

void StagedFiles::RenameAll() {
    // Each file's data on the disk before it takes its name.
    for (const Staged& s : staged_)
        if (const int error = durability_ == Durability::OnDisk ? SyncNewFile(s.Temporary, s.File) : 0)
            throw FileError(FileError::Action::Write, s.File, error);
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        // The last file's rename is the last change: its old file never comes back.
        if (const int error = Rename(staged_[i], i + 1 < staged_.size())) {
            Restore();
            throw FileError(FileError::Action::Write, staged_[i].File, error);
        }
        staged_[i].Renamed = true;
    }
}

void StagedFiles::Restore() {
    for (auto s = staged_.rbegin(); s != staged_.rend(); ++s) {
        if (!s->Renamed) continue;
        if (s->Old.empty())
            ::unlink(s->File.c_str());
        else
            ::rename(s->Old.c_str(), s->File.c_str());
        s->Renamed = false;
    }
}

void StagedFiles::MoveOldNames() {
    // Into the staging folder, under numbers after the staged files': gone at one rename each, with it.
    for (std::size_t i = 0; i < removed_.size(); ++i) {
        const fs::path waiting = staging_.Path() / (std::to_string(staged_.size() + i) + "o");
        ChangeFile(FileChange::Remove, removed_[i], [&] { return ::rename(removed_[i].c_str(), waiting.c_str()); });
    }
}

void StagedFiles::Commit() {
    const auto commit = [this] {
        RenameAll();
        MoveOldNames();
        // The new names on the disk; a failure here can no longer put the old files back.
        if (!folder_.empty() && durability_ == Durability::OnDisk) SyncFolder(folder_);
        // Ended before the picture folder is unlocked, so that a save committing next removes this one's pictures.
        if (!staging_.Path().empty() && BeforeFileChange(FileChange::Remove, staging_.Path()) == 0) staging_.Remove();
    };
    if (pictures_)
        pictures_->Commit(commit);
    else
        commit();
    pictures_.reset();
}
