#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "errors/FileError.h"

// A save whose files all took their names, but whose folder the disk did not
// confirm afterwards (its sync failed): the save is in place, a power cut may still undo it.
class SaveUnconfirmed : public std::runtime_error {
public:
    SaveUnconfirmed(const std::filesystem::path& file, const std::filesystem::path& folder, int error);
};

// A save that failed and could not put every file back as it was: says why
// the save failed (`cause`, as FileError::Cause gives it), then each file
// that is not as it was and where its old content is (NotPutBack texts).
class SaveNotUndone : public std::runtime_error {
public:
    SaveNotUndone(const std::string& cause, const std::vector<std::string>& notPutBack);
};

// What SaveNotUndone says of one file: its old content kept as `kept`, since
// it could not take its name again (`error`) ...
std::string OldFileKeptAside(const std::filesystem::path& file, const std::filesystem::path& kept, int error);
// ... replaced by the new one, with no copy of the old one to put back ...
std::string OldFileReplaced(const std::filesystem::path& file);
// ... or new where there was none, and it could not be removed (`error`).
std::string NewFileLeft(const std::filesystem::path& file, int error);

// A save refused since another copy of the program held the folder's lock
// all the while it waited (`seconds`): nothing was changed.
class FolderBusy : public FileError {
public:
    FolderBusy(const std::filesystem::path& file, int seconds);

private:
    static std::string BusyCause(const std::filesystem::path& file, int seconds);
};
