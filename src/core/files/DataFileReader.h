#pragma once

#include <string>
#include <string_view>

// Reading side of the input-data files: items are taken one after another,
// by position; line ends LF, CR LF and a lone CR are all accepted.
// A number that breaks the rules throws std::invalid_argument.
class DataFileReader {
public:
    explicit DataFileReader(std::string_view text) : text_(text) {}

    // Skips blanks and line ends before the number. Only blanks and line ends
    // left: 0. Nothing left at all: an error.
    double Real();
    // As Real, but nothing left at all also gives 0.
    long long Integer();
    // The characters up to the next line end, then the line end; empty at the end of the file.
    std::string String();
    // Skips the rest of the current line and its line end.
    void EndLine();
    // True when no character at all remains.
    bool AtEnd() const { return pos_ >= text_.size(); }

private:
    // The next run of characters above code 32; empty when only blanks remain.
    std::string_view Token();
    void SkipLineEnd();

    std::string_view text_;
    std::size_t pos_ = 0;
};
