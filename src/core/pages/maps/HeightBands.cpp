/*
 * Finds the height span of the grids and splits it into ten equal bands. Heights are sorted into
 * bands by a downward search, and the lower band boundaries are formatted for the legend.
 */
#include "pages/maps/HeightBands.h"

#include <algorithm>

#include "pages/maps/MapGrids.h"
#include "text/NumberText.h"

HeightBands ScanHeightBands(const MapGrids& grids) {
    // The start values 10000 and -10000 let the first cell set both bounds; the grid always has
    // 601 x 601 cells.
    HeightBands bands{10000, -10000, 0};
    for (const auto& column : grids.Heights)
        for (const std::int16_t h : column) {
            bands.Min = std::min<int>(bands.Min, h);
            bands.Max = std::max<int>(bands.Max, h);
        }
    // Example: heights 100..600 give Width 50, so band k covers 100 + 50k to 150 + 50k.
    bands.Width = static_cast<double>(bands.Max - bands.Min) / 10;
    return bands;
}

int HeightBandOf(const HeightBands& bands, double height) {
    // Counting down puts a boundary height in the upper band: 150 is tested against band 1
    // (150..200) before band 0. Heights outside Min..Max fall through to band 0.
    for (int k = 9; k > 0; --k)
        if (bands.Min + k * bands.Width <= height && height <= bands.Min + (k + 1) * bands.Width) return k;
    return 0;
}

std::array<std::string, 10> BandBoundaryTexts(const HeightBands& bands) {
    std::array<std::string, 10> texts;
    for (int k = 0; k < 10; ++k) texts[k] = FormatRounded(bands.Min + k * bands.Width);
    return texts;
}
