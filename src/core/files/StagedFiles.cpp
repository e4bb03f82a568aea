#include "files/StagedFiles.h"

#include <cerrno>
#include <optional>
#include <system_error>

#include <stdio.h>
#include <unistd.h>

#include "errors/FileError.h"
#include "errors/SaveErrors.h"
#include "files/DiskSync.h"
#include "files/FileChanges.h"
#include "files/Folders.h"
#include "files/NewFile.h"
#include "files/SaveFolderNames.h"
#include "files/WholeFile.h"

namespace fs = std::filesystem;

namespace {

// How many times at most a save makes the picture folder again that another
// copy removed meanwhile (where folders cannot be locked).
constexpr int kMakingTries = 100;
// More than the page of the largest report holds.
constexpr std::size_t kMaxPageBytes = 64 * 1024 * 1024;

FileError WriteError(const fs::path& file, int error) { return FileError(FileError::Action::Write, file, error); }

int Rename(const fs::path& from, const fs::path& to) {
    return ChangeFile(FileChange::Rename, to, [&] { return ::rename(from.c_str(), to.c_str()); });
}

}  // namespace

StagedFiles::~StagedFiles() { RemoveMade(); }

void StagedFiles::MakeStaging(const fs::path& folder, const fs::path& file) {
    if (staging_.Made()) {
        if (folder != folder_) throw WriteError(file, EXDEV);
        return;
    }
    if (const int error = lock_.Lock(folder)) {
        if (error == EWOULDBLOCK) throw FolderBusy(file, static_cast<int>(kLockWait.count()));
        throw WriteError(file, error);
    }
    RemoveEndedSaves(folder);
    if (const int error = staging_.Make(folder)) throw WriteError(file, error);
    folder_ = folder;
}

FileEntry StagedFiles::Write(const std::string& name, const fs::path& shown, std::string_view bytes,
                             std::vector<OwnEntry>& made) {
    std::optional<FileEntry> written;
    const int error = WriteNewFile(folder_ / name, shown, bytes, durability_ == Durability::OnDisk, written);
    if (written) made.push_back({name, *written});
    if (error != 0) throw WriteError(shown, error);
    return *written;
}

int StagedFiles::MakeFolder(const std::string& name, std::vector<OwnEntry>& made) {
    const fs::path folder = folder_ / name;
    const int error = ChangeFile(FileChange::MakeFolder, folder, [&] { return ::mkdir(folder.c_str(), 0777); });
    if (error != 0) return error;
    if (const std::optional<FileEntry> entry = EntryAt(folder)) made.push_back({name + "/", *entry});
    return 0;
}

void StagedFiles::Add(const fs::path& file, std::string_view bytes) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) throw WriteError(file, EISDIR);
    MakeStaging(FolderOf(file), file);
    const std::string temporary = staging_.Name() + "/" + std::to_string(staged_.size());
    if (const int error = staging_.List(temporary)) throw WriteError(file, error);
    const FileEntry written = Write(temporary, file, bytes, made_);
    staged_.push_back({file, temporary, written, false, {}, false});
}

void StagedFiles::AddPage(const ReportFiles& files, std::string_view page) {
    pageBase_ = files.Base.filename().string();
    pageLinks_ = PageLinks(page);
    Add(files.Page(), page);
}

void StagedFiles::MakePictureFolder(const fs::path& folder, const fs::path& shown) {
    const std::string name = folder.filename().string();
    const std::string own = name + "/" + staging_.Name().substr(kStagingPrefix.size());
    int error = ENOENT;
    for (int tries = 0; tries < kMakingTries && error == ENOENT; ++tries) {
        const std::optional<FileEntry> there = EntryAt(folder);
        if (!there && errno != ENOENT) throw WriteError(shown, errno);
        if (there && there->Type == FileEntry::Kind::Link)
            throw FileError(FileError::Action::Write, shown,
                            "папка " + name + " — символическая ссылка, через неё рисунки отчёта не сохраняются");
        if (!there) {
            const int made = MakeFolder(name, pictures_);
            if (made != 0 && made != EEXIST) throw WriteError(shown, made);
        }
        // ENOENT: removed meanwhile, as an empty folder, by a copy that could not lock it: made again.
        error = MakeFolder(own, pictures_);
    }
    if (error != 0) throw WriteError(shown, error);
    pictureFolder_ = own;
}

fs::path StagedFiles::AddPicture(const fs::path& folder, const std::string& name, std::string_view bytes) {
    const fs::path shown = folder / name;
    MakeStaging(FolderOf(folder), shown);
    if (pictureFolder_.empty()) MakePictureFolder(folder, shown);
    const std::string file = pictureFolder_ + "/" + name;
    Write(file, shown, bytes, pictures_);
    pictureFiles_.emplace_back(file, shown);
    return folder_ / file;
}

std::vector<OwnEntry> StagedFiles::TakenOver() const {
    if (pageBase_.empty()) return {};
    // Read under the folder's lock: the page in place is the one this save replaces.
    const std::optional<std::string> page = ReadWholeFile(staged_.back().File, kMaxPageBytes);
    return page ? TakenOverEntries(folder_, pageBase_, *page, pageLinks_) : std::vector<OwnEntry>{};
}

void StagedFiles::SyncStaged() {
    if (durability_ != Durability::OnDisk) return;
    for (const Staged& s : staged_)
        if (const int error = SyncNewFile(folder_ / s.Temporary, s.File)) throw WriteError(s.File, error);
    if (pictureFolder_.empty()) return;
    for (const auto& [picture, shown] : pictureFiles_)
        if (const int error = SyncNewFile(folder_ / picture, shown)) throw WriteError(shown, error);
    const fs::path own = folder_ / pictureFolder_;
    for (const fs::path& folder : {own, own.parent_path()})
        if (const int error = SyncFolder(folder)) throw WriteError(folder, error);
}

void StagedFiles::KeepOld(Staged& s) {
    const std::optional<FileEntry> old = EntryAt(s.File);
    if (!old) return;  // none, or none to be seen: the rename tells
    s.Replaces = true;
    if (old->Type != FileEntry::Kind::File && old->Type != FileEntry::Kind::Link) return;  // nothing a rename can put back
    const std::string aside = s.Temporary + "o";
    if (staging_.List(aside) != 0) return;
    const fs::path copy = folder_ / aside;
    // A second name where the disk has them: nothing is read or copied.
    std::optional<FileEntry> kept;
    if (ChangeFile(FileChange::Link, s.File, [&] { return ::link(s.File.c_str(), copy.c_str()); }) == 0) {
        kept = EntryAt(copy);
    } else if (old->Type == FileEntry::Kind::Link) {
        std::error_code ec;
        const fs::path target = fs::read_symlink(s.File, ec);
        if (!ec && ChangeFile(FileChange::Write, s.File, [&] { return ::symlink(target.c_str(), copy.c_str()); }) == 0)
            kept = EntryAt(copy);
    } else if (const std::optional<std::string> bytes = ReadWholeFile(s.File)) {
        if (WriteNewFile(copy, s.File, *bytes, false, kept) != 0 && kept) {
            made_.push_back({aside, *kept});
            kept.reset();
        }
    }
    // Else the old file cannot be kept (unreadable, no room): the save goes on without a way back for it.
    if (!kept) return;
    made_.push_back({aside, *kept});
    s.Old = aside;
}

void StagedFiles::RenameAll() {
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        Staged& s = staged_[i];
        // The last file's rename is the last change: its old file never comes back.
        if (i + 1 < staged_.size()) KeepOld(s);
        if (const int error = Rename(folder_ / s.Temporary, s.File))
            PutBack(FileError(FileError::Action::Write, s.File, error));
        s.Renamed = true;
        // Gone from the save's folder: nothing there to remove.
        std::erase_if(made_, [&](const OwnEntry& e) { return e.Name == s.Temporary; });
    }
}

void StagedFiles::PutBack(const FileError& failure) {
    std::vector<std::string> notPutBack;
    for (auto s = staged_.rbegin(); s != staged_.rend(); ++s) {
        if (!s->Renamed) continue;
        s->Renamed = false;
        if (!s->Old.empty()) {
            if (const int error = Rename(folder_ / s->Old, s->File)) {
                // No save may remove it now.
                staging_.Forget(s->Old);
                std::erase_if(made_, [&](const OwnEntry& e) { return e.Name == s->Old; });
                notPutBack.push_back(OldFileKeptAside(s->File, folder_ / s->Old, error));
            }
        } else if (s->Replaces) {
            notPutBack.push_back(OldFileReplaced(s->File));
        } else if (const int error = RemoveOwn(folder_, {s->File.filename().string(), s->New})) {
            notPutBack.push_back(NewFileLeft(s->File, error));
        }
    }
    if (notPutBack.empty()) throw failure;
    throw SaveNotUndone(failure.Cause(), notPutBack);
}

void StagedFiles::RemoveMade() {
    if (!committed_)
        for (auto e = pictures_.rbegin(); e != pictures_.rend(); ++e) RemoveOwn(folder_, *e);
    pictures_.clear();
    bool done = true;
    for (auto e = made_.rbegin(); e != made_.rend(); ++e) done = RemoveOwn(folder_, *e) == 0 && done;
    made_.clear();
    // When a file of its own stayed, the mark stays too: the next save removes what it lists.
    if (done)
        staging_.Remove();
    else
        staging_.Release();
}

void StagedFiles::Commit() {
    if (!staging_.Made()) return;
    const std::vector<OwnEntry> replaced = TakenOver();
    SyncStaged();
    RenameAll();
    committed_ = true;
    // The new names on the disk; a failure here can no longer put the old files back.
    const int unconfirmed = durability_ == Durability::OnDisk ? SyncFolder(folder_) : 0;
    for (auto r = replaced.rbegin(); r != replaced.rend(); ++r) RemoveOwn(folder_, *r);
    RemoveMade();
    lock_.Release();
    if (unconfirmed != 0) throw SaveUnconfirmed(staged_.empty() ? folder_ : staged_.back().File, folder_, unconfirmed);
}
