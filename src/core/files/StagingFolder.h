#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "files/FileEntry.h"
#include "files/SaveMark.h"

// A save's own folder, ".orvena-" and six letters or digits, beside the saved
// files: it holds the new files under short names until they take theirs (so
// the final names may be as long as a name can be), and the old files kept
// until the save is through. Its mark lists each file the save makes in it,
// and the save holds the mark locked while it runs.
class StagingFolder {
public:
    StagingFolder() = default;
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    // Makes and marks the folder in `parent`: 0, or the system's error number.
    int Make(const std::filesystem::path& parent);
    bool Made() const { return !name_.empty(); }
    // Its name, ".orvena-XXXXXX".
    const std::string& Name() const { return name_; }
    // The file `name` of the parent folder (".orvena-XXXXXX/N"), listed
    // before it is made: 0, or the system's error number.
    int List(const std::string& name) { return mark_.List(name); }
    // Keeps `name` from ever being removed by a save.
    void Forget(const std::string& name) { mark_.Forget(name); }
    // Removes the mark and the folder (when nothing else is left in it); the
    // save has removed its files in it first.
    void Remove();
    // Lets go of the mark, which stays for the next save to remove what it lists.
    void Release();

private:
    std::filesystem::path parent_;
    std::string name_;
    std::optional<FileEntry> folder_;
    SaveMark mark_;
};

// Removes from `folder` the own folders of saves that ended (killed on the
// way), as those saves would have: a real folder of that name whose mark is
// one of this program's and unlocked, and in it the files the mark lists.
// Anything else stays, also where the file system refuses locks (nothing can
// be shown to have ended there).
void RemoveEndedSaves(const std::filesystem::path& folder);
