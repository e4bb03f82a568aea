#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// Writing side of the input-data files: the items of a file's table of lines,
// one item or one group of reals per line (DataFileReader reads them back with
// the same calls).

// A real as a 24-character field: sign position (blank or "-"), d.dddddddddddddddd,
// "E", exponent sign and three digits; 17 significant digits, so reading the
// text back gives the same double. Infinities and NaN are written right-aligned
// in the field as "Inf", "-Inf" and "Nan" (no reader accepts them).
std::string RealField(double value);

// Builds the text of an input-data file line by line.
class DataFileText {
public:
    void Real(const double& value) { Reals({value}); }
    void Availability(const double& value) { Reals({value}); }
    // Two reals on one line; a negative value after another gets a separating blank.
    void Pair(const double& first, const double& second) { Reals({first, second}); }
    void Byte(const unsigned char& value);
    // The string as it is; a CR or LF in it would split the line and is written as a blank.
    void Text(const std::string& value);
    void Header(std::string_view text);
    // The last line: every value of the columns in order, with no line end.
    template <class... Columns>
    void LastLine(const Columns&... columns) {
        ((AppendAll(columns)), ...);
    }
    // One pair per line for every element.
    template <std::size_t N, class Ends>
    void PairList(const std::array<double, N>& first, const std::array<double, N>& second, Ends) {
        for (std::size_t i = 0; i < N; ++i) Pair(first[i], second[i]);
    }

    const std::string& Contents() const { return text_; }

private:
    template <class Column>
    void AppendAll(const Column& column) {
        for (double v : column) AppendReal(v);
    }
    void Reals(std::initializer_list<double> values);
    void AppendReal(double value);
    void EndLine();

    std::string text_;
    bool lineStarted_ = false;
};
