#include "files/DataFileReader.h"

#include <charconv>

#include "files/DataFileBytes.h"
#include "pages/Availability.h"
#include "text/Utf8.h"

namespace {

bool IsSpace(char c) { return static_cast<unsigned char>(c) <= 32; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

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

// True when the token is a real in full as the program writes it: a digit, ".",
// 16 digits, "E", a sign and 3 digits, after an optional "-".
bool IsWholeField(std::string_view s) {
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    return s.size() == 23 && Digits(s) == 1 && s[1] == '.' && Digits(s.substr(2)) == 16 && s[18] == 'E' &&
           (s[19] == '+' || s[19] == '-') && Digits(s.substr(20)) == 3;
}

// At most this many characters of a bad token go into the message.
constexpr std::size_t kQuotedChars = 40;

// The token in quotes as a message shows it, a long one cut with "…".
std::string Quoted(std::string_view token) { return "\"" + Utf8Shortened(token, kQuotedChars) + "\""; }

}  // namespace

void DataFileReader::Missing() const {
    throw DataFileError("Файл не прочитан: он обрывается, строки " + std::to_string(LineNumberAt(text_, pos_)) +
                        " в нем нет.");
}

void DataFileReader::Unfinished() const {
    throw DataFileError("Файл не прочитан: он обрывается, строка " + std::to_string(LineNumberAt(text_, pos_)) +
                        " не закончена.");
}

void DataFileReader::NotANumber(std::string_view token, std::size_t start) const {
    throw DataFileError("Файл не прочитан: в строке " + std::to_string(LineNumberAt(text_, start)) + " " +
                        Quoted(token) + " не является числом.");
}

void DataFileReader::AvailabilityOutOfRange(std::string_view token, std::size_t start) const {
    throw DataFileError("Файл не прочитан: в строке " + std::to_string(LineNumberAt(text_, start)) +
                        " доступность канала " + Quoted(token) + " не входит в пределы " + kAvailabilityRangeText + ".");
}

void DataFileReader::ExpectLineEnded() const {
    if (lastLineRead_) Unfinished();
}

std::string_view DataFileReader::Token() {
    ExpectLineEnded();
    while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
    if (AtEnd()) Missing();
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !IsSpace(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
}

double DataFileReader::Number() {
    std::string_view token;
    return Number(token);
}

double DataFileReader::Number(std::string_view& token) {
    token = Token();
    const std::size_t start = pos_ - token.size();
    if (!IsRealText(token)) NotANumber(token, start);
    std::string_view body = token;
    if (body.front() == '+' || body.front() == '-') body.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    // A value beyond the range of a double cannot be stored.
    if (ec != std::errc() || end != body.data() + body.size()) NotANumber(token, start);
    return token.front() == '-' ? -value : value;
}

void DataFileReader::EndLine(std::string_view lastNumber) {
    while (pos_ < text_.size() && !IsLineEnd(text_[pos_])) ++pos_;
    if (AtEnd()) {
        EndFile(lastNumber);
        return;
    }
    const bool cr = text_[pos_] == '\r';
    ++pos_;
    if (cr && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;  // CR LF; a lone CR ends the line too
}

void DataFileReader::EndFile(std::string_view lastNumber) {
    if (!lastNumber.empty() && !IsWholeField(lastNumber)) Unfinished();  // perhaps cut inside the number
    lastLineRead_ = true;
}

void DataFileReader::Real(double& value) {
    std::string_view token;
    value = Number(token);
    EndLine(token);
}

void DataFileReader::Availability(double& value) {
    std::string_view token;
    value = Number(token);
    if (value < 1) value *= 100;
    // 0 is the radio-link page's start-up value, and a file saved then holds it.
    if (value != 0 && !kAvailabilityRange.Accepts(value)) AvailabilityOutOfRange(token, pos_ - token.size());
    EndLine(token);
}

void DataFileReader::Pair(double& first, double& second) {
    first = Number();
    std::string_view token;
    second = Number(token);
    EndLine(token);
}

void DataFileReader::Byte(unsigned char& value) {
    const std::string_view token = Token();
    const std::size_t start = pos_ - token.size();
    // One optional sign, then decimal digits only.
    const std::string_view digits = token.substr(token.front() == '+' || token.front() == '-' ? 1 : 0);
    if (digits.empty() || Digits(digits) != digits.size()) NotANumber(token, start);
    std::string_view body = token;
    if (body.front() == '+') body.remove_prefix(1);
    long long whole = 0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), whole);
    if (ec != std::errc() || end != body.data() + body.size()) NotANumber(token, start);
    value = static_cast<unsigned char>(whole);  // its lowest 8 bits
    EndLine();
}

void DataFileReader::Text(std::string& value) {
    ExpectLineEnded();
    if (AtEnd()) Missing();
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !IsLineEnd(text_[pos_])) ++pos_;
    value.assign(text_.substr(start, pos_ - start));
    EndLine();
}

void DataFileReader::Header(std::string_view) {
    std::string ignored;
    Text(ignored);
}
