#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// New contents for a set of files, each written under a temporary name of its
// own beside its file. Commit gives them their names, in the order they were
// added, and then removes the files marked for removal. Destroyed before
// Commit (a failure on the way), it removes its temporaries and the folders it
// made: every file stays as it was.
class StagedFiles {
public:
    StagedFiles() = default;
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;
    ~StagedFiles();

    // Throws FileError when the bytes cannot be written.
    void Add(const std::filesystem::path& file, std::string_view bytes);
    // Makes a folder (with its parents) for files to come; one that this call
    // makes goes again if the set is not committed.
    void MakeFolder(const std::filesystem::path& folder);
    // A file the new set no longer holds: it goes after the renames, when it exists.
    void RemoveOnCommit(const std::filesystem::path& file);
    // Throws FileError when a file cannot take its name: the files renamed
    // before it keep their new contents, the others their old ones.
    void Commit();

private:
    struct Staged {
        std::filesystem::path File;
        std::string Temporary;  // empty once renamed
    };
    std::vector<Staged> staged_;
    std::vector<std::filesystem::path> removed_, madeFolders_;
    bool committed_ = false;
};

// Tests make writes fail through this: it gets each file about to be written
// and answers 0 to write it, or the system error number its write fails with.
// Returns the previous one; an empty one lets every write go through.
using WriteFault = std::function<int(const std::filesystem::path& file)>;
WriteFault SetWriteFault(WriteFault fault);
