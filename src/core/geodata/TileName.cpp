#include "geodata/TileName.h"

#include <cstdlib>

namespace {
// Digits of |v|; long long so that the magnitude of INT_MIN stays defined.
std::string Magnitude(int v) { return std::to_string(std::llabs(static_cast<long long>(v))); }

// The same meridian in -180..179.
int WrappedLongitude(int b) {
    const long long turn = 360;
    return static_cast<int>(((static_cast<long long>(b) + 180) % turn + turn) % turn - 180);
}
}  // namespace

std::string TileName(int a, int bAnyTurn) {
    const int b = WrappedLongitude(bAnyTurn);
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
