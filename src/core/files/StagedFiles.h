#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/FolderLock.h"
#include "files/ReportFiles.h"
#include "files/StagingFolder.h"

// One save: new contents for files of one folder, and pictures that only the
// new report page links. The saves into a folder run one after the other
// (the folder locked from the first file on, another copy's save awaited
// kLockWait at most); where the file system refuses locks they run unlocked.
//
// Each file is written under a short name into the save's own folder
// (StagingFolder), each picture into a folder of the save's own inside the
// report's picture folder, every name listed in the save's mark before it is
// made. Commit then, top to bottom:
// - lists the names the replaced report page linked that the new one does not;
// - waits until every new file is on the disk;
// - gives the files their names, in the order they were added (a report's
//   page last: its rename switches the report), keeping a copy of each old
//   file but the last's, to put back should a later rename fail;
// - syncs the folder;
// - removes what the mark lists but what the page now in place links: its
//   own folder, the old copies and the replaced report's names.
// Only plain renames are used, so a save works on every disk (FAT32, exFAT,
// SMB, NFS). A kill leaves each file old or new, and the save's folder with
// its mark, which the next save into the folder handles as this one would
// have. Destroyed before Commit, the save removes what it made.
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
    // The report's page, added last: the commit takes over the report's names
    // that the page it replaces links and this one does not.
    void AddPage(const ReportFiles& files, std::string_view page);
    // Writes the picture `name` into the save's own folder inside `folder` (a
    // report's name_files, made when missing; a symbolic link there is refused)
    // and returns its path. Throws FileError naming `folder`/`name`.
    std::filesystem::path AddPicture(const std::filesystem::path& folder, const std::string& name,
                                     std::string_view bytes);
    // Throws FileError when a file cannot take its name (then every file is as
    // it was), OldFileKeptAside when an old file could not be put back, and
    // SaveUnconfirmed when all is in place but the disk did not confirm the folder.
    void Commit();

private:
    struct Staged {
        std::filesystem::path File;
        std::string Temporary;  // its name in the folder of the files
        std::string Old;        // where the old file waits until the commit is through, or empty
        bool Renamed = false;
    };
    // Locks the folder, removes what ended saves left there and makes the
    // save's own folder, at the first file; a failure names `file`.
    void MakeStaging(const std::filesystem::path& folder, const std::filesystem::path& file);
    // Lists the entry `name` of the folder before it is made; a failure names `file`.
    void List(const std::string& name, const std::filesystem::path& file);
    void MakePictureFolder(const std::filesystem::path& folder, const std::filesystem::path& shown);
    void ListReplacedNames();
    void SyncStaged();
    void RenameAll();
    // Keeps a copy of the file that `s` replaces: 0, or the system's error number.
    int KeepOld(Staged& s);
    // Puts back the old files of those renamed so far, then throws `failure`,
    // or OldFileKeptAside when an old file cannot be put back.
    [[noreturn]] void PutBack(const class FileError& failure);

    Durability durability_;
    FolderLock lock_;
    StagingFolder staging_;
    std::filesystem::path folder_;
    std::vector<Staged> staged_;
    std::filesystem::path pictureFolder_;  // the save's own one, once made
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> pictures_;  // each file and the name shown
    std::string pageBase_;
    std::vector<std::string> pageLinks_;
};
