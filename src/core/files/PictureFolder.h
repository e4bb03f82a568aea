#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "files/FolderLock.h"

// The folder beside a page that holds the files the page links (the route
// report's name_files). Each save writes its files into a fresh folder of its
// own inside it, which nothing links before the page's rename: that rename
// alone switches the report. Afterwards the folder keeps only the new page's
// folder and the folders of saves still running.
class PictureFolder {
public:
    explicit PictureFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;
    // Not committed: removes this save's folder, and the folder when that leaves it empty.
    ~PictureFolder();

    // Writes the file `name` into this save's folder, making it (and the
    // folder) at the first file; returns the file. Throws FileError.
    std::filesystem::path Add(const std::string& name, std::string_view bytes);
    // With the folder locked: `commit` (which throws when it fails, having
    // changed nothing), then the removal of all the rest, and of the folder
    // itself when nothing is left in it.
    void Commit(const std::function<void()>& commit);

private:
    // Removes the folder when empty, after locking it, or while it is locked:
    // a save that locks it next finds it gone and makes it again.
    void RemoveWhenEmpty();
    void RemoveIfEmpty();

    std::filesystem::path folder_, own_;
    FolderLock ownLock_;
};
