#include "files/WholeFile.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const fs::path& file, std::size_t maxBytes) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    std::array<char, 65536> chunk{};
    while (bytes.size() < maxBytes && in) {
        in.read(chunk.data(), static_cast<std::streamsize>(std::min(chunk.size(), maxBytes - bytes.size())));
        bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

namespace {

// The umask of the process, for giving the temporary file the mode a newly created file gets.
mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

void WriteWholeFile(const fs::path& file, std::string_view bytes) {
    const auto fail = [&file] {
        const std::u8string name = file.u8string();
        return std::runtime_error("Ошибка ввода-вывода: не удалось записать файл " +
                                  std::string(name.begin(), name.end()));
    };
    std::error_code ec;
    if (fs::is_directory(file, ec)) throw fail();
    // A new file of a name of its own: whatever lies at a fixed name beside the
    // file (a symbolic link included) is never opened or followed.
    std::string temporary = file.string() + ".partXXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) throw fail();
    const bool written = ::fchmod(fd, 0666 & ~CurrentUmask()) == 0 && WriteAll(fd, bytes);
    if (::close(fd) != 0 || !written) {
        fs::remove(temporary, ec);
        throw fail();
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        fs::remove(temporary, ec);
        throw fail();
    }
}
