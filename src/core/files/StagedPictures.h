#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The pictures a new page links, staged in the folder beside the page that
// holds them (the route report's name_files). Each save writes them into a
// folder of its own there, named as its staging folder beside the page (so
// that it counts as running while that is locked), which nothing links
// before the page's rename: that rename alone switches the report.
// Afterwards the folder keeps only the new page's folder and the folders of
// saves still running.
class StagedPictures {
public:
    // `ownName`: the name of this save's folder, that of its staging folder without the prefix.
    StagedPictures(std::filesystem::path folder, std::string ownName)
        : folder_(std::move(folder)), ownName_(std::move(ownName)) {}
    StagedPictures(const StagedPictures&) = delete;
    StagedPictures& operator=(const StagedPictures&) = delete;
    // Not committed: removes this save's folder, and the folder when that leaves it empty.
    ~StagedPictures();

    // Writes the file `name` into this save's folder, making it (and the
    // folder) at the first file; returns the file. Throws FileError naming the
    // file in the folder.
    std::filesystem::path Add(const std::string& name, std::string_view bytes);
    // With the folder locked: this save's pictures synced to the disk, then
    // `commit` (which throws when it fails, having changed nothing), then the
    // removal of what ended saves left there before it, and of the folder
    // itself when nothing is left in it. Without a picture and a folder, just `commit`.
    void Commit(const std::function<void()>& commit);

private:
    std::filesystem::path folder_;
    std::string ownName_;
    std::vector<std::string> names_;  // of the pictures written
    bool made_ = false;  // this save's folder is there and not yet committed
};
