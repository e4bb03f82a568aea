#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The KML files inside a KMZ archive (a zip archive), looked into from its
// file: only the archive's directory and the heads of its .kml entries are
// read, whatever its size. Entries are inflated into memory only; nothing is
// written to the disk, and no name from the archive is ever used as a path.

struct KmzKmls {
    // The name, as the archive records it (UTF-8), of the first entry whose
    // name ends in ".kml" (any letter case) and whose head `holds` accepts;
    // nothing when there is none.
    std::optional<std::string> Holding;
    bool HasDocKml = false;  // an entry named exactly "doc.kml", the KML a KMZ is read by
};

// What the archive holds, the head of each .kml entry being its first `head`
// bytes; nothing when the archive cannot be opened (damaged, cut off, not
// readable). At most `budget` bytes are inflated in all, however many entries
// the archive has.
std::optional<KmzKmls> KmlsInKmz(const std::filesystem::path& archive, std::size_t head, std::size_t budget,
                                 const std::function<bool(std::string_view)>& holds);
