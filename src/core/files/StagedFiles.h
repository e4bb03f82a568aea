#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/FolderLock.h"
#include "files/PictureFolder.h"

// New contents for a set of files of one folder, each written under a short
// name into a hidden folder of the set's own beside them (so the final names
// may be as long as a name can be). Commit gives them their names, in the
// order they were added: a failing rename puts back the files renamed before
// it. Destroyed before Commit (a failure on the way), it removes what it
// wrote: every file stays as it was. The hidden folders of saves that died
// are removed by the next set made in the folder.
class StagedFiles {
public:
    StagedFiles() = default;
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;
    ~StagedFiles();

    // Throws FileError, naming `file`, when the bytes cannot be written.
    void Add(const std::filesystem::path& file, std::string_view bytes);
    // The folder of the files that only the new pages link, written at once
    // into a folder of this save's own there; the commit switches to them.
    PictureFolder& Pictures(const std::filesystem::path& folder);
    // Throws FileError when a file cannot take its name: then every file is as it was.
    void Commit();

private:
    struct Staged {
        std::filesystem::path File;
        std::filesystem::path Temporary;
        std::filesystem::path Old;  // where the replaced file waits until the commit is through
        bool Renamed = false;
    };
    // The folder for the files of `file`'s folder, with the dead ones there removed.
    void MakeStaging(const std::filesystem::path& file);
    // Renames one file into place; the old file, when kept, goes to `Old`.
    int Rename(Staged& s, bool keepOld);
    void RenameAll();
    // Puts back the files renamed so far.
    void Restore();

    std::vector<Staged> staged_;
    std::filesystem::path staging_;
    FolderLock stagingLock_;
    std::optional<PictureFolder> pictures_;
};
