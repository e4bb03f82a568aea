#include "geodata/TileName.h"

#include <cstdlib>

namespace {
// Digits of |v|; long long so that the magnitude of INT_MIN stays defined.
std::string Magnitude(int v) { return std::to_string(std::llabs(static_cast<long long>(v))); }
}  // namespace

std::string TileName(int a, int b) {
    std::string name;
    if (a >= 10) name = "N";
    else if (a >= 0) name = "N0";
    else if (a >= -9) name = "S0";
    else name = "S";
    name += Magnitude(a);
    if (b >= 100) name += "E";
    else if (b >= 10) name += "E0";
    else if (b >= 0) name += "E00";
    else if (b >= -9) name += "W00";
    else if (b >= -99) name += "W0";
    else name += "W";
    name += Magnitude(b);
    return name;
}
