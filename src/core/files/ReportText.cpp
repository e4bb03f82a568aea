#include "files/ReportText.h"

#include "files/LineEnd.h"

std::string HtmlXmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string ReportDateLine(const ClockReading& c) {
    using std::to_string;
    return to_string(c.Day) + "." + to_string(c.Month) + "." + to_string(c.Year) + " г. " + to_string(c.Hour) + ":" +
           to_string(c.Minute) + ":" + to_string(c.Second) + "<br>";
}

namespace {

// Letters, digits, "-._~/" and the characters of `alsoPlain` stay; every other byte becomes "%XX".
std::string PercentEncoded(std::string_view path, std::string_view alsoPlain) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address;
    for (char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~' || c == '/' ||
                           alsoPlain.find(c) != std::string_view::npos;
        if (plain) {
            address += c;
#ifdef _WIN32
        } else if (c == '\\') {
            address += '/';
#endif
        } else {
            address += '%';
            address += kHex[byte >> 4];
            address += kHex[byte & 15];
        }
    }
    return address;
}

}  // namespace

std::string ReportPictureLine(std::string_view picturePath) {
    std::string address = "file://";
    if (picturePath.empty() || picturePath.front() != '/') address += '/';  // a drive letter path
    address += PercentEncoded(picturePath, ":");
    return "<img src=\"" + address + "\"><h5></h5>";
}

std::string RelativeAddress(std::string_view relativePath) { return PercentEncoded(relativePath, ""); }

std::string ReportFileText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += kLineEnd;
    }
    return text;
}
