#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Reading side of the input-data files: the items of a file's table of lines,
// taken one after another by position (DataFileText is the writing side, with
// the same calls). Line ends LF, CR LF and a lone CR are all accepted.
//
// Every line must be there in full: a number that breaks the rules, a missing
// line or a line cut before its line end throws DataFileError, whose message
// names the line. Only the file's last line may end without a line end, as
// many text editors save it, and only when its last number is whole, as the
// program writes it (so that a file cut inside a value is refused): a line
// without a line end is an error as soon as another item is read after it.
// Callers read into a copy and keep it only when the whole file has been read.
class DataFileReader {
public:
    // `text` as DataFileTextOf returns it.
    explicit DataFileReader(std::string_view text) : text_(text) {}

    // One real, then the rest of its line.
    void Real(double& value);
    // As Real; a value below 1 is a fraction and is taken times 100 (0.995 is
    // 99.5). What is then outside the pages' range of 1 to 100 is refused like a
    // bad number, but for 0, the radio-link page's start-up value.
    void Availability(double& value);
    // Two reals, the second one the next number wherever it stands, then the rest of the line.
    void Pair(double& first, double& second);
    // An integer line whose lowest 8 bits are kept.
    void Byte(unsigned char& value);
    // The characters up to the line end, blanks kept.
    void Text(std::string& value);
    // A first line that names the kind of file: read, not compared.
    void Header(std::string_view);
    // The last line of a file, with no line end: every value of the columns in
    // order, each as the next number wherever it stands; a number the file ends
    // with must be whole, as at the end of any line. A file that has ended before
    // this line (with the line end of the line before) leaves the columns as they are.
    template <class... Columns>
    void LastLine(Columns&... columns) {
        ExpectLineEnded();
        if (AtEnd()) return;
        std::string_view last;
        ((ReadAll(columns, last)), ...);
        if (AtEnd()) EndFile(last);
    }
    // Pairs, one per line, up to the first one whose first value `ends` the list
    // (it is read), and up to the last element at most; the elements after it are 0.
    template <std::size_t N, class Ends>
    void PairList(std::array<double, N>& first, std::array<double, N>& second, Ends ends) {
        first.fill(0);
        second.fill(0);
        for (std::size_t i = 0; i < N; ++i) {
            Pair(first[i], second[i]);
            if (ends(first[i])) break;
        }
    }

    // True when no character at all remains.
    bool AtEnd() const { return pos_ >= text_.size(); }

private:
    // Every value of the column; `last` is left the token of the last one.
    template <class Column>
    void ReadAll(Column& column, std::string_view& last) {
        for (double& value : column) value = Number(last);
    }
    // The next token as a real.
    double Number();
    // As Number, and the token.
    double Number(std::string_view& token);
    // The next run of characters above code 32; a missing line when only blanks remain.
    std::string_view Token();
    // The rest of the current line and its line end, or EndFile at the end of the file.
    void EndLine(std::string_view lastNumber = {});
    // At the end of the file: the line that ends there counts as the last one,
    // when the number it ends with (if any) is whole.
    void EndFile(std::string_view lastNumber);
    // Refuses to read on after a line that had no line end.
    void ExpectLineEnded() const;
    [[noreturn]] void Missing() const;
    [[noreturn]] void Unfinished() const;
    [[noreturn]] void NotANumber(std::string_view token, std::size_t start) const;
    [[noreturn]] void AvailabilityOutOfRange(std::string_view token, std::size_t start) const;

    std::string_view text_;
    std::size_t pos_ = 0;
    bool lastLineRead_ = false;  // a line ended at the end of the file
};
