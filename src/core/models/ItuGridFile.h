#pragma once

#include <filesystem>
#include <vector>

// The values of an ITU-R digital map held in memory: `rows` x `cols` doubles,
// row 1 at 90 N, column 1 at 0 E.
struct ItuGrid {
    int rows = 0;
    int cols = 0;
    std::vector<double> values;  // row by row

    // Value of row i, column j, both counted from 1.
    double At(int i, int j) const { return values[static_cast<size_t>(i - 1) * cols + (j - 1)]; }
};

// Reads the first rows x cols numbers of a map file (decimal numbers with ".",
// separated by white space; each read as an extended-precision number and kept
// as a double). A file that cannot be read, holds fewer numbers or a token that
// is not a number throws std::runtime_error naming the file.
ItuGrid ReadItuGrid(const std::filesystem::path& file, int rows, int cols);

// Every number of a map file of integers: each token written as one, digits
// after an optional sign, of at most 2147483647 in magnitude ("7.0" and "1e2"
// are none), kept as a double; errors as ReadItuGrid, a token that is no such
// integer named with its place as "не целое число".
std::vector<double> ReadMapIntegers(const std::filesystem::path& file);
