#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

// What the bytes of an input-data file must be before its items are read.

// A data file that cannot be read: the message says why, and where.
class DataFileError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// These files are a few kilobytes; anything larger is not one of them.
inline constexpr std::size_t kMaxDataFileBytes = 1024 * 1024;

// The text of the file: a leading UTF-8 byte-order mark is skipped. Throws
// DataFileError for more than kMaxDataFileBytes bytes and for text that is not UTF-8.
std::string_view DataFileTextOf(std::string_view bytes);

// The number (from 1) of the line that holds offset `pos`; LF, CR LF and a lone CR each end a line.
std::size_t LineNumberAt(std::string_view text, std::size_t pos);
