#include "files/DefaultFileName.h"

#include <algorithm>

#include "files/ClockReading.h"

std::string FileNamePart(std::string_view text) {
    std::string part(text);
    std::replace(part.begin(), part.end(), '/', '_');
#ifdef _WIN32
    std::replace(part.begin(), part.end(), '\\', '_');
#endif
    return part;
}

std::string StationPairName(std::string_view prefix, std::string_view name1, std::string_view name2,
                            const ClockReading& clock) {
    return std::string(prefix) + "-" + FileNamePart(name1) + "-" + FileNamePart(name2) + "_" + FileStamp(clock);
}
