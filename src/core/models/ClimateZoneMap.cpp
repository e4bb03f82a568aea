#include "models/ClimateZoneMap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "errors/FullPathText.h"
#include "models/ItuGridCache.h"

namespace {

// Index counted from 0 of the nearest centre, `position` being measured in
// cells from the first centre; halves go to the even index counted from 1.
double NearestIndex(double position) { return std::nearbyint(position + 1) - 1; }

// Zone codes of one parse of the map.
struct ZoneGrid {
    std::shared_ptr<const ItuGrid> source;
    std::vector<unsigned char> zones;
};

ZoneGrid ZonesOf(std::shared_ptr<const ItuGrid> grid) {
    ZoneGrid result{grid, std::vector<unsigned char>(grid->values.size())};
    for (std::size_t i = 0; i < grid->values.size(); ++i)
        result.zones[i] = static_cast<unsigned char>(static_cast<std::int64_t>(grid->values[i]) & 0xFF);
    return result;
}

std::mutex zonesMutex;
std::shared_ptr<const ZoneGrid> lastZones;

// The zone codes of the map's present parse; made again only when the parse
// is a new one.
std::shared_ptr<const ZoneGrid> CachedZones(const std::filesystem::path& file) {
    std::shared_ptr<const ItuGrid> grid = CachedMapIntegers(file);
    {
        std::lock_guard lock(zonesMutex);
        if (lastZones && lastZones->source == grid) return lastZones;
    }
    auto zones = std::make_shared<const ZoneGrid>(ZonesOf(grid));
    std::lock_guard lock(zonesMutex);
    lastZones = zones;
    return zones;
}

void CheckFinite(double lat, double lon) {
    if (!std::isfinite(lat) || !std::isfinite(lon))
        throw std::invalid_argument("Середина трассы должна иметь числовые координаты");
}

constexpr std::size_t kCellValues = static_cast<std::size_t>(kClimateRows) * kClimateCols;
constexpr std::size_t kNodeValues = static_cast<std::size_t>(kClimateNodeRows) * kClimateNodeCols;

}  // namespace

ClimateCell ClimateCellOf(double lat, double lon) {
    CheckFinite(lat, lon);
    const double row = std::clamp(NearestIndex((89.75 - lat) * 2), 0.0, kClimateRows - 1.0);
    // Longitude in cells east of 179.75 W, brought into one turn.
    const double east = std::fmod(std::fmod(lon + 179.75, 360) + 360, 360) * 2;
    double col = NearestIndex(east);
    if (col >= kClimateCols) col -= kClimateCols;  // nearer to the first centre than to the last
    return {static_cast<int>(row), static_cast<int>(col)};
}

ClimateCell ClimateNodeOf(double lat, double lon) {
    CheckFinite(lat, lon);
    const double row = std::clamp(std::nearbyint(181 - 2 * lat) - 1, 0.0, kClimateNodeRows - 1.0);
    const double east = std::fmod(std::fmod(lon, 360) + 360, 360);
    const double col = std::nearbyint(2 * east + 1) - 1;  // 720 at most: the 360 E column
    return {static_cast<int>(row), static_cast<int>(col)};
}

unsigned char ClimateZone(const std::filesystem::path& file, double lat, double lon) {
    const std::shared_ptr<const ZoneGrid> zones = CachedZones(file);
    const std::size_t count = zones->zones.size();
    ClimateCell at{};
    int cols = 0;
    if (count == kCellValues) {
        at = ClimateCellOf(lat, lon);
        cols = kClimateCols;
    } else if (count == kNodeValues) {
        at = ClimateNodeOf(lat, lon);
        cols = kClimateNodeCols;
    } else {
        throw std::runtime_error("Карта климатических зон \"" + FullPathText(file) + "\" содержит " +
                                 std::to_string(count) + " значений; ожидается " + std::to_string(kCellValues) +
                                 " (360 x 720 ячеек) или " + std::to_string(kNodeValues) + " (361 x 721 узлов)");
    }
    return zones->zones[static_cast<std::size_t>(at.Row) * cols + at.Col];
}
