#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

// A save whose files all took their names, but whose folder the disk did not
// confirm afterwards (its sync failed): the save is in place, a power cut may still undo it.
class SaveUnconfirmed : public std::runtime_error {
public:
    SaveUnconfirmed(const std::filesystem::path& file, const std::filesystem::path& folder, int error);
};

// A save that failed and could not put an old file back where it was: says
// why the save failed (`cause`, as FileError::Cause gives it), and where the old file is kept.
class OldFileKeptAside : public std::runtime_error {
public:
    OldFileKeptAside(const std::string& cause, const std::filesystem::path& file, const std::filesystem::path& kept,
                     int error);
};
