#include "files/DefaultFileName.h"

#include <algorithm>

std::string FileNamePart(std::string_view text) {
    std::string part(text);
    std::replace(part.begin(), part.end(), '/', '_');
#ifdef _WIN32
    std::replace(part.begin(), part.end(), '\\', '_');
#endif
    return part;
}
