/*
 * Tests FirstInvalidUtf8, which gives the byte offset where the first ill-formed sequence starts
 * or nullopt when there is none, and Utf8Prefix, which keeps the first n characters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text/Utf8.h"

// Overlong forms, surrogates, values above U+10FFFF and cut sequences are each reported at their
// lead byte, not at the byte that shows the fault.
TEST(Utf8, FirstInvalidByte) {
    const struct {
        const char* what;
        std::string text;
        std::optional<std::size_t> invalidAt;
    } cases[] = {
        {"ASCII and Cyrillic", "abc Тест ok", std::nullopt},
        {"four-byte character", "a\xF0\x9F\x93\xA1", std::nullopt},
        {"highest character", "\xF4\x8F\xBF\xBF", std::nullopt},
        {"Windows-1251 text", "ok \xD2\xE5\xF1\xF2", 3},
        {"lone continuation byte", "a\x80", 1},
        {"overlong slash", "\xC0\xAF", 0},
        {"overlong three bytes", "\xE0\x80\xAF", 0},
        {"surrogate", "\xED\xA0\x80", 0},
        {"above U+10FFFF", "\xF4\x90\x80\x80", 0},
        {"cut sequence at the end", "ab\xD0", 2},
        {"lead byte without continuation", "\xD0z", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(FirstInvalidUtf8(c.text), c.invalidAt) << c.what;
}

TEST(Utf8, PrefixCountsCharactersNotBytes) {
    EXPECT_EQ(Utf8Prefix("Тест", 2), "Те");
    EXPECT_EQ(Utf8Prefix("ab", 5), "ab");
    // The four-byte character counts as one, so two characters end after it.
    EXPECT_EQ(Utf8Prefix("a\xF0\x9F\x93\xA1z", 2), "a\xF0\x9F\x93\xA1");
    EXPECT_EQ(Utf8Prefix("abc", 0), "");
}
