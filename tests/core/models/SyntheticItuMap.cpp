/*
 * Writes synthetic ITU-R map files of any step, holding a computed or constant value, and switches
 * the working directory for a scope.
 */
#include "SyntheticItuMap.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <stdexcept>

void WriteItuMap(const std::filesystem::path& file, double step, const std::function<double(int, int)>& value) {
    // Rounding 180 / step gives an integer even for a step such as 1.125, where 180 / 1.125 = 160
    // and so 161 rows.
    const int rows = static_cast<int>(std::nearbyint(180 / step)) + 1;
    const int cols = static_cast<int>(std::nearbyint(360 / step)) + 1;
    std::ofstream out(file);
    // The classic locale keeps '.' as the decimal mark and no digit grouping, whatever the global
    // locale.
    out.imbue(std::locale::classic());
    // Seventeen digits let every double be read back exactly.
    out << std::setprecision(17);
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= cols; ++j) out << "  " << value(i, j);
        out << "\n";
    }
    // The check comes after all writes, so any failed write is reported.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WriteConstantItuMap(const std::filesystem::path& file, double step, double value) {
    WriteItuMap(file, step, [value](int, int) { return value; });
}

CurrentDirScope::CurrentDirScope(const std::filesystem::path& dir) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
}

// The destructor restores the folder current when the scope was made.
CurrentDirScope::~CurrentDirScope() { std::filesystem::current_path(previous_); }
