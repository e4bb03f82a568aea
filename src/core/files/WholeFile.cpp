/*
 * Reads files whole through POSIX calls and writes them through a StagedFiles holding a single
 * file. ReadInto serves all three readers: ReadWholeFile turns any error into nothing, and
 * ReadWholeFileInto turns it into a FileError carrying the error number. The two writers differ
 * only in the durability they pass to StagedFiles.
 */
#include "files/WholeFile.h"

#include <algorithm>
#include <array>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "errors/FileError.h"
#include "files/StagedFiles.h"

namespace fs = std::filesystem;

namespace {

// Appends the file's content, up to `maxBytes` bytes in all, to `bytes`; the
// system's error number when it cannot be opened or read, otherwise 0.
int ReadInto(const fs::path& file, std::size_t maxBytes, std::string& bytes) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat status{};
    // A folder can be opened read-only but not read as a file, so it is reported as EISDIR before
    // any read.
    int error = ::fstat(fd, &status) != 0 ? errno : S_ISDIR(status.st_mode) ? EISDIR : 0;
    // Room for all of it at once, as far as its size tells.
    if (error == 0 && status.st_size > 0)
        bytes.reserve(bytes.size() + std::min(maxBytes - bytes.size(), static_cast<std::size_t>(status.st_size)));
    std::array<char, 65536> chunk{};
    // Stops at end of file, at maxBytes, or at an error; a read interrupted by a signal (EINTR) is
    // simply tried again.
    while (error == 0 && bytes.size() < maxBytes) {
        // Never asks for more than is left below maxBytes, so bytes never grows past it.
        const ssize_t got = ::read(fd, chunk.data(), std::min(chunk.size(), maxBytes - bytes.size()));
        if (got == 0) break;
        if (got > 0)
            bytes.append(chunk.data(), static_cast<std::size_t>(got));
        else if (errno != EINTR)
            error = errno;
    }
    ::close(fd);
    return error;
}

void WriteStaged(const fs::path& file, std::string_view bytes, StagedFiles::Durability durability) {
    StagedFiles one(durability);
    one.Add(file, bytes);
    one.Commit();
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& file, std::size_t maxBytes) {
    std::string bytes;
    if (ReadInto(file, maxBytes, bytes) != 0) return std::nullopt;
    return bytes;
}

std::string ReadWholeFileOrThrow(const fs::path& file) {
    std::string bytes;
    ReadWholeFileInto(file, bytes);
    return bytes;
}

void ReadWholeFileInto(const fs::path& file, std::string& bytes) {
    // Emptied first, so a reused string keeps its capacity but holds only this file's bytes.
    bytes.clear();
    if (const int error = ReadInto(file, std::numeric_limits<std::size_t>::max(), bytes))
        throw FileError(FileError::Action::Read, file, error);
}

void WriteWholeFile(const fs::path& file, std::string_view bytes) {
    WriteStaged(file, bytes, StagedFiles::Durability::OnDisk);
}

void WriteScratchFile(const fs::path& file, std::string_view bytes) {
    WriteStaged(file, bytes, StagedFiles::Durability::Scratch);
}
