#include "models/ItuGridFile.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "errors/FullPathText.h"
#include "text/Utf8.h"

namespace {

// At most this many characters of a bad token go into the message.
constexpr std::size_t kQuotedChars = 40;

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& what) {
    throw std::runtime_error("Файл карты ITU-R \u00ab" + FullPathText(file) + "\u00bb " + what);
}

// The smallest magnitude that rounds to infinity as a double: the largest
// double and half a unit in its last place (a tie, which rounds to even, up).
// Where a long double is a double, from_chars itself refuses what overflows.
constexpr long double kDoubleOverflow =
    std::numeric_limits<long double>::digits > std::numeric_limits<double>::digits
        ? static_cast<long double>(std::numeric_limits<double>::max()) + 0x1p970L
        : std::numeric_limits<long double>::infinity();

// One whole token as a number a double holds; false when it is not one.
bool ParseToken(std::string_view token, double& out) {
    bool negative = false;
    if (token.front() == '+' || token.front() == '-') {
        negative = token.front() == '-';
        token.remove_prefix(1);
    }
    // Decimal digits only: from_chars alone would also take "inf" and "nan".
    if (token.empty() || !(std::isdigit(static_cast<unsigned char>(token.front())) || token.front() == '.'))
        return false;
    long double value = 0;
    auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value, std::chars_format::general);
    if (ec != std::errc() || ptr != token.data() + token.size()) return false;
    // A magnitude a double cannot hold would become infinity, no more a number than "inf".
    if (value >= kDoubleOverflow) return false;
    out = static_cast<double>(negative ? -value : value);
    return true;
}

// One whole token written as an integer, digits after an optional sign, of at
// most 2147483647 in magnitude; false when it is not one ("7.0", "1e2").
bool ParseIntegerToken(std::string_view token, double& out) {
    const bool negative = token.front() == '-';
    if (token.front() == '+' || token.front() == '-') token.remove_prefix(1);
    if (token.empty() || token.find_first_not_of("0123456789") != std::string_view::npos) return false;
    std::int64_t value = 0;
    auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (ec != std::errc() || value > 2147483647) return false;
    out = static_cast<double>(negative ? -value : value);
    return true;
}

// The numbers of the file, at most `limit` of them; `limit` also sizes the
// first allocation, and a file too short to hold that many fails at once.
// With `integers` every token must be written as an integer.
std::vector<double> ReadNumbers(const std::filesystem::path& file, std::size_t limit, bool limited, bool integers) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail(file, "не удаётся открыть");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) Fail(file, "не удаётся прочитать");

    // Every number takes at least one character and one separator.
    if (limited && limit > text.size() / 2 + 1) Fail(file, "содержит меньше " + std::to_string(limit) + " чисел");
    std::vector<double> values;
    values.reserve(limited ? limit : text.size() / 2 + 1);

    size_t pos = 0, line = 1;
    while (values.size() < limit) {
        for (; pos < text.size() && IsSeparator(text[pos]); ++pos)
            if (text[pos] == '\n') ++line;
        if (pos == text.size()) break;
        const size_t start = pos;
        while (pos < text.size() && !IsSeparator(text[pos])) ++pos;
        const std::string_view token(text.data() + start, pos - start);
        double value = 0;
        if (!(integers ? ParseIntegerToken(token, value) : ParseToken(token, value)))
            Fail(file, std::string(integers ? "содержит не целое число" : "содержит не число") + " на месте " +
                           std::to_string(values.size() + 1) + " (строка " + std::to_string(line) + "): \u00ab" +
                           Utf8Shortened(token, kQuotedChars) + "\u00bb");
        values.push_back(value);
    }
    return values;
}

}  // namespace

ItuGrid ReadItuGrid(const std::filesystem::path& file, int rows, int cols) {
    const size_t count = static_cast<size_t>(rows) * static_cast<size_t>(cols);
    ItuGrid grid;
    grid.rows = rows;
    grid.cols = cols;
    grid.values = ReadNumbers(file, count, true, false);
    if (grid.values.size() < count)
        Fail(file, "содержит " + std::to_string(grid.values.size()) + " чисел, меньше " + std::to_string(count));
    return grid;
}

std::vector<double> ReadMapIntegers(const std::filesystem::path& file) {
    std::vector<double> values = ReadNumbers(file, std::numeric_limits<std::size_t>::max(), false, true);
    values.shrink_to_fit();
    return values;
}
