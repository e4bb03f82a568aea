/*
 * Turns user-typed station names into parts of a proposed file name by replacing each disallowed
 * byte or C1 control character with one underscore, then joins two such parts with a prefix and a
 * clock stamp.
 */
#include "files/DefaultFileName.h"

#include "files/ClockReading.h"

namespace {

bool KeptInFileNamePart(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Control bytes below 0x20 and DEL are replaced; on Windows the backslash also separates paths
    // and is replaced too.
    if (byte < 0x20 || byte == 0x7F) return false;
#ifdef _WIN32
    if (c == '\\') return false;
#endif
    return c != '/' && c != '"';
}

// Whether a C1 control character (U+0080 to U+009F, in UTF-8 0xC2 0x80 to 0xC2 0x9F) starts at `text[at]`.
bool C1ControlAt(std::string_view text, std::size_t at) {
    return at + 1 < text.size() && static_cast<unsigned char>(text[at]) == 0xC2 &&
           static_cast<unsigned char>(text[at + 1]) >= 0x80 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

}  // namespace

std::string FileNamePart(std::string_view text) {
    std::string part;
    part.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool c1 = C1ControlAt(text, i);
        part += c1 || !KeptInFileNamePart(text[i]) ? '_' : text[i];
        // A C1 character takes two bytes, so the second is skipped and the pair gives a single
        // "_".
        if (c1) ++i;
    }
    return part;
}

std::string StationPairName(std::string_view prefix, std::string_view name1, std::string_view name2,
                            const ClockReading& clock) {
    return std::string(prefix) + "-" + FileNamePart(name1) + "-" + FileNamePart(name2) + "_" + FileStamp(clock);
}
