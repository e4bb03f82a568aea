#include <gtest/gtest.h>

#include <string>

#include "files/DefaultFileName.h"

TEST(DefaultFileName, EachControlCharacterBecomesOneUnderscoreAndAllElseStays) {
    const struct {
        std::string typed, part;
    } cases[] = {
        {"\xC2\x85", "_"},                                  // U+0085, next line
        {"a\xC2\x80" "b\xC2\x9F", "a_b_"},                  // the first and the last C1 character
        {"Ст1\xC2\x85\xC2\x8D", "Ст1__"},                   // one underscore per character, not per byte
        {"\xC2\xA0\xC2\xA9\xC2\x7F", "\xC2\xA0\xC2\xA9\xC2_"},  // U+00A0 and U+00A9 stay; DEL after a lead byte
        {"\xD0\x85\xD1\x85\xC3\x85", "\xD0\x85\xD1\x85\xC3\x85"},  // Ѕ, х, Å: 0x85 after another lead byte
        {"\xE2\x80\x85", "\xE2\x80\x85"},                   // U+2005 holds the bytes 0x80 0x85
        {"end\xC2", "end\xC2"},                             // a lead byte cut off at the end
        {std::string("\t\x7F\x01\0/\"", 6), "______"},
        {"Север |*?\\:'<&>", "Север |*?\\:'<&>"},
    };
    for (const auto& c : cases) EXPECT_EQ(FileNamePart(c.typed), c.part) << c.typed;
}
