#include "files/DefaultFileName.h"

#include <algorithm>

#include "files/ClockReading.h"

namespace {

bool KeptInFileNamePart(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
#ifdef _WIN32
    if (c == '\\') return false;
#endif
    return c != '/' && c != '"';
}

}  // namespace

std::string FileNamePart(std::string_view text) {
    std::string part(text);
    std::replace_if(part.begin(), part.end(), [](char c) { return !KeptInFileNamePart(c); }, '_');
    return part;
}

std::string StationPairName(std::string_view prefix, std::string_view name1, std::string_view name2,
                            const ClockReading& clock) {
    return std::string(prefix) + "-" + FileNamePart(name1) + "-" + FileNamePart(name2) + "_" + FileStamp(clock);
}
