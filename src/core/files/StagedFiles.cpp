#include "files/StagedFiles.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include "files/FileChanges.h"
#include "errors/FileError.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kStagingPrefix = ".orvena-";

bool IsStaging(const fs::path& name) { return name.string().starts_with(kStagingPrefix); }

}  // namespace

StagedFiles::~StagedFiles() {
    if (staging_.empty()) return;
    std::error_code ignored;
    fs::remove_all(staging_, ignored);
}

void StagedFiles::MakeStaging(const fs::path& file) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    FolderLock lock;
    int error = lock.Lock(folder, FolderLock::Wait::Yes);
    if (error == 0) {
        RemoveUnlocked(folder, IsStaging);
        error = MakeLockedFolder(folder, std::string(kStagingPrefix), 0700, stagingLock_, staging_);
    }
    if (error != 0) throw FileError(FileError::Action::Write, file, error);
}

void StagedFiles::Add(const fs::path& file, std::string_view bytes) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) throw FileError(FileError::Action::Write, file, EISDIR);
    if (staging_.empty())
        MakeStaging(file);
    else if (file.parent_path() != staged_.front().File.parent_path())
        throw std::logic_error("staged files lie in more than one folder");
    const fs::path temporary = staging_ / std::to_string(staged_.size());
    if (const int error = WriteNewFile(temporary, file, bytes)) throw FileError(FileError::Action::Write, file, error);
    staged_.push_back({file, temporary, {}});
}

PictureFolder& StagedFiles::Pictures(const fs::path& folder) {
    if (!pictures_) pictures_.emplace(folder);
    return *pictures_;
}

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

void StagedFiles::Commit() {
    if (pictures_)
        pictures_->Commit([this] { RenameAll(); });
    else
        RenameAll();
    if (!staging_.empty() && BeforeFileChange(FileChange::Remove, staging_) == 0) {
        std::error_code ignored;
        fs::remove_all(staging_, ignored);
    }
    stagingLock_.Release();
    staging_.clear();
}
