/*
 * Opens a KMZ read-only with libzip and scans its entries in directory order. Only the first bytes
 * of each .kml entry are inflated into memory and handed to the caller's test. The scan stops at
 * the first accepted entry or once the inflate budget is spent. The handle is owned by a
 * unique_ptr that discards the archive, so nothing is written back.
 */
#include "files/KmzKml.h"

#include <zip.h>

#include <algorithm>
#include <memory>

#include "text/AsciiCase.h"

namespace {

struct ZipDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

// The archive opened read-only from its file; nothing when it cannot be.
std::unique_ptr<zip_t, ZipDiscard> Open(const std::filesystem::path& archive) {
    int code = 0;
    // The libzip error code is not kept; a null handle simply means the archive could not be
    // opened.
    return std::unique_ptr<zip_t, ZipDiscard>(zip_open(archive.c_str(), ZIP_RDONLY, &code));
}

// Up to `room` bytes from the start of the entry; fewer when it is shorter or damaged.
std::string EntryHead(zip_t* archive, zip_uint64_t index, std::size_t room) {
    std::string head;
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file) return head;
    // Each read asks for no more than the room left, so the head never grows past room.
    char chunk[1 << 16];
    while (head.size() < room) {
        const zip_int64_t n = zip_fread(file, chunk, std::min(sizeof chunk, room - head.size()));
        // Zero ends the entry and a negative count is a read error; either way the bytes read so
        // far are kept.
        if (n <= 0) break;
        head.append(chunk, static_cast<std::size_t>(n));
    }
    zip_fclose(file);
    return head;
}

}  // namespace

std::optional<KmzKmls> KmlsInKmz(const std::filesystem::path& archive, std::size_t head, std::size_t budget,
                                 const std::function<bool(std::string_view)>& holds) {
    const std::unique_ptr<zip_t, ZipDiscard> zip = Open(archive);
    if (!zip) return std::nullopt;
    KmzKmls kmls;
    kmls.HasDocKml = zip_name_locate(zip.get(), "doc.kml", 0) >= 0;
    const zip_int64_t entries = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < entries && budget > 0 && !kmls.Holding; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* name = zip_get_name(zip.get(), index, 0);
        if (!name || !EndsWithCaseless(name, ".kml")) continue;
        // Each read is capped by the remaining budget, so the sum never exceeds budget and the
        // subtraction cannot wrap: head 1000 and budget 1500 read 1000 bytes, then at most 500.
        const std::string bytes = EntryHead(zip.get(), index, std::min(head, budget));
        budget -= bytes.size();
        if (holds(bytes)) kmls.Holding = name;
    }
    return kmls;
}
