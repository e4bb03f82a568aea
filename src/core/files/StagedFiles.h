#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/FileEntry.h"
#include "files/FolderLock.h"
#include "files/OwnNames.h"
#include "files/ReportFiles.h"
#include "files/StagingFolder.h"

// One save: new contents for files of one folder, and pictures that only the
// new report page links. The saves into a folder run one after the other
// (the folder locked from the first file on, another copy's save awaited
// kLockWait at most); where the file system refuses locks they run unlocked.
//
// Each file is written under a short name into the save's own folder
// (StagingFolder, listed in its mark before it is made), each picture into a
// folder of the save's own inside the report's picture folder. Commit then,
// top to bottom:
// - reads the report page it replaces once, and notes the entries that page
//   links and the new one does not, as they are;
// - waits until every new file is on the disk;
// - gives the files their names, in the order they were added (a report's
//   page last: its rename switches the report), keeping the old file of each
//   but the last aside (a second name, else a copy), to put back should a
//   later rename fail;
// - syncs the folder;
// - removes the noted entries that are still as they were, the old files kept
//   aside and its own folder. The new report's pictures are the report's.
// Only plain renames are used, so a save works on every disk (FAT32, exFAT,
// SMB, NFS). A kill leaves each file old or new, and the save's folder with
// its mark, which the next save into the folder removes; what the killed save
// made or would have removed outside that folder stays. Destroyed before
// Commit, the save removes what it made.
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
    // it was), SaveNotUndone when a file could not be put back, and
    // SaveUnconfirmed when all is in place but the disk did not confirm the folder.
    void Commit();

private:
    struct Staged {
        std::filesystem::path File;
        std::string Temporary;  // its name in the folder of the files
        FileEntry New;          // the new file as written
        bool Replaces = false;  // an old file was at its name
        std::string Old;        // where the old file waits until the commit is through, or empty
        bool Renamed = false;
    };
    // Locks the folder, removes what ended saves left there and makes the
    // save's own folder, at the first file; a failure names `file`.
    void MakeStaging(const std::filesystem::path& folder, const std::filesystem::path& file);
    // Writes the new file `name` (relative to the folder of the files) for
    // `shown`, noting it in `made`; a failure names `shown`.
    FileEntry Write(const std::string& name, const std::filesystem::path& shown, std::string_view bytes,
                    std::vector<OwnEntry>& made);
    // Makes the folder `name` for `shown`, noting it in `made` when this save made it:
    // 0, or the system's error number (EEXIST: it was there).
    int MakeFolder(const std::string& name, std::vector<OwnEntry>& made);
    void MakePictureFolder(const std::filesystem::path& folder, const std::filesystem::path& shown);
    std::vector<OwnEntry> TakenOver() const;
    void SyncStaged();
    void RenameAll();
    // Keeps the file that `s` replaces aside, when there is one and it can be.
    void KeepOld(Staged& s);
    // Puts back the old files of those renamed so far, then throws `failure`,
    // or SaveNotUndone when a file could not be put back.
    [[noreturn]] void PutBack(const class FileError& failure);
    // Removes what this save made and still is as it made it: in its own
    // folder, and its pictures too while its page has not taken its place.
    void RemoveMade();

    Durability durability_;
    FolderLock lock_;
    StagingFolder staging_;
    std::filesystem::path folder_;
    std::vector<Staged> staged_;
    std::vector<OwnEntry> made_;      // in its own folder
    std::vector<OwnEntry> pictures_;  // the picture folders it made and the pictures
    std::vector<std::pair<std::string, std::filesystem::path>> pictureFiles_;  // each picture and the name shown
    std::string pictureFolder_;       // the save's own one, once made, relative to folder_
    std::string pageBase_;
    std::vector<std::string> pageLinks_;
    bool committed_ = false;
};
