#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The KML files inside a KMZ archive (a zip archive) held in memory. Entries are
// inflated into memory only; nothing is written to the disk, and no name from
// the archive is ever used as a path.

// The name, as the archive records it (UTF-8), of the first entry whose name
// ends in ".kml" (any letter case) and whose first `head` bytes `holds`
// accepts; nothing when there is none or the archive cannot be read. At most
// `budget` bytes are inflated in all, however many entries the archive has.
std::optional<std::string> FirstKmlInKmz(std::string_view archive, std::size_t head, std::size_t budget,
                                         const std::function<bool(std::string_view)>& holds);
