/*
 * Paints the two map pictures. A shared loop walks the visible 600 x 600 pixels row by row and
 * asks a per-map colour function for each pixel.
 */
#include "pages/maps/MapPictures.h"

#include "pages/maps/HeightBands.h"
#include "pages/maps/MapGrids.h"
#include "pages/maps/MapPixel.h"

namespace {

template <typename ColourOf>
MapPicture Paint(ColourOf colourOf) {
    // Only pixels 0..599 are painted; grid row and column 600 exist but never reach the pictures.
    MapPicture picture(static_cast<std::size_t>(kPictureSide) * kPictureSide);
    for (int y = 0; y < kPictureSide; ++y)
        for (int x = 0; x < kPictureSide; ++x) picture[static_cast<std::size_t>(y) * kPictureSide + x] = colourOf(x, y);
    return picture;
}

}  // namespace

MapPicture HeightMapPicture(const MapGrids& grids, const HeightBands& bands) {
    return Paint([&](int x, int y) {
        // Water overrides the height, so a lake is never coloured by its band.
        if (grids.LandCover[x][y] == lcWater) return kWaterColour;
        return kHeightBandColours[HeightBandOf(bands, grids.Heights[x][y])];
    });
}

MapPicture LandCoverPicture(const MapGrids& grids) {
    return Paint([&](int x, int y) { return LandClassColour(grids.LandCover[x][y]); });
}
