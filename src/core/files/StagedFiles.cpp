#include "files/StagedFiles.h"

#include <cerrno>
#include <optional>
#include <utility>
#include <system_error>

#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "errors/FileError.h"
#include "errors/SaveErrors.h"
#include "files/DiskSync.h"
#include "files/FileChanges.h"
#include "files/Folders.h"
#include "files/NewFile.h"
#include "files/OwnNames.h"
#include "files/SaveFolderNames.h"
#include "files/WholeFile.h"

namespace fs = std::filesystem;

namespace {

// How many times at most a save makes the picture folder again that another
// copy removed meanwhile (where folders cannot be locked).
constexpr int kMakingTries = 100;

// A write of `file` that failed with `error`; EWOULDBLOCK: another copy held the folder's lock all the while.
FileError WriteError(const fs::path& file, int error) {
    if (error != EWOULDBLOCK) return FileError(FileError::Action::Write, file, error);
    return FileError(FileError::Action::Write, file,
                     "другая копия программы сохраняет файлы в эту папку и не закончила за " +
                         std::to_string(kLockWait.count()) + " с; повторите сохранение позже");
}

int Rename(const fs::path& from, const fs::path& to) {
    return ChangeFile(FileChange::Rename, to, [&] { return ::rename(from.c_str(), to.c_str()); });
}

}  // namespace

StagedFiles::~StagedFiles() { staging_.Remove(); }

void StagedFiles::MakeStaging(const fs::path& folder, const fs::path& file) {
    if (staging_.Made()) {
        if (folder != folder_) throw FileError(FileError::Action::Write, file, EXDEV);
        return;
    }
    if (const int error = lock_.Lock(folder)) throw WriteError(file, error);
    RemoveEndedSaves(folder);
    if (const int error = staging_.Make(folder)) throw WriteError(file, error);
    folder_ = folder;
}

void StagedFiles::List(const std::string& name, const fs::path& file) {
    if (const int error = staging_.List({name})) throw WriteError(file, error);
}

void StagedFiles::Add(const fs::path& file, std::string_view bytes) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) throw FileError(FileError::Action::Write, file, EISDIR);
    MakeStaging(FolderOf(file), file);
    const std::string temporary = staging_.Name() + "/" + std::to_string(staged_.size());
    List(temporary, file);
    if (const int error = WriteNewFile(folder_ / temporary, file, bytes, durability_ == Durability::OnDisk))
        throw WriteError(file, error);
    staged_.push_back({file, temporary, {}});
}

void StagedFiles::AddPage(const ReportFiles& files, std::string_view page) {
    pageBase_ = files.Base.filename().string();
    pageLinks_ = PageLinks(page);
    Add(files.Page(), page);
}

void StagedFiles::MakePictureFolder(const fs::path& folder, const fs::path& shown) {
    const std::string name = folder.filename().string();
    const std::string own = name + "/" + staging_.Name().substr(kStagingPrefix.size());
    bool listed = false;
    int error = ENOENT;
    for (int tries = 0; tries < kMakingTries && error == ENOENT; ++tries) {
        struct stat status{};
        const int missing = ::lstat(folder.c_str(), &status) == 0 ? 0 : errno;
        if (missing == 0 && S_ISLNK(status.st_mode))
            throw FileError(FileError::Action::Write, shown,
                            "папка " + name + " — символическая ссылка, через неё рисунки отчёта не сохраняются");
        if (missing != 0 && missing != ENOENT) throw WriteError(shown, missing);
        if (missing == ENOENT) {
            if (!std::exchange(listed, true)) List(name + "/", shown);
            error = ChangeFile(FileChange::MakeFolder, folder, [&] { return ::mkdir(folder.c_str(), 0777); });
            if (error != 0 && error != EEXIST) throw WriteError(shown, error);
        }
        if (tries == 0) List(own + "/", shown);
        // ENOENT: removed meanwhile, as an empty folder, by a copy that could not lock it: made again.
        error = ChangeFile(FileChange::MakeFolder, folder_ / own, [&] { return ::mkdir((folder_ / own).c_str(), 0777); });
    }
    if (error != 0) throw WriteError(shown, error);
    pictureFolder_ = folder_ / own;
}

fs::path StagedFiles::AddPicture(const fs::path& folder, const std::string& name, std::string_view bytes) {
    const fs::path shown = folder / name;
    MakeStaging(FolderOf(folder), shown);
    if (pictureFolder_.empty()) MakePictureFolder(folder, shown);
    const fs::path file = pictureFolder_ / name;
    List((pictureFolder_.parent_path().filename() / pictureFolder_.filename() / name).string(), shown);
    if (const int error = WriteNewFile(file, shown, bytes, durability_ == Durability::OnDisk))
        throw WriteError(shown, error);
    pictures_.emplace_back(file, shown);
    return file;
}

void StagedFiles::ListReplacedNames() {
    if (pageBase_.empty()) return;
    // Read back under the folder's lock: the page in place is the one this save replaces.
    if (const int error = staging_.List(ReplacedNames(folder_, pageBase_, pageLinks_))) throw WriteError(staged_.back().File, error);
}

void StagedFiles::SyncStaged() {
    if (durability_ != Durability::OnDisk) return;
    for (const Staged& s : staged_)
        if (const int error = SyncNewFile(folder_ / s.Temporary, s.File)) throw WriteError(s.File, error);
    if (pictureFolder_.empty()) return;
    for (const auto& [picture, shown] : pictures_)
        if (const int error = SyncNewFile(picture, shown)) throw WriteError(shown, error);
    for (const fs::path& folder : {pictureFolder_, pictureFolder_.parent_path()})
        if (const int error = SyncFolder(folder)) throw WriteError(folder, error);
}

int StagedFiles::KeepOld(Staged& s) {
    struct stat status{};
    if (::lstat(s.File.c_str(), &status) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) return 0;  // nothing a rename can put back
    const std::string old = s.Temporary + "o";
    if (const int error = staging_.List({old})) return error;
    const fs::path copy = folder_ / old;
    int error = 0;
    if (S_ISLNK(status.st_mode)) {
        std::error_code ec;
        const fs::path target = fs::read_symlink(s.File, ec);
        error = ec ? ec.value()
                   : ChangeFile(FileChange::Write, s.File, [&] { return ::symlink(target.c_str(), copy.c_str()); });
    } else {
        const std::optional<std::string> bytes = ReadWholeFile(s.File);
        error = bytes ? WriteNewFile(copy, s.File, *bytes, false) : EIO;
    }
    if (error == 0) s.Old = old;
    return error;
}

void StagedFiles::RenameAll() {
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        Staged& s = staged_[i];
        // The last file's rename is the last change: its old file never comes back.
        int error = i + 1 < staged_.size() ? KeepOld(s) : 0;
        if (error == 0) error = Rename(folder_ / s.Temporary, s.File);
        if (error != 0) PutBack(FileError(FileError::Action::Write, s.File, error));
        s.Renamed = true;
    }
}

void StagedFiles::PutBack(const FileError& failure) {
    for (auto s = staged_.rbegin(); s != staged_.rend(); ++s) {
        if (!s->Renamed) continue;
        const int error = s->Old.empty()
                              ? ChangeFile(FileChange::Remove, s->File, [&] { return ::unlink(s->File.c_str()); })
                              : Rename(folder_ / s->Old, s->File);
        if (error != 0 && !s->Old.empty()) {
            staging_.Forget(s->Old);  // no save may remove it now
            throw OldFileKeptAside(failure.Cause(), s->File, folder_ / s->Old, error);
        }
        s->Renamed = false;
    }
    throw failure;
}

void StagedFiles::Commit() {
    if (!staging_.Made()) return;
    ListReplacedNames();
    SyncStaged();
    RenameAll();
    // The new names on the disk; a failure here can no longer put the old files back.
    const int unconfirmed = durability_ == Durability::OnDisk ? SyncFolder(folder_) : 0;
    staging_.Remove();
    lock_.Release();
    if (unconfirmed != 0) throw SaveUnconfirmed(staged_.empty() ? folder_ : staged_.back().File, folder_, unconfirmed);
}
