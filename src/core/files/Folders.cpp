#include "files/Folders.h"

#include <system_error>

namespace fs = std::filesystem;

void MakeFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
}

void EmptyFolder(const fs::path& folder, const std::set<fs::path>& kept) {
    std::error_code ec;
    if (fs::symlink_status(folder, ec).type() != fs::file_type::directory) return;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (kept.count(it->path().filename())) continue;
        std::error_code ignored;
        fs::remove_all(it->path(), ignored);  // removes a link itself, not what it points to
    }
}
