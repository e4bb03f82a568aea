#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TestData.h"

// One entry of a test archive: its name inside the archive and its bytes.
struct ZipItem {
    std::string Name;
    std::string Data;
};

// Writes a zip archive holding the items uncompressed, or deflated when `deflate` is set.
void WriteZip(const std::filesystem::path& archive, const std::vector<ZipItem>& items, bool deflate = false);

// Rewrites what the archive records for its one entry, in the local header and
// the central directory alike, leaving the data as it is: the uncompressed size,
// respectively the checksum.
void RecordEntrySize(const std::filesystem::path& archive, std::uint32_t size);
void RecordEntryChecksum(const std::filesystem::path& archive, std::uint32_t crc);

// Bytes of a 1201 x 1201 big-endian height file; sample(r, c) for file row r (from the north), column c.
std::string HgtBytes(const std::function<int(int r, int c)>& sample);
// Bytes of a side x side land-cover file.
std::string LcvBytes(int side, const std::function<int(int r, int c)>& sample);

// Puts "GeoData/LCV/NAME.lcv.zip" holding NAME.lcv of side x side bytes below
// the working folder `folder`.
void PutLcvTile(const std::filesystem::path& folder, const std::string& name, int side,
                const std::function<int(int r, int c)>& sample);

// A scratch folder made the working directory while the object lives, with the
// tile folders "GeoData/SRTM3" and "GeoData/LCV" below it.
class TileFolder {
public:
    TileFolder();
    ~TileFolder();
    TileFolder(const TileFolder&) = delete;
    TileFolder& operator=(const TileFolder&) = delete;
    const std::filesystem::path& path() const { return dir_.path(); }

    // Puts "GeoData/SRTM3/NAME.hgt.zip" holding NAME.hgt.
    void PutHgt(const std::string& name, const std::function<int(int r, int c)>& sample) const;
    // Puts "GeoData/LCV/NAME.lcv.zip" holding NAME.lcv of side x side bytes.
    void PutLcv(const std::string& name, int side, const std::function<int(int r, int c)>& sample) const;

private:
    ScratchDir dir_;
    std::filesystem::path previous_;
};
