/*
 * Derives a report's page, picture and folder paths by appending fixed endings to one base path.
 * It also turns a save-dialog choice into that base by dropping a trailing ".htm", matched in any
 * letter case. Names are compared as UTF-8 bytes.
 */
#include "files/ReportFiles.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPageEnding = ".htm";

// += appends to the last name without a separator, so "a/r" gives "a/r.htm" and "a/r_files".
fs::path WithEnding(fs::path base, std::string_view ending) {
    base += ending;
    return base;
}

bool EndsWithPageEnding(const std::string& name) {
    return name.size() >= kPageEnding.size() &&
           std::equal(kPageEnding.begin(), kPageEnding.end(), name.end() - kPageEnding.size(), [](char a, char b) {
               // Only the name's byte is lowered, because kPageEnding is already lower case;
               // "R.HTM" therefore matches.
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

fs::path ReportFiles::Page() const { return WithEnding(Base, kPageEnding); }
fs::path ReportFiles::Picture() const { return WithEnding(Base, ".bmp"); }
fs::path ReportFiles::PictureFolder() const { return WithEnding(Base, "_files"); }

ReportFiles ReportFilesFor(const fs::path& chosen) {
    const std::string name = PathText(chosen.filename());
    if (!EndsWithPageEnding(name)) return {chosen};
    fs::path base = chosen;
    // The folder is kept. For example, "dir/Отчет.HTM" becomes "dir/Отчет".
    base.replace_filename(fs::path(std::u8string(name.begin(), name.end() - kPageEnding.size())));
    return {base};
}

std::string PathText(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}
