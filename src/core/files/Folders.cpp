/*
 * Small path helpers: the folder of a file, and a folder tree made with errors swallowed through
 * the error_code overload.
 */
#include "files/Folders.h"

#include <system_error>

namespace fs = std::filesystem;

fs::path FolderOf(const fs::path& file) { return file.parent_path().empty() ? fs::path(".") : file.parent_path(); }

void MakeFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
}

