#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "files/SaveMark.h"

// A save's own folder, ".orvena-" and six letters or digits, beside the saved
// files: it holds the new files under short names until they take theirs (so
// the final names may be as long as a name can be), and the old files kept
// until the save is through. Its mark lists every entry the save makes or
// takes over, and the save holds the mark locked while it runs.
class StagingFolder {
public:
    StagingFolder() = default;
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    // Makes and marks the folder in `parent`: 0, or the system's error number.
    int Make(const std::filesystem::path& parent);
    bool Made() const { return !name_.empty(); }
    // Its name, ".orvena-XXXXXX", and its path.
    const std::string& Name() const { return name_; }
    std::filesystem::path Path() const { return parent_ / name_; }
    // The entries `names` of the parent folder (a folder ends in "/"), listed
    // before they are made or taken over: 0, or the system's error number.
    int List(const std::vector<std::string>& names) { return mark_.List(names); }
    // Keeps `name` from ever being removed by a save.
    void Forget(const std::string& name) { mark_.Forget(name); }
    // Removes what the mark lists, but what the pages now in place link,
    // then the mark and the folder (when they are all that is left in it).
    void Remove();

private:
    std::filesystem::path parent_;
    std::string name_;
    SaveMark mark_;
};

// Removes from `folder` the own folders of saves that ended (killed on the
// way), as those saves would have: a real folder of that name whose mark is
// one of this program's and unlocked. Anything else stays, also where the
// file system refuses locks (nothing can be shown to have ended there).
void RemoveEndedSaves(const std::filesystem::path& folder);
