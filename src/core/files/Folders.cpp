#include "files/Folders.h"

#include <system_error>

namespace fs = std::filesystem;

void MakeFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
}

