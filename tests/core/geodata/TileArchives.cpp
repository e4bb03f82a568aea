/*
 * Builds the zip archives and raw tile bytes that the geodata tests load. WriteZip packs in-memory
 * items with libzip. RecordEntrySize and RecordEntryChecksum then patch the written file so the
 * one entry's recorded size or CRC disagrees with its data. HgtBytes and LcvBytes lay samples out
 * row by row. TileFolder makes a scratch folder holding the GeoData tile folders and makes it the
 * working directory, so the tests' relative "GeoData/..." paths land inside it until the object is
 * destroyed.
 */
#include "TileArchives.h"

#include <zip.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

void WriteZip(const std::filesystem::path& archive, const std::vector<ZipItem>& items, bool deflate) {
    int code = 0;
    zip_t* za = zip_open(archive.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!za) throw std::runtime_error("cannot create " + archive.string());
    for (const ZipItem& item : items) {
        // With freep 0, libzip neither copies nor frees the buffer, so item.Data must stay alive
        // until zip_close reads it; the items reference outlives that call.
        zip_source_t* source = zip_source_buffer(za, item.Data.data(), item.Data.size(), 0);
        const zip_int64_t index = zip_file_add(za, item.Name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // A source that was not added still belongs to the caller, so it is freed before the
            // archive is discarded unwritten.
            zip_source_free(source);
            zip_discard(za);
            throw std::runtime_error("cannot add " + item.Name);
        }
        // Deflated entries use level 9; stored entries take level 0, which libzip uses with store.
        zip_set_file_compression(za, static_cast<zip_uint64_t>(index), deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, deflate ? 9 : 0);
    }
    // libzip writes the file only here, so write errors surface at close rather than at
    // zip_file_add.
    if (zip_close(za) != 0) throw std::runtime_error("cannot write " + archive.string());
}

namespace {

// Overwrites a little-endian 32-bit field of the archive's one entry at the
// given offsets into its local header and its central directory record.
void SetEntryField(const std::filesystem::path& archive, std::size_t localOffset, std::size_t centralOffset,
                   std::uint32_t value) {
    std::string bytes;
    {
        std::ifstream in(archive, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The local header must start the file, and the last central record is taken. In a one-entry
    // archive, both belong to that entry.
    const std::size_t local = bytes.find("PK\x03\x04"), central = bytes.rfind("PK\x01\x02");
    if (local != 0 || central == std::string::npos) throw std::runtime_error("no single entry in " + archive.string());
    for (const std::size_t at : {local + localOffset, central + centralOffset})
        for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>(value >> (8 * k) & 0xFF);
    std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

// By the zip format, the uncompressed size sits at offset 22 of the local header and 24 of the
// central record; the CRC-32 sits at 14 and 16.
void RecordEntrySize(const std::filesystem::path& archive, std::uint32_t size) { SetEntryField(archive, 22, 24, size); }
void RecordEntryChecksum(const std::filesystem::path& archive, std::uint32_t crc) { SetEntryField(archive, 14, 16, crc); }

std::string HgtBytes(const std::function<int(int r, int c)>& sample) {
    std::string bytes;
    // 1201 × 1201 two-byte samples make 2,884,802 bytes.
    bytes.reserve(2 * 1201 * 1201);
    for (int r = 0; r < 1201; ++r)
        for (int c = 0; c < 1201; ++c) {
            // Casting through uint16_t keeps negative heights in two's complement, so -400 becomes
            // 0xFE70, stored as FE then 70.
            const auto v = static_cast<unsigned>(static_cast<std::uint16_t>(sample(r, c)));
            bytes.push_back(static_cast<char>(v >> 8));
            bytes.push_back(static_cast<char>(v & 0xFF));
        }
    return bytes;
}

std::string LcvBytes(int side, const std::function<int(int r, int c)>& sample) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(side) * side);
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c) bytes.push_back(static_cast<char>(sample(r, c)));
    return bytes;
}

void PutLcvTile(const std::filesystem::path& folder, const std::string& name, int side,
                const std::function<int(int r, int c)>& sample) {
    std::filesystem::create_directories(folder / "GeoData" / "LCV");
    WriteZip(folder / "GeoData" / "LCV" / (name + ".lcv.zip"), {{name + ".lcv", LcvBytes(side, sample)}});
}

// The current directory is captured in the initializer, before the body switches to the scratch
// folder, so the destructor can return to it.
TileFolder::TileFolder() : previous_(std::filesystem::current_path()) {
    std::filesystem::create_directories(dir_.path() / "GeoData" / "SRTM3");
    std::filesystem::create_directories(dir_.path() / "GeoData" / "LCV");
    std::filesystem::current_path(dir_.path());
}

// The body runs before dir_ is destroyed, so the working directory has already left the scratch
// folder by then.
TileFolder::~TileFolder() { std::filesystem::current_path(previous_); }

void TileFolder::PutHgt(const std::string& name, const std::function<int(int r, int c)>& sample) const {
    WriteZip(dir_.path() / "GeoData" / "SRTM3" / (name + ".hgt.zip"), {{name + ".hgt", HgtBytes(sample)}});
}

void TileFolder::PutLcv(const std::string& name, int side, const std::function<int(int r, int c)>& sample) const {
    PutLcvTile(dir_.path(), name, side, sample);
}
