#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Writing side of the input-data files: one item or one group of reals per line.

// A real as a 24-character field: sign position (blank or "-"), d.dddddddddddddddd,
// "E", exponent sign and three digits; 17 significant digits, so reading the
// text back gives the same double. Infinities and NaN are written right-aligned
// in the field as "Inf", "-Inf" and "Nan" (no reader accepts them).
std::string RealField(double value);

// Builds the text of an input-data file line by line.
class DataFileText {
public:
    // One real, or a group of reals on one line (a negative value after another gets a separating blank).
    DataFileText& Reals(std::initializer_list<double> values, bool endLine = true);
    template <class Range>
    DataFileText& RealRange(const Range& values, bool endLine = true) {
        for (double v : values) AppendReal(v);
        return EndItem(endLine);
    }
    DataFileText& Integer(long long value);
    // The string as it is; it must not hold a line end.
    DataFileText& String(std::string_view text);

    const std::string& Text() const { return text_; }

private:
    void AppendReal(double value);
    DataFileText& EndItem(bool endLine);

    std::string text_;
    bool lineStarted_ = false;
};
