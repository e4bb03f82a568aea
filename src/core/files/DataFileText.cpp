/*
 * Builds the text of input-data files. RealField turns each real into a fixed 24-character
 * scientific field, AppendReal puts fields one after another on a line, and EndLine closes the
 * line with the platform's line end and clears the line-start flag that AppendReal checks before a
 * leading minus.
 */
#include "files/DataFileText.h"

#include "files/LineEnd.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

constexpr std::size_t kRealWidth = 24;

}  // namespace

std::string RealField(double value) {
    if (!std::isfinite(value)) {
        const std::string word = std::isnan(value) ? "Nan" : (value > 0 ? "Inf" : "-Inf");
        return std::string(kRealWidth - word.size(), ' ') + word;
    }
    std::array<char, 48> buf{};
    const auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value), std::chars_format::scientific, 16);
    const std::string_view sci(buf.data(), static_cast<std::size_t>(end - buf.data()));  // d.dddde[+-]xx
    const auto e = sci.find('e');
    // The exponent is written again so that it always has three digits: to_chars gives
    // "1.5000000000000000e+00" for 1.5, which becomes " 1.5000000000000000E+000".
    const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    std::array<char, 8> digits{};
    const auto [expEnd, expEc] = std::to_chars(digits.data(), digits.data() + digits.size(), std::abs(exponent));
    std::string expText(digits.data(), expEnd);
    expText.insert(0, 3 - expText.size(), '0');

    std::string field;
    field += value < 0 ? '-' : ' ';  // zero, also a negative zero, takes the blank
    field += sci.substr(0, e);
    field += 'E';
    field += exponent < 0 ? '-' : '+';
    field += expText;
    return field;
}

void DataFileText::AppendReal(double value) {
    const std::string field = RealField(value);
    // A negative field has no leading blank of its own, so one is added when another field comes
    // before it on the line; a positive field already starts with its blank.
    if (lineStarted_ && field.front() == '-') text_ += ' ';
    text_ += field;
    lineStarted_ = true;
}

void DataFileText::EndLine() {
    text_ += kLineEnd;
    lineStarted_ = false;
}

void DataFileText::Reals(std::initializer_list<double> values) {
    for (double v : values) AppendReal(v);
    EndLine();
}

void DataFileText::Byte(const unsigned char& value) {
    text_ += std::to_string(value);
    EndLine();
}

void DataFileText::Text(const std::string& value) {
    for (char c : value) text_ += c == '\r' || c == '\n' ? ' ' : c;
    EndLine();
}

void DataFileText::Header(std::string_view text) {
    text_ += text;
    EndLine();
}
