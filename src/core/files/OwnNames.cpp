#include "files/OwnNames.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include "files/FileChanges.h"
#include "files/SaveFolderNames.h"
#include "files/WholeFile.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPictureEnding = ".bmp", kPictureFolderEnding = "_files", kPageEnding = ".htm";
// More than the page of the largest report holds.
constexpr std::size_t kMaxPageBytes = 64 * 1024 * 1024;

bool IsNumber(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "N.bmp", the picture of route point N.
bool IsPointPicture(std::string_view name) {
    return name.ends_with(kPictureEnding) && IsNumber(name.substr(0, name.size() - kPictureEnding.size()));
}

std::vector<std::string_view> Parts(std::string_view name) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t slash = name.find('/', start);
        parts.push_back(name.substr(start, slash - start));
        if (slash == std::string_view::npos) return parts;
        start = slash + 1;
    }
}

// The base name of the report whose name `name` is, when it has the shape of
// one: base.bmp, base_files/ and, in it, a save's folder XXXXXX/ and the
// pictures N.bmp in that (or, of the former layout, in base_files itself).
std::optional<std::string> ReportBaseOf(std::string_view name) {
    const bool folder = name.ends_with('/');
    if (folder) name.remove_suffix(1);
    const std::vector<std::string_view> parts = Parts(name);
    if (std::any_of(parts.begin(), parts.end(), [](std::string_view p) { return p.empty() || p == "." || p == ".."; }))
        return std::nullopt;
    const std::string_view first = parts[0];
    if (parts.size() == 1 && !folder && first.ends_with(kPictureEnding) && first.size() > kPictureEnding.size())
        return std::string(first.substr(0, first.size() - kPictureEnding.size()));
    if (!first.ends_with(kPictureFolderEnding) || first.size() == kPictureFolderEnding.size()) return std::nullopt;
    const bool fits = (parts.size() == 1 && folder) ||
                      (parts.size() == 2 && folder && IsFreshName(parts[1], "")) ||
                      (parts.size() == 2 && !folder && IsPointPicture(parts[1])) ||
                      (parts.size() == 3 && !folder && IsFreshName(parts[1], "") && IsPointPicture(parts[2]));
    if (!fits) return std::nullopt;
    return std::string(first.substr(0, first.size() - kPictureFolderEnding.size()));
}

// A file or folder the save keeps inside its own folder `staging`: N, or No for an old file.
bool IsStagedName(std::string_view name, std::string_view staging) {
    if (!name.starts_with(staging) || name.substr(staging.size(), 1) != "/") return false;
    name.remove_prefix(staging.size() + 1);
    if (name.ends_with('o')) name.remove_suffix(1);
    return IsNumber(name);
}

bool IsRealFolder(const fs::path& path) {
    struct stat status{};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Whether every folder on the way from `folder` to its entry `name` is a real folder, not a link.
bool ReachedByNoLink(const fs::path& folder, std::string_view name) {
    fs::path path = folder;
    const std::vector<std::string_view> parts = Parts(name.ends_with('/') ? name.substr(0, name.size() - 1) : name);
    for (std::size_t k = 0; k + 1 < parts.size(); ++k)
        if (!IsRealFolder(path /= std::string(parts[k]))) return false;
    return true;
}

// The links of the pages in place, each page read once.
class PagesInPlace {
public:
    explicit PagesInPlace(fs::path folder) : folder_(std::move(folder)) {}
    // Whether the page `base`.htm links `name` (a folder: anything in it).
    bool Link(const std::string& base, std::string_view name) {
        auto [page, fresh] = links_.try_emplace(base);
        if (fresh) {
            const std::optional<std::string> text = ReadWholeFile(folder_ / (base + std::string(kPageEnding)), kMaxPageBytes);
            if (text) page->second = PageLinks(*text);
        }
        return std::any_of(page->second.begin(), page->second.end(), [&](const std::string& link) {
            return name.ends_with('/') ? link.starts_with(name) : link == name;
        });
    }

private:
    fs::path folder_;
    std::map<std::string, std::vector<std::string>> links_;
};

int RemoveOne(const fs::path& path, bool folder) {
    return ChangeFile(FileChange::Remove, path, [&] { return folder ? ::rmdir(path.c_str()) : ::unlink(path.c_str()); });
}

}  // namespace

std::vector<std::string> PageLinks(std::string_view page) {
    std::vector<std::string> links;
    constexpr std::string_view kOpen = "<img src=\"";
    for (auto at = page.find(kOpen); at != std::string_view::npos; at = page.find(kOpen, at + 1)) {
        std::string link;
        std::size_t c = at + kOpen.size();
        for (; c < page.size() && page[c] != '"'; ++c) {
            const auto hex = [&](std::size_t k) {
                const char h = page[k];
                return h >= '0' && h <= '9' ? h - '0' : h >= 'A' && h <= 'F' ? h - 'A' + 10 : h >= 'a' && h <= 'f' ? h - 'a' + 10 : -1;
            };
            if (page[c] == '%' && c + 2 < page.size() && hex(c + 1) >= 0 && hex(c + 2) >= 0) {
                link += static_cast<char>(hex(c + 1) * 16 + hex(c + 2));
                c += 2;
            } else {
                link += page[c];
            }
        }
        if (c < page.size()) links.push_back(std::move(link));
    }
    return links;
}

std::vector<std::string> ReplacedNames(const fs::path& folder, const std::string& base,
                                       const std::vector<std::string>& kept) {
    std::vector<std::string> names;
    const auto add = [&](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    const std::optional<std::string> page = ReadWholeFile(folder / (base + std::string(kPageEnding)), kMaxPageBytes);
    for (const std::string& link : page ? PageLinks(*page) : std::vector<std::string>{}) {
        if (ReportBaseOf(link) != base || std::find(kept.begin(), kept.end(), link) != kept.end()) continue;
        for (std::size_t slash = link.find('/'); slash != std::string::npos; slash = link.find('/', slash + 1))
            add(link.substr(0, slash + 1));
        add(link);
    }
    return names;
}

bool RemoveListed(const fs::path& folder, const std::vector<std::string>& names, const std::string& staging) {
    PagesInPlace pages(folder);
    bool done = true;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        const bool staged = IsStagedName(*name, staging);
        const std::optional<std::string> base = staged ? std::nullopt : ReportBaseOf(*name);
        if ((!staged && !base) || !ReachedByNoLink(folder, *name) || (base && pages.Link(*base, *name))) continue;
        const bool isFolder = name->ends_with('/');
        const fs::path path = folder / *name;
        struct stat status{};
        if (::lstat(path.c_str(), &status) != 0) continue;  // gone already
        // A report's entries as a save makes them; in its own folder an old file may be a link, kept as such.
        const bool fits = isFolder ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode) || (staged && S_ISLNK(status.st_mode));
        if (!fits) continue;
        const int error = RemoveOne(path, isFolder);
        // A folder that still holds something (the user's, another save's) stays.
        if (error != 0 && error != ENOENT && !isFolder) done = false;
    }
    return done;
}
