/*
 * Checks and shortens UTF-8 text byte by byte. FirstInvalidUtf8 steps through the text one
 * well-formed sequence at a time using SequenceLength and stops at the first position where no
 * sequence starts. Utf8Prefix and Utf8Shortened count characters by skipping continuation bytes,
 * so they expect text that has already passed that check.
 */
#include "text/Utf8.h"

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed sequence at the start of `s`, or 0.
std::size_t SequenceLength(std::string_view s) {
    const auto byte = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // The second byte's range is narrowed for some lead bytes, and later bytes only need the
    // 10xxxxxx form. For example, E0 A0 80 passes, but E0 9F BF (an overlong form) is refused at
    // byte 1.
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // no overlong forms
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // The size is checked first, so byte(1) and later reads stay inside `s` when the text ends in
    // the middle of a sequence.
    if (s.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (!IsContinuation(byte(k))) return 0;
    return length;
}

}  // namespace

std::optional<std::size_t> FirstInvalidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = SequenceLength(text.substr(pos));
        // The offset points to the lead byte of the broken sequence, not to the bad byte inside
        // it.
        if (length == 0) return pos;
        pos += length;
    }
    return std::nullopt;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t maxChars) {
    std::size_t pos = 0;
    // With maxChars 0 the loop never runs and the result is empty.
    for (std::size_t chars = 0; pos < text.size() && chars < maxChars; ++chars) {
        ++pos;
        while (pos < text.size() && IsContinuation(static_cast<unsigned char>(text[pos]))) ++pos;
    }
    return text.substr(0, pos);
}

std::string Utf8Shortened(std::string_view text, std::size_t maxChars) {
    const std::string_view shown = Utf8Prefix(text, maxChars);
    // The ellipsis is added only when bytes were cut off, so a text of exactly maxChars characters
    // comes back whole.
    return std::string(shown) + (shown.size() < text.size() ? "…" : "");
}
