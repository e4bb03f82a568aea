#include "files/DataFileReader.h"

#include <charconv>
#include <stdexcept>

namespace {

bool IsSpace(char c) { return static_cast<unsigned char>(c) <= 32; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

[[noreturn]] void Invalid(std::string_view token) {
    throw std::invalid_argument("Неверные данные в файле: \"" + std::string(token) + "\" не является числом");
}

// Length of the run of digits at the start of `s`.
std::size_t Digits(std::string_view s) {
    std::size_t n = 0;
    while (n < s.size() && IsDigit(s[n])) ++n;
    return n;
}

// True when the token is, in full, an optional sign, digits with an optional "."
// (at least one digit in all) and an optional exponent.
bool IsRealText(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = Digits(s.substr(i));
    i += digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        const std::size_t fraction = Digits(s.substr(i));
        digits += fraction;
        i += fraction;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        const std::size_t exponent = Digits(s.substr(i));
        if (exponent == 0) return false;
        i += exponent;
    }
    return i == s.size();
}

}  // namespace

std::string_view DataFileReader::Token() {
    while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !IsSpace(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
}

double DataFileReader::Real() {
    if (AtEnd()) throw std::invalid_argument("Неверные данные в файле: файл закончился раньше времени");
    const std::string_view token = Token();
    if (token.empty()) return 0;
    if (!IsRealText(token)) Invalid(token);
    const bool negative = token.front() == '-';
    std::string_view body = token;
    if (body.front() == '+' || body.front() == '-') body.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    // A value beyond the range of a double cannot be stored.
    if (ec != std::errc() || end != body.data() + body.size()) Invalid(token);
    return negative ? -value : value;
}

long long DataFileReader::Integer() {
    const std::string_view token = Token();
    if (token.empty()) return 0;
    std::string_view body = token;
    if (body.front() == '+') body.remove_prefix(1);
    long long value = 0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec != std::errc() || end != body.data() + body.size()) Invalid(token);
    return value;
}

std::string DataFileReader::String() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !IsLineEnd(text_[pos_])) ++pos_;
    std::string value(text_.substr(start, pos_ - start));
    SkipLineEnd();
    return value;
}

void DataFileReader::EndLine() {
    while (pos_ < text_.size() && !IsLineEnd(text_[pos_])) ++pos_;
    SkipLineEnd();
}

void DataFileReader::SkipLineEnd() {
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;  // CR LF or a lone CR
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
}
