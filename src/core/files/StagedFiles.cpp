#include "files/StagedFiles.h"

#include <cerrno>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "files/FileError.h"

namespace fs = std::filesystem;

namespace {

WriteFault& Fault() {
    static WriteFault fault;
    return fault;
}

// The umask of the process, for giving the temporary file the mode a newly created file gets.
mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Writes all the bytes; the system's error number, or 0.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}  // namespace

StagedFiles::~StagedFiles() {
    std::error_code ignored;
    for (const Staged& s : staged_)
        if (!s.Temporary.empty()) fs::remove(s.Temporary, ignored);
    if (committed_) return;
    for (auto folder = madeFolders_.rbegin(); folder != madeFolders_.rend(); ++folder)
        fs::remove(*folder, ignored);  // only when nothing else has come into it
}

void StagedFiles::Add(const fs::path& file, std::string_view bytes) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) throw FileError(FileError::Action::Write, file, EISDIR);
    // A new file of a name of its own: whatever lies at a fixed name beside the
    // file (a symbolic link included) is never opened or followed.
    std::string temporary = file.string() + ".partXXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) throw FileError(FileError::Action::Write, file, errno);
    int error = ::fchmod(fd, 0666 & ~CurrentUmask()) == 0 ? 0 : errno;
    if (error == 0 && Fault()) error = Fault()(file);
    if (error == 0) error = WriteAll(fd, bytes);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        fs::remove(temporary, ec);
        throw FileError(FileError::Action::Write, file, error);
    }
    staged_.push_back({file, std::move(temporary)});
}

void StagedFiles::MakeFolder(const fs::path& folder) {
    std::vector<fs::path> missing;  // the folder and its missing parents, innermost first
    std::error_code ec;
    for (fs::path f = folder; !f.empty() && !fs::exists(f, ec) && !ec; f = f.parent_path()) {
        missing.push_back(f);
        if (f == f.parent_path()) break;
    }
    fs::create_directories(folder, ec);
    for (auto f = missing.rbegin(); f != missing.rend(); ++f)
        if (fs::is_directory(*f, ec)) madeFolders_.push_back(*f);
}

void StagedFiles::RemoveOnCommit(const fs::path& file) { removed_.push_back(file); }

void StagedFiles::Commit() {
    for (Staged& s : staged_) {
        std::error_code ec;
        fs::rename(s.Temporary, s.File, ec);
        if (ec) throw FileError(FileError::Action::Write, s.File, ec.value());
        s.Temporary.clear();
    }
    committed_ = true;
    std::error_code ignored;
    for (const fs::path& file : removed_) fs::remove(file, ignored);
}

WriteFault SetWriteFault(WriteFault fault) {
    WriteFault previous = std::move(Fault());
    Fault() = std::move(fault);
    return previous;
}
