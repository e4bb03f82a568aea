#pragma once

#include <string>
#include <string_view>

// The text that an XML element's content stands for: each CDATA section
// "<![CDATA[ … ]]>" taken as it is written (an unclosed one up to the end), and
// outside them the references "&amp;", "&lt;", "&gt;", "&quot;", "&apos;" and
// "&#N;" or "&#xH;" replaced by their characters (UTF-8). A reference that is
// none of these, or names no character, stays as it is written.
std::string XmlCharacterData(std::string_view content);
