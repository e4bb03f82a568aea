#include "files/StagingFolder.h"

#include <cerrno>
#include <random>
#include <system_error>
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

// Removes the entries the taken `mark` of the save folder `name` in `parent`
// lists, then the mark and the folder.
void RemoveSaveFolder(const fs::path& parent, const std::string& name, SaveMark& mark) {
    const bool done = RemoveListed(parent, mark.Names(), name);
    // Closed before it goes: a file system that keeps an open file removed under another name keeps its folder.
    mark.Close();
    if (!done) return;  // the next save tries again
    const fs::path folder = parent / name;
    const fs::path markFile = folder / SaveMark::kName;
    if (ChangeFile(FileChange::Remove, markFile, [&] { return ::unlink(markFile.c_str()); }) == 0)
        ChangeFile(FileChange::Remove, folder, [&] { return ::rmdir(folder.c_str()); });
}

}  // namespace

int StagingFolder::Make(const fs::path& parent) {
    std::random_device random;
    int error = EEXIST;
    for (int tries = 0; tries < kNameTries && error == EEXIST; ++tries) {
        const std::string name = FreshName(kStagingPrefix, random);
        const fs::path folder = parent / name;
        error = ChangeFile(FileChange::MakeFolder, folder, [&] { return ::mkdir(folder.c_str(), 0700); });
        if (error == 0) {
            error = mark_.Create(folder / SaveMark::kName);
            if (error != 0) ::rmdir(folder.c_str());
            else parent_ = parent, name_ = name;
        }
    }
    return error;
}

void StagingFolder::Remove() {
    if (!Made()) return;
    RemoveSaveFolder(parent_, name_, mark_);
    name_.clear();
}

void RemoveEndedSaves(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec))
        if (IsFreshName(entry->path().filename().string(), kStagingPrefix))
            names.push_back(entry->path().filename().string());
    for (const std::string& name : names) {
        struct stat status{};
        if (::lstat((folder / name).c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) continue;
        SaveMark mark;
        if (mark.TakeEnded(folder / name / SaveMark::kName)) RemoveSaveFolder(folder, name, mark);
    }
}
