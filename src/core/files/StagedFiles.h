#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/StagedPictures.h"
#include "files/StagingFolder.h"

// New contents for a set of files of one folder, each written under a short
// name into a hidden staging folder of the set's own beside them (so the final
// names may be as long as a name can be). Commit waits until every file's data
// is on the disk and then gives them their names, in the order they were
// added, so a report adds its page
// last: the page's rename is the last change, and it switches the report. A
// failing rename puts back the files renamed before it. A kill between two
// renames leaves the files renamed so far new and the others old (a report's
// new picture beside its old page), and the staging folder with the rest,
// which the next set made in the folder removes. After the renames the old
// names given to RemoveOnCommit go and the folder is synced. Destroyed before
// Commit (a failure on the way), the set removes what it wrote: every file
// stays as it was. The staging folders of saves that died are removed by the
// next set made in the folder.
class StagedFiles {
public:
    // Whether the files must be on the disk before they take their names, or
    // are scratch that the next start removes anyway (the route's pictures in
    // tmp/): then a power cut may leave them empty, and nothing waits for the disk.
    enum class Durability { OnDisk, Scratch };

    explicit StagedFiles(Durability durability = Durability::OnDisk) : durability_(durability) {}
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;
    ~StagedFiles();

    // Throws FileError, naming `file`, when the bytes cannot be written.
    void Add(const std::filesystem::path& file, std::string_view bytes);
    // Whether `file` is one of the staged files.
    bool Holds(const std::filesystem::path& file) const;
    // The folder of the files that only the new pages link, written at once
    // into a folder of this save's own there; the commit switches to them.
    // Throws FileError, naming `folder`, when the staging folder cannot be made.
    StagedPictures& Pictures(const std::filesystem::path& folder);
    bool HasPictures() const { return pictures_.has_value(); }
    // `old`, a file or folder of the set's folder that the new files replace
    // without taking its name, goes with the commit, after the renames.
    void RemoveOnCommit(const std::filesystem::path& old);
    // Throws FileError when a file cannot take its name: then every file is as it was.
    void Commit();

private:
    struct Staged {
        std::filesystem::path File;
        std::filesystem::path Temporary;
        std::filesystem::path Old;  // where the replaced file waits until the commit is through
        bool Renamed = false;
    };
    // The staging folder in `folder`, with the dead ones there removed; a
    // failure names `file`.
    void MakeStaging(const std::filesystem::path& folder, const std::filesystem::path& file);
    // Renames one file into place; the old file, when kept, goes to `Old`.
    int Rename(Staged& s, bool keepOld);
    void RenameAll();
    // Puts back the files renamed so far.
    void Restore();
    // Moves the old names given to RemoveOnCommit into the staging folder.
    void MoveOldNames();

    Durability durability_;
    std::vector<Staged> staged_;
    std::vector<std::filesystem::path> removed_;
    std::filesystem::path folder_;
    StagingFolder staging_;
    std::optional<StagedPictures> pictures_;
};
