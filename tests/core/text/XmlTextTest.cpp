/*
 * Tests XmlCharacterData: CDATA sections are copied as written, and outside them the five named
 * entities and numeric references are decoded.
 */
#include "text/XmlText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Unknown names, code 0, surrogates, values above U+10FFFF and malformed references stay as
// written, and so does "&#X442;" with its capital X.
TEST(XmlText, CdataIsTakenAsWrittenAndReferencesAreDecoded) {
    struct Case { const char* content; const char* text; };
    const Case cases[] = {
        {"Путь", "Путь"},
        {"<![CDATA[Путь]]>", "Путь"},
        {"  <![CDATA[A &amp; <B>]]> &amp; C", "  A &amp; <B> & C"},  // no reference inside CDATA
        {"&lt;&gt;&quot;&apos;&amp;amp;", "<>\"'&amp;"},
        {"&#1055;&#x443;&#X442;&#x1F600;", "Пу&#X442;\U0001F600"},
        {"&nbsp; &#0; &#xD800; &#x110000; &#; &#12a; & ;", "&nbsp; &#0; &#xD800; &#x110000; &#; &#12a; & ;"},
        {"a<![CDATA[b", "ab"},  // an unclosed section runs to the end
        {"<![CDATA[]]]]><![CDATA[>]]>", "]]>"},
    };
    for (const Case& c : cases) EXPECT_EQ(XmlCharacterData(c.content), c.text) << c.content;
}

}  // namespace
