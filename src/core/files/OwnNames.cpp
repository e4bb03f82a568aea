#include "files/OwnNames.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>
#include <unordered_map>
#include <unordered_set>

#include <fcntl.h>
#include <unistd.h>

#include "files/FileChanges.h"
#include "files/SaveFolderNames.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPictureEnding = ".bmp", kPictureFolderEnding = "_files";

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
std::optional<std::string_view> ReportBaseOf(std::string_view name) {
    const bool folder = name.ends_with('/');
    if (folder) name.remove_suffix(1);
    const std::vector<std::string_view> parts = Parts(name);
    if (std::any_of(parts.begin(), parts.end(), [](std::string_view p) { return p.empty() || p == "." || p == ".."; }))
        return std::nullopt;
    const std::string_view first = parts[0];
    if (parts.size() == 1 && !folder && first.ends_with(kPictureEnding) && first.size() > kPictureEnding.size())
        return first.substr(0, first.size() - kPictureEnding.size());
    if (!first.ends_with(kPictureFolderEnding) || first.size() == kPictureFolderEnding.size()) return std::nullopt;
    const bool fits = (parts.size() == 1 && folder) ||
                      (parts.size() == 2 && folder && IsFreshName(parts[1], "")) ||
                      (parts.size() == 2 && !folder && IsPointPicture(parts[1])) ||
                      (parts.size() == 3 && !folder && IsFreshName(parts[1], "") && IsPointPicture(parts[2]));
    if (!fits) return std::nullopt;
    return first.substr(0, first.size() - kPictureFolderEnding.size());
}

// An open folder, closed when it goes or another takes its place (errno kept).
class OpenFolder {
public:
    explicit OpenFolder(int fd) : Fd(fd) {}
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(OpenFolder&& other) noexcept {
        std::swap(Fd, other.Fd);
        return *this;
    }
    ~OpenFolder() {
        const int error = errno;
        if (Fd >= 0) ::close(Fd);
        errno = error;
    }
    // AT_FDCWD stands for no folder opened: paths are then taken as they are.
    int Fd;
};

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
        at = c;
    }
    return links;
}

std::vector<OwnEntry> TakenOverEntries(const fs::path& folder, const std::string& base, std::string_view page,
                                       const std::vector<std::string>& kept) {
    const std::unordered_set<std::string_view> keep(kept.begin(), kept.end());
    const OpenFolder opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.Fd < 0) return {};
    // Each name looked at once: whether it is there, of its kind.
    std::unordered_map<std::string, bool> seen;
    std::vector<OwnEntry> entries;
    const auto add = [&](std::string name) {
        const auto [at, fresh] = seen.try_emplace(name, false);
        if (!fresh) return at->second;
        const std::optional<FileEntry> entry = EntryAt(opened.Fd, name.c_str());
        const FileEntry::Kind kind = name.ends_with('/') ? FileEntry::Kind::Folder : FileEntry::Kind::File;
        at->second = entry && entry->Type == kind;
        if (at->second) entries.push_back({std::move(name), *entry});
        return at->second;
    };
    for (const std::string& link : PageLinks(page)) {
        if (ReportBaseOf(link) != base || keep.contains(link)) continue;
        // Nothing is in a folder that is not there.
        bool there = true;
        for (std::size_t slash = link.find('/'); there && slash != std::string::npos; slash = link.find('/', slash + 1))
            there = add(link.substr(0, slash + 1));
        if (there) add(link);
    }
    return entries;
}

int RemoveOwn(const fs::path& folder, const OwnEntry& own) {
    const bool isFolder = own.Name.ends_with('/');
    const std::string_view name = std::string_view(own.Name).substr(0, own.Name.size() - (isFolder ? 1 : 0));
    const std::vector<std::string_view> parts = Parts(name);
    // Each folder on the way a real folder, never a link; an entry of `folder` itself by its path.
    OpenFolder at(parts.size() > 1 ? ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : AT_FDCWD);
    for (std::size_t k = 0; at.Fd >= 0 && k + 1 < parts.size(); ++k)
        at = OpenFolder{::openat(at.Fd, std::string(parts[k]).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
    if (at.Fd < 0 && at.Fd != AT_FDCWD) return errno == ENOENT || errno == ELOOP || errno == ENOTDIR ? 0 : errno;
    const fs::path shown = folder / name;
    const std::string last = parts.size() > 1 ? std::string(parts.back()) : shown.string();
    const auto same = [&] {
        const std::optional<FileEntry> there = EntryAt(at.Fd, last.c_str());
        return there && there->SameAs(own.Entry);
    };
    if (!same()) return 0;  // gone, or another entry now: it stays
    // Compared again right before it goes: another copy may have saved there meanwhile.
    const int error = ChangeFile(FileChange::Remove, shown, [&] {
        return !same() ? 0 : ::unlinkat(at.Fd, last.c_str(), isFolder ? AT_REMOVEDIR : 0);
    });
    return error == ENOENT || (isFolder && (error == ENOTEMPTY || error == EEXIST)) ? 0 : error;
}
