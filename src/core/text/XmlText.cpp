/*
 * Decodes the content of an XML element into plain UTF-8 text. XmlCharacterData scans from left to
 * right and copies CDATA sections verbatim. It pairs each "&" with the next ";" and hands the name
 * between them to Referenced, which resolves the five predefined entities and numeric references
 * through Utf8Of. Any byte that is not part of a recognised construct is copied unchanged.
 */
#include "text/XmlText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace {

constexpr std::string_view kCdataOpen = "<![CDATA[";
constexpr std::string_view kCdataClose = "]]>";

// UTF-8 bytes of a Unicode scalar value; nothing for 0, a surrogate or a value beyond U+10FFFF.
std::optional<std::string> Utf8Of(std::uint32_t c) {
    // Zero is refused along with surrogates and values above U+10FFFF, so "&#0;" stays as written.
    if (c == 0 || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return std::nullopt;
    std::string out;
    // U+00E9 (233) takes the two-byte branch: 0xC0|(233>>6) = 0xC3 and 0x80|(233&0x3F) = 0xA9.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// The characters a reference stands for, given what lies between "&" and ";".
std::optional<std::string> Referenced(std::string_view name) {
    if (name == "amp") return "&";
    if (name == "lt") return "<";
    if (name == "gt") return ">";
    if (name == "quot") return "\"";
    if (name == "apos") return "'";
    if (!name.starts_with('#')) return std::nullopt;
    name.remove_prefix(1);
    // Only a lowercase "x" marks hex. In "&#X41;" the "X" is not a decimal digit, so parsing fails
    // and the reference stays literal.
    const bool hex = name.starts_with('x');
    if (hex) name.remove_prefix(1);
    std::uint32_t code = 0;
    const auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), code, hex ? 16 : 10);
    // Rejects "&#;", numbers too large for 32 bits, and trailing non-digits such as "&#12a;".
    if (name.empty() || ec != std::errc() || ptr != name.data() + name.size()) return std::nullopt;
    return Utf8Of(code);
}

}  // namespace

std::string XmlCharacterData(std::string_view content) {
    std::string text;
    // The first ";" at or after the last "&" met, so that many "&" before one ";"
    // far away (or none) are not each a search to it.
    std::size_t semicolon = content.find(';');
    std::size_t i = 0;
    while (i < content.size()) {
        if (content.substr(i).starts_with(kCdataOpen)) {
            const std::size_t start = i + kCdataOpen.size();
            // An unclosed section runs to the end of the content, because find returns npos and
            // min clamps it to the size.
            const std::size_t end = std::min(content.find(kCdataClose, start), content.size());
            text += content.substr(start, end - start);
            // Clamping again keeps i at the end when the close marker was not found.
            i = std::min(end + kCdataClose.size(), content.size());
            continue;
        }
        if (content[i] == '&') {
            // The cached ";" is searched for again only when it lies before this "&", so each
            // search moves forward and the scan stays linear. npos is never below i, so once no
            // ";" is found, no further search runs.
            if (semicolon < i) semicolon = content.find(';', i);
            if (semicolon != std::string_view::npos) {
                // For "&lt;" the name is "lt". If Referenced refuses the name, the "&" is copied
                // as an ordinary byte and scanning resumes right after it. Decoded output is never
                // rescanned, so "&amp;lt;" gives "&lt;".
                if (const auto characters = Referenced(content.substr(i + 1, semicolon - i - 1))) {
                    text += *characters;
                    i = semicolon + 1;
                    continue;
                }
            }
        }
        text += content[i++];
    }
    return text;
}
