#pragma once

#include <filesystem>
#include <random>
#include <string>

// A scratch working folder holding copies of the real terrain tiles in
// GeoData/SRTM3 and links to the real ITU-R maps.
inline std::filesystem::path MakeWorkingFolder() {
    namespace fs = std::filesystem;
    std::random_device rd;
    const fs::path folder = fs::temp_directory_path() / ("orvena-bench-" + std::to_string(rd()));
    const fs::path tiles = folder / "GeoData" / "SRTM3";
    fs::create_directories(tiles);
    const fs::path data(ORVENA_SHARED_DATA);
    for (const auto& entry : fs::directory_iterator(data / "srtm"))
        if (entry.path().extension() == ".zip") fs::copy_file(entry.path(), tiles / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(data / "itu"))
        fs::create_symlink(entry.path(), folder / entry.path().filename());
    return folder;
}
