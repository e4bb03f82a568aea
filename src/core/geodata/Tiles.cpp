#include "geodata/Tiles.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "geodata/TileName.h"
#include "geodata/ZipEntry.h"

namespace {

std::atomic<std::uint64_t> loads = 0;
std::atomic<std::uint64_t> reads = 0;

constexpr std::int16_t kVoid = -32768;
constexpr std::uint64_t kHgtSamples = static_cast<std::uint64_t>(HgtTile::kSide) * HgtTile::kSide;
constexpr std::uint64_t kHgtBytes = 2 * kHgtSamples;
constexpr std::uint64_t kLargestLcv = 3601ULL * 3601;

// Grid side and resampling factor of a land-cover file, chosen by its size;
// side 0 for a size that is no land-cover grid.
struct LcvLayout { int Side; int Factor; };
LcvLayout LayoutForSize(std::uint64_t bytes) {
    switch (bytes) {
        case 121ULL * 121: return {121, 30};
        case 361ULL * 361: return {361, 10};
        case 1201ULL * 1201: return {1201, 3};
        case kLargestLcv: return {3601, 1};
        default: return {0, 0};
    }
}

// A file size as a refusal gives it: "3601 × 3601 точек" for a square grid of
// samples of `sampleBytes` bytes each, otherwise "N байт".
std::string SizeText(std::uint64_t bytes, std::uint64_t sampleBytes) {
    const std::uint64_t samples = bytes / sampleBytes;
    const auto side = static_cast<std::uint64_t>(std::nearbyint(std::sqrt(static_cast<long double>(samples))));
    if (bytes == 0 || bytes % sampleBytes != 0 || side * side != samples) return std::to_string(bytes) + " байт";
    return std::to_string(side) + " × " + std::to_string(side) + " точек";
}

// Why a tile file is refused, or "" when it is read: the archive records
// `recorded` bytes, a read with room for `room` bytes gave `got` (room + 1 for
// more), and `fits` tells whether the recorded size is a grid of its kind,
// described by `wanted`. Sizes that disagree are refused before a size that
// fits no grid.
std::string SizeRefusal(std::uint64_t recorded, std::uint64_t got, std::uint64_t room, bool fits,
                        std::uint64_t sampleBytes, const std::string& wanted) {
    const bool more = got > room;
    if (more ? recorded <= room : got != recorded)
        return "в архиве записано " + std::to_string(recorded) + " байт, а распаковано " + (more ? "больше" : std::to_string(got));
    return fits ? "" : SizeText(recorded, sampleBytes) + ", нужен " + wanted;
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
    std::vector<std::int16_t> samples(kHgtSamples);
    const std::uint64_t got = entry.Read(samples.data(), kHgtBytes);
    tile.Refusal = SizeRefusal(entry.Size(), got, kHgtBytes, entry.Size() == kHgtBytes, 2, "тайл SRTM3 1201 × 1201");
    if (!tile.Refusal.empty()) return tile;
    // Big-endian samples; a void repeats the sample read before it in file order.
    auto* bytes = reinterpret_cast<const unsigned char*>(samples.data());
    std::int16_t previous = 0;
    for (std::uint64_t i = 0; i < kHgtSamples; ++i) {
        const auto value = static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[2 * i] << 8 | bytes[2 * i + 1]));
        if (value != kVoid) previous = value;
        samples[i] = previous;
    }
    tile.Samples = std::move(samples);
    return tile;
}

LcvTile ReadLcvTile(const std::filesystem::path& archive, const std::string& file) {
    ++reads;
    LcvTile tile;
    ZipEntry entry(archive, file);
    // Room for what the archive records, never more than the largest grid.
    const std::uint64_t room = std::min(entry.Size(), kLargestLcv);
    std::vector<std::uint8_t> classes(room);
    const std::uint64_t got = entry.Read(classes.data(), room);
    const LcvLayout layout = LayoutForSize(entry.Size());
    tile.Refusal = SizeRefusal(entry.Size(), got, room, layout.Side != 0, 1,
                               "тайл 121 × 121, 361 × 361, 1201 × 1201 или 3601 × 3601");
    if (!tile.Refusal.empty()) return tile;
    tile.Side = layout.Side;
    tile.Factor = layout.Factor;
    tile.Classes = std::move(classes);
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
