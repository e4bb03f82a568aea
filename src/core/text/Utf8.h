#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Checks on UTF-8 text read from outside the program.

// Offset of the first byte that does not belong to a well-formed UTF-8
// sequence (overlong forms, surrogates and values above U+10FFFF included);
// nothing when the whole text is well-formed.
std::optional<std::size_t> FirstInvalidUtf8(std::string_view text);

// The first `maxChars` characters of well-formed UTF-8 text (all of it when shorter).
std::string_view Utf8Prefix(std::string_view text, std::size_t maxChars);

// The text as a message quotes it: its first `maxChars` characters, and "…"
// after them when the text is longer.
std::string Utf8Shortened(std::string_view text, std::size_t maxChars);
