#include "files/SaveMark.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/FileChanges.h"
#include "files/FolderLock.h"
#include "files/NewFile.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFirstLine =
    "Orvena: папка сохранения. Перечисленное ниже удалит программа; не кладите сюда своих файлов.\n";
// More than a mark of the largest save holds.
constexpr std::size_t kMaxMarkBytes = 4 * 1024 * 1024;

// A name as one line: a backslash and a line end inside it escaped.
std::string Line(const std::string& name) {
    std::string line;
    for (const char c : name) {
        if (c == '\\' || c == '\n') line += '\\';
        line += c == '\n' ? 'n' : c;
    }
    return line + '\n';
}

// The names of the lines after the first; nothing when a line is cut or badly escaped.
bool ReadNames(std::string_view text, std::vector<std::string>& names) {
    std::string name;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '\n') {
            names.push_back(std::move(name));
            name.clear();
        } else if (c != '\\') {
            name += c;
        } else if (++k < text.size() && (text[k] == '\\' || text[k] == 'n')) {
            name += text[k] == 'n' ? '\n' : '\\';
        } else {
            return false;
        }
    }
    return name.empty();
}

}  // namespace

int SaveMark::Create(const fs::path& file) {
    Close();
    const int made = ChangeFile(FileChange::Write, file, [&] {
        fd_ = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        return fd_ < 0 ? -1 : 0;
    });
    if (made != 0) return made;
    // Locked before its first line is written: a mark found whole and unlocked is one of a save that ended.
    int error = LockDescriptor(fd_, file, true);
    if (LockRefused(error)) error = 0;
    if (error == 0) error = WriteAllOf(fd_, kFirstLine);
    if (error != 0) Close();
    return error;
}

bool SaveMark::TakeEnded(const fs::path& file) {
    Close();
    struct stat named{}, opened{};
    // A FIFO or a device is never opened (O_NONBLOCK as well, should one take the name meanwhile).
    if (::lstat(file.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return false;
    fd_ = ::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) return false;
    std::string text;
    const bool taken = ::fstat(fd_, &opened) == 0 && S_ISREG(opened.st_mode) &&
                       static_cast<std::size_t>(opened.st_size) <= kMaxMarkBytes &&
                       LockDescriptor(fd_, file, false) == 0;
    if (taken) {
        text.resize(static_cast<std::size_t>(opened.st_size));
        const ssize_t got = ::pread(fd_, text.data(), text.size(), 0);
        text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    if (!taken || !text.starts_with(kFirstLine) || !ReadNames(std::string_view(text).substr(kFirstLine.size()), names_)) {
        Close();
        return false;
    }
    return true;
}

int SaveMark::List(const std::vector<std::string>& names) {
    std::string lines;
    for (const std::string& name : names) lines += Line(name);
    if (const int error = WriteAllOf(fd_, lines)) return error;
    names_.insert(names_.end(), names.begin(), names.end());
    return 0;
}

void SaveMark::Forget(const std::string& name) {
    names_.erase(std::remove(names_.begin(), names_.end(), name), names_.end());
    std::string text(kFirstLine);
    for (const std::string& n : names_) text += Line(n);
    // Opened for appending: after the truncation the text is written from the start.
    if (::ftruncate(fd_, 0) == 0) WriteAllOf(fd_, text);
}

void SaveMark::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    names_.clear();
}
