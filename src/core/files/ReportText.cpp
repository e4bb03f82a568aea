/*
 * Text pieces shared by the HTML reports. HtmlXmlText escapes user text, RelativeAddress
 * percent-encodes picture paths for src attributes, and ReportFileText joins the lines, putting a
 * line end after each one.
 */
#include "files/ReportText.h"

#include "files/LineEnd.h"

std::string ReportHead(std::string_view title) {
    std::string head = "<!DOCTYPE html><html lang=\"ru\"><head><meta charset=\"utf-8\"><title>";
    head += title;
    head += "</title></head><body>";
    return head;
}

namespace {

// U+FFFE or U+FFFF (EF BF BE, EF BF BF in UTF-8) starts at `i`.
bool IsNotACharacterAt(std::string_view text, std::size_t i) {
    // The check i + 2 < size makes sure the third byte exists before it is read.
    return text.substr(i, 2) == "\xEF\xBF" && i + 2 < text.size() && (text[i + 2] == '\xBE' || text[i + 2] == '\xBF');
}

}  // namespace

std::string HtmlXmlText(std::string_view text) {
    std::string out;
    // This reserve is only a lower bound; entities make the output longer.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (IsNotACharacterAt(text, i)) {
            out += ' ';
            // This skips the two following bytes, and the loop's ++ skips the third, so three
            // bytes become one blank.
            i += 2;
            continue;
        }
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            case '\t':
            case '\n':
            case '\r': out += c; break;
            // Bytes at or above 128, as in multi-byte UTF-8, compare as unsigned and are kept as
            // they are.
            default: out += byte < 32 ? ' ' : c;
        }
    }
    return out;
}

std::string ReportDateLine(const ClockReading& c) {
    using std::to_string;
    // Fields are not zero-padded, so 09:07:05 is written as 9:7:5.
    return to_string(c.Day) + "." + to_string(c.Month) + "." + to_string(c.Year) + " г. " + to_string(c.Hour) + ":" +
           to_string(c.Minute) + ":" + to_string(c.Second) + "<br>";
}

std::string RelativeAddress(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address;
    for (char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        // The ASCII ranges are tested on the byte itself, so the locale has no effect.
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            address += c;
#ifdef _WIN32
        } else if (c == '\\') {
            // Windows separators become "/" in the address.
            address += '/';
#endif
        } else {
            // For example, a space (0x20) becomes "%20"; each byte of a Cyrillic letter is encoded
            // separately.
            address += '%';
            address += kHex[byte >> 4];
            address += kHex[byte & 15];
        }
    }
    return address;
}

std::string ReportPictureLine(std::string_view relativePath, std::string_view alt) {
    std::string line = "<img src=\"" + RelativeAddress(relativePath) + "\" alt=\"";
    // alt is inserted unescaped; callers pass fixed text.
    line += alt;
    line += "\">";
    return line;
}

std::string ReportFileText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += kLineEnd;
    }
    return text;
}
