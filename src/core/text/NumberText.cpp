#include "text/NumberText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Whether a number text (digits with an optional "." and exponent, no sign)
// lies below 1: its first nonzero digit stands below the units once the
// exponent is applied ("0.05e1", "1e-400", but not "10e-1"). The exponent is
// counted only as far as decides this.
bool BelowOne(std::string_view s) {
    const std::size_t e = std::min(s.find_first_of("eE"), s.size());
    const std::string_view mantissa = s.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos) return true;  // zero
    // Place of the first nonzero digit: 0 for the units, -1 for the tenths.
    const long long place = first < point ? static_cast<long long>(point - first) - 1
                                          : -static_cast<long long>(first - point);
    std::string_view digits = s.substr(std::min(e + 1, s.size()));
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    long long exponent = 0;
    for (const char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000'000LL);
    return place + (negative ? -exponent : exponent) < 0;
}

// Parses `s` (no surrounding blanks) as one complete, finite number; false when
// it is not one. Words such as "inf" and "nan", and numbers beyond the range of a
// double, are not numbers; a number too small for a double is 0.
bool ParseComplete(std::string_view s, double& out) {
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s.front())) || s.front() == '.')) return false;
    double value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (ptr != s.data() + s.size()) return false;
    if (ec == std::errc::result_out_of_range) {
        // Beyond the range of a double either way: only a tiny number has a value.
        if (!BelowOne(s)) return false;
        value = 0.0;
    } else if (ec != std::errc()) {
        return false;
    }
    out = negative ? -value : value;
    return true;
}

std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "Nan";
    return value > 0 ? "+Inf" : "-Inf";
}

}  // namespace

std::optional<double> FieldTextToNumber(std::string_view text) {
    if (text.size() > 255) return std::nullopt;
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    double value = 0;
    if (!ParseComplete(text, value)) return std::nullopt;
    return value;
}

double TextToNumberStrict(std::string_view text, std::string_view where) {
    std::string_view s = text;
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    double value = 0;
    if (!ParseComplete(s, value))
        throw std::invalid_argument((where.empty() ? std::string() : std::string(where) + ": ") + "\u00ab" +
                                    std::string(text) + "\u00bb не является числом");
    return value;
}

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    std::array<char, 400> buf{};
    auto [ptr, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, decimals);
    std::string text(buf.data(), ptr);
    if (!text.empty() && text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string FormatGeneral(double value, int precision) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    if (value == 0) return "0";
    // Where both notations agree on positional text the library's shortest form
    // of the rounded digits is the same text, made without the steps below.
    if (const double size = std::fabs(value); precision == 15 && size >= 1e-4 && size < 1e14) {
        std::array<char, 64> buf{};
        auto [ptr, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::general, precision);
        return std::string(buf.data(), ptr);
    }
    // Round to the significant digits first, then decide on the notation.
    std::array<char, 64> buf{};
    auto [ptr, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific, precision - 1);
    std::string sci(buf.data(), ptr);
    const auto ePos = sci.find('e');
    const int exponent = std::stoi(sci.substr(ePos + 1));
    std::string mantissa = sci.substr(0, ePos);
    const bool negative = mantissa.front() == '-';
    if (negative) mantissa.erase(0, 1);
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent >= -5 && exponent < precision) {
        if (exponent < 0) {
            out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        } else if (static_cast<int>(digits.size()) <= exponent + 1) {
            out += digits + std::string(static_cast<size_t>(exponent + 1) - digits.size(), '0');
        } else {
            out += digits.substr(0, static_cast<size_t>(exponent + 1)) + "." + digits.substr(static_cast<size_t>(exponent + 1));
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += "E" + std::to_string(exponent);
    }
    return out;
}

std::string FormatRounded(double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    return FormatFixed(std::nearbyint(value), 0);
}

std::string FormatExponent(double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    std::array<char, 32> buf{};
    auto [ptr, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific, 3);
    std::string text(buf.data(), ptr);
    text[text.find('e')] = 'E';
    return text;
}
