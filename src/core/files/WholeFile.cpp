#include "files/WholeFile.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

std::optional<std::string> ReadFileStart(const fs::path& file, std::size_t maxBytes) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    constexpr std::size_t kChunk = 1 << 16;
    while (bytes.size() < maxBytes && in) {
        const std::size_t had = bytes.size();
        bytes.resize(had + std::min(kChunk, maxBytes - had));
        in.read(bytes.data() + had, static_cast<std::streamsize>(bytes.size() - had));
        bytes.resize(had + static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    return ReadFileStart(file, std::numeric_limits<std::size_t>::max());
}

void WriteWholeFile(const fs::path& file, std::string_view bytes) {
    const auto fail = [&file] {
        return std::runtime_error("Ошибка ввода-вывода: не удалось записать файл " + file.string());
    };
    std::error_code ec;
    if (fs::is_directory(file, ec)) throw fail();
    fs::path temporary = file;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            fs::remove(temporary, ec);
            throw fail();
        }
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        fs::remove(temporary, ec);
        throw fail();
    }
}
