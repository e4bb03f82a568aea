#include "files/StagingFolder.h"

#include <cerrno>
#include <random>
#include <system_error>
#include <unordered_set>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "files/FileChanges.h"
#include "files/OwnNames.h"
#include "files/SaveFolderNames.h"

namespace fs = std::filesystem;

namespace {

// How many fresh names a save tries for its folder.
constexpr int kNameTries = 100;

// Removes the mark (closed first: a file system that keeps an open file
// removed under another name keeps its folder) and then the save's folder
// `name` in `parent`, `folder`, when it is empty.
void RemoveMarkAndFolder(const fs::path& parent, const std::string& name, SaveMark& mark,
                         const std::optional<FileEntry>& folder) {
    const std::optional<FileEntry> markFile = mark.Entry();
    mark.Close();
    if (markFile && RemoveOwn(parent / name, {SaveMark::kName, *markFile}) != 0) return;
    if (folder) RemoveOwn(parent, {name + "/", *folder});
}

}  // namespace

int StagingFolder::Make(const fs::path& parent) {
    std::random_device random;
    int error = EEXIST;
    for (int tries = 0; tries < kNameTries && error == EEXIST; ++tries) {
        const std::string name = FreshName(kStagingPrefix, random);
        const fs::path folder = parent / name;
        error = ChangeFile(FileChange::MakeFolder, folder, [&] { return ::mkdir(folder.c_str(), 0700); });
        if (error != 0) continue;
        folder_ = EntryAt(folder);
        error = mark_.Create(folder / SaveMark::kName);
        if (error == 0 && folder_) {
            parent_ = parent, name_ = name;
            return 0;
        }
        if (error == 0) error = EIO;
        RemoveMarkAndFolder(parent, name, mark_, folder_);
    }
    return error;
}

void StagingFolder::Remove() {
    if (!Made()) return;
    RemoveMarkAndFolder(parent_, name_, mark_, folder_);
    name_.clear();
}

void StagingFolder::Release() {
    mark_.Close();
    name_.clear();
}

void RemoveEndedSaves(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec))
        if (IsFreshName(entry->path().filename().string(), kStagingPrefix))
            names.push_back(entry->path().filename().string());
    for (const std::string& name : names) {
        const std::optional<FileEntry> own = EntryAt(folder / name);
        if (!own || own->Type != FileEntry::Kind::Folder) continue;
        SaveMark mark;
        if (!mark.TakeEnded(folder / name / SaveMark::kName)) continue;
        // Of what the folder holds, what the mark lists: a new file, or an old
        // one kept as it was (a link as a link).
        const std::unordered_set<std::string> listed(mark.Names().begin(), mark.Names().end());
        bool done = true;
        std::error_code listing;
        for (fs::directory_iterator entry(folder / name, listing), end; !listing && entry != end; entry.increment(listing)) {
            const std::string file = name + "/" + entry->path().filename().string();
            const std::optional<FileEntry> there = listed.contains(file) ? EntryAt(entry->path()) : std::nullopt;
            if (there && (there->Type == FileEntry::Kind::File || there->Type == FileEntry::Kind::Link))
                done = RemoveOwn(folder, {file, *there}) == 0 && done;
        }
        done = done && !listing;
        // The next save tries again when a file stayed.
        if (done) RemoveMarkAndFolder(folder, name, mark, own);
    }
}
