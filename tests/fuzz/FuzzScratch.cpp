#include "FuzzScratch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path MakeFolder() {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "orvena-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder in " + base.string());
    const fs::path folder = pattern;
    fs::current_path(folder);
    // Gone when the fuzzer exits normally; a crash leaves it for inspection.
    std::atexit([] { std::error_code ec; fs::remove_all(FuzzFolder(), ec); });
    return folder;
}

}  // namespace

const fs::path& FuzzFolder() {
    // Never destroyed: the exit handler still needs it.
    static const fs::path* folder = new fs::path(MakeFolder());
    return *folder;
}

void PutFuzzFile(const fs::path& file, const std::uint8_t* data, std::size_t size) {
    // Plain system calls: the file is written once for every input, and stream buffers would cost more than the reader.
    static timespec stamp = [] { timespec now{}; clock_gettime(CLOCK_REALTIME, &now); return now; }();
    const fs::path path = FuzzFolder() / file;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 && errno == ENOENT) {
        fs::create_directories(path.parent_path());
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    if (fd < 0) throw std::runtime_error("cannot write " + path.string());
    for (std::size_t done = 0; done < size;) {
        const ssize_t wrote = ::write(fd, data + done, size - done);
        if (wrote <= 0) {
            ::close(fd);
            throw std::runtime_error("cannot write " + path.string());
        }
        done += static_cast<std::size_t>(wrote);
    }
    ++stamp.tv_sec;
    const timespec times[2] = {stamp, stamp};
    if (::futimens(fd, times) != 0 || ::close(fd) != 0) throw std::runtime_error("cannot stamp " + path.string());
}
