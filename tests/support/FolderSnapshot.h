#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "files/WholeFile.h"

// Every entry under `folder` as it is: a file with its bytes, a folder, a
// symbolic link with its target (never followed), another kind by its kind.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        const fs::file_status status = entry.symlink_status();
        if (fs::is_symlink(status))
            entries[name] = "link to " + fs::read_symlink(entry.path()).string();
        else if (fs::is_regular_file(status))
            entries[name] = "file " + ReadWholeFile(entry.path()).value_or("?");
        else if (fs::is_directory(status))
            entries[name] = "folder";
        else
            entries[name] = "other";
    }
    return entries;
}
