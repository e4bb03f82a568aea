#include "files/WholeFile.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <system_error>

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
