#pragma once

#include <filesystem>
#include <string>

// Folder of the real ITU-R maps: $ORVENA_ITU_DIR, else ../shared/data/itu beside the project.
std::filesystem::path ItuDir();
// Folder of the real SRTM3 sample tiles: $ORVENA_SRTM_DIR, else ../shared/data/srtm.
std::filesystem::path SrtmDir();

// A fresh empty folder that is removed with the object.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
