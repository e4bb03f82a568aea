#include "geodata/Tiles.h"

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <string>

#include "geodata/TileName.h"
#include "geodata/ZipEntry.h"

namespace {

std::atomic<std::uint64_t> loads = 0;
std::atomic<std::uint64_t> reads = 0;

constexpr std::int16_t kVoid = -32768;
constexpr std::uint64_t kSmallestLcv = 121 * 121;

// Grid side and resampling factor of a land-cover file, chosen by its size.
struct LcvLayout { int Side; int Factor; };
LcvLayout LayoutForSize(std::uint64_t bytes) {
    switch (bytes) {
        case 361ULL * 361: return {361, 10};
        case 1201ULL * 1201: return {1201, 3};
        case 3601ULL * 3601: return {3601, 1};
        default: return {121, 30};
    }
}

// Counts the load; false when the archive is missing.
bool CountAndFind(const std::filesystem::path& archive) {
    ++loads;
    std::error_code ec;
    return std::filesystem::exists(archive, ec);
}

}  // namespace

LandClass LcvTile::AtFine(int r, int c) const {
    if (!Present()) return lcNoData;
    const auto coarse = [this](int fine) { return static_cast<std::size_t>(std::nearbyint(static_cast<double>(fine) / Factor)); };
    return static_cast<LandClass>(Classes[coarse(r) * static_cast<std::size_t>(Side) + coarse(c)]);
}

std::filesystem::path HgtArchive(int a, int b) { return "GeoData/SRTM3/" + TileName(a, b) + ".hgt.zip"; }
std::filesystem::path LcvArchive(int a, int b) { return "GeoData/LCV/" + TileName(a, b) + ".lcv.zip"; }

HgtTile ReadHgtTile(const std::filesystem::path& archive, const std::string& file) {
    ++reads;
    HgtTile tile;
    ZipEntry entry(archive, file);
    constexpr std::uint64_t samples = static_cast<std::uint64_t>(HgtTile::kSide) * HgtTile::kSide;
    if (entry.Size() < 2 * samples)
        throw std::runtime_error("Файл высот " + file + " короче 1201 x 1201 отсчётов (" + std::to_string(entry.Size()) + " байт)");
    tile.Samples.resize(samples);
    entry.ReadPrefix(tile.Samples.data(), 2 * samples);
    // Big-endian samples; a void repeats the sample read before it in file order.
    auto* bytes = reinterpret_cast<const unsigned char*>(tile.Samples.data());
    std::int16_t previous = 0;
    for (std::uint64_t i = 0; i < samples; ++i) {
        const auto value = static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[2 * i] << 8 | bytes[2 * i + 1]));
        if (value != kVoid) previous = value;
        tile.Samples[i] = previous;
    }
    return tile;
}

LcvTile ReadLcvTile(const std::filesystem::path& archive, const std::string& file) {
    ++reads;
    LcvTile tile;
    ZipEntry entry(archive, file);
    if (entry.Size() < kSmallestLcv)
        throw std::runtime_error("Файл подстилающей поверхности " + file + " короче 121 x 121 байт (" +
                                 std::to_string(entry.Size()) + " байт)");
    const LcvLayout layout = LayoutForSize(entry.Size());
    tile.Side = layout.Side;
    tile.Factor = layout.Factor;
    tile.Classes.resize(static_cast<std::size_t>(layout.Side) * layout.Side);
    entry.ReadPrefix(tile.Classes.data(), tile.Classes.size());
    return tile;
}

HgtTile LoadHgtTile(int a, int b) {
    const std::filesystem::path archive = HgtArchive(a, b);
    return CountAndFind(archive) ? ReadHgtTile(archive, TileName(a, b) + ".hgt") : HgtTile{};
}

LcvTile LoadLcvTile(int a, int b) {
    const std::filesystem::path archive = LcvArchive(a, b);
    return CountAndFind(archive) ? ReadLcvTile(archive, TileName(a, b) + ".lcv") : LcvTile{};
}

std::uint64_t TileLoadCount() { return loads; }
std::uint64_t TileReadCount() { return reads; }
void CountTileLoad() { ++loads; }
