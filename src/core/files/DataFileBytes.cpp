/*
 * Checks the raw bytes of an input-data file before it is parsed: a size limit, then an optional
 * UTF-8 byte-order mark is dropped, then a UTF-8 check whose error names the line of the first bad
 * byte, found by LineNumberAt.
 */
#include "files/DataFileBytes.h"

#include <optional>
#include <string>

#include "text/Utf8.h"

std::string_view DataFileTextOf(std::string_view bytes) {
    if (bytes.size() > kMaxDataFileBytes)
        throw DataFileError("Файл не прочитан: он больше 1 МБ, а файл исходных данных занимает несколько килобайт.");
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
    if (const std::optional<std::size_t> bad = FirstInvalidUtf8(bytes))
        throw DataFileError("Файл не прочитан: строка " + std::to_string(LineNumberAt(bytes, *bad)) +
                            " не в кодировке UTF-8 (возможно, файл записан в другой кодировке, например Windows-1251).");
    return bytes;
}

std::size_t LineNumberAt(std::string_view text, std::size_t pos) {
    std::size_t line = 1;
    for (std::size_t k = 0; k < pos && k < text.size(); ++k) {
        if (text[k] == '\n' || (text[k] == '\r' && (k + 1 >= text.size() || text[k + 1] != '\n'))) ++line;
    }
    return line;
}
