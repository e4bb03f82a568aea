/*
 * Selects the margin dots drawn over the maps: sampled cells whose margin falls into one of three
 * colour bands.
 */
#include "pages/maps/MarginDots.h"

#include "pages/maps/MapGrids.h"

namespace {

constexpr int kDotSpacing = 4;
// In land-only mode, classes up to this one compare as water or forest and are skipped.
constexpr LandClass kLastForest = lcForestSteppe;

}  // namespace

std::optional<MapRgb> MarginDotColour(double m) {
    // The negated test also gives a NaN margin no colour. Examples: 6 dB is red, 6.1 dB blue, 12.5
    // dB green.
    if (!(m > 0)) return std::nullopt;
    if (m <= 6) return kMarginRed;
    if (m <= 12) return kMarginBlue;
    return kMarginGreen;
}

std::vector<MarginDot> MarginDots(const MapGrids& grid, bool landOnly) {
    std::vector<MarginDot> dots;
    for (int x = 0; x < MapGrids::Size; x += kDotSpacing) {
        for (int y = 0; y < MapGrids::Size; y += kDotSpacing) {
            // The land-cover test comes first, so skipped cells never read their margin.
            if (landOnly && grid.LandCover[x][y] <= kLastForest) continue;
            if (const auto colour = MarginDotColour(grid.Margin[x][y])) dots.push_back({x, y, *colour});
        }
    }
    return dots;
}
