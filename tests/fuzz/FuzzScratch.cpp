#include "FuzzScratch.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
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
    static fs::file_time_type stamp = fs::file_time_type::clock::now();
    const fs::path path = FuzzFolder() / file;
    fs::create_directories(path.parent_path());
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) throw std::runtime_error("cannot write " + path.string());
    }
    stamp += std::chrono::seconds(1);
    fs::last_write_time(path, stamp);
}
