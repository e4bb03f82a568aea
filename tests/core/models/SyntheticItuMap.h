#pragma once

#include <filesystem>
#include <functional>

// Writes an ITU-R map file of a `step`-degree grid whose value at row i,
// column j (counted from 1) is value(i, j).
void WriteItuMap(const std::filesystem::path& file, double step, const std::function<double(int, int)>& value);

// The same with one value everywhere.
void WriteConstantItuMap(const std::filesystem::path& file, double step, double value);

// Makes `dir` the current directory until the object goes.
class CurrentDirScope {
public:
    explicit CurrentDirScope(const std::filesystem::path& dir);
    ~CurrentDirScope();
    CurrentDirScope(const CurrentDirScope&) = delete;
    CurrentDirScope& operator=(const CurrentDirScope&) = delete;

private:
    std::filesystem::path previous_;
};
