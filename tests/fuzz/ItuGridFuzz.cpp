// The ITU-R map reader on a file of the fuzzer's bytes. The first byte picks
// the grid step, so that small grids keep the inputs short; the rest is the file.
// Every value read must be finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "FuzzScratch.h"
#include "models/ItuGridFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    struct Shape { int rows, cols; };
    constexpr Shape kShapes[] = {{3, 5}, {5, 9}, {7, 13}, {13, 25}};  // steps 90, 45, 30 and 15 degrees
    const Shape shape = kShapes[data[0] % 4];
    PutFuzzFile("map.txt", data + 1, size - 1);
    try {
        const ItuGrid grid = ReadItuGrid("map.txt", shape.rows, shape.cols);
        if (grid.values.size() != static_cast<std::size_t>(shape.rows) * shape.cols) __builtin_trap();
        for (const double value : grid.values)
            if (!std::isfinite(value)) __builtin_trap();  // what a double cannot hold is refused, never kept
        (void)grid.At(shape.rows, shape.cols);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
