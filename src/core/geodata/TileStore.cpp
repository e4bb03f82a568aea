#include "geodata/TileStore.h"

#include <sys/stat.h>

#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

#include "geodata/TileName.h"

namespace {

// What identifies one state of an archive file.
struct FileStamp {
    std::uint64_t Device = 0, Inode = 0, Size = 0;
    std::int64_t Seconds = 0, Nanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of an existing file; false when it cannot be examined.
bool StampOf(const std::string& path, FileStamp& stamp) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    stamp = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
             static_cast<std::uint64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtim.tv_sec),
             static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
    return true;
}

struct Entry {
    std::string Path;
    FileStamp Stamp;
    std::shared_ptr<const void> Tile;
    std::size_t Bytes = 0;
};

std::mutex storeMutex;
std::list<Entry> recent;  // most recently used first
std::unordered_map<std::string, std::list<Entry>::iterator> byPath;
std::size_t heldBytes = 0;

void Drop(std::list<Entry>::iterator it) {
    heldBytes -= it->Bytes;
    byPath.erase(it->Path);
    recent.erase(it);
}

std::shared_ptr<const void> Find(const std::string& path, const FileStamp& stamp) {
    std::lock_guard lock(storeMutex);
    const auto found = byPath.find(path);
    if (found == byPath.end()) return nullptr;
    if (!(found->second->Stamp == stamp)) {
        Drop(found->second);
        return nullptr;
    }
    recent.splice(recent.begin(), recent, found->second);
    return found->second->Tile;
}

void Keep(const std::string& path, const FileStamp& stamp, std::shared_ptr<const void> tile, std::size_t bytes) {
    std::lock_guard lock(storeMutex);
    if (const auto found = byPath.find(path); found != byPath.end()) Drop(found->second);
    recent.push_front(Entry{path, stamp, std::move(tile), bytes});
    byPath[path] = recent.begin();
    heldBytes += bytes;
    while (heldBytes > kTileStoreBytes && recent.size() > 1) Drop(std::prev(recent.end()));
}

std::size_t BytesOf(const HgtTile& t) { return t.Samples.size() * sizeof(std::int16_t); }
std::size_t BytesOf(const LcvTile& t) { return t.Classes.size(); }

// The tile of `archive` from memory, or read with `read` and kept.
template <typename Tile, typename Read>
std::shared_ptr<const Tile> Shared(const std::filesystem::path& archive, const std::string& entryName, Read read) {
    static const auto missing = std::make_shared<const Tile>();
    CountTileLoad();
    std::error_code ec;
    const std::string path = std::filesystem::absolute(archive, ec).string();
    FileStamp stamp;
    if (ec || !StampOf(path, stamp)) return missing;
    if (auto held = Find(path, stamp)) return std::static_pointer_cast<const Tile>(held);
    // Read outside the lock: other tiles stay available meanwhile, and two
    // threads reading the same archive at once keep equal tiles.
    auto tile = std::make_shared<const Tile>(read(archive, entryName));
    // An archive replaced while it was read is read again next time.
    FileStamp after;
    if (StampOf(path, after) && after == stamp) Keep(path, stamp, tile, BytesOf(*tile));
    return tile;
}

}  // namespace

std::shared_ptr<const HgtTile> SharedHgtTile(int a, int b) {
    return Shared<HgtTile>(HgtArchive(a, b), TileName(a, b) + ".hgt", ReadHgtTile);
}

std::shared_ptr<const LcvTile> SharedLcvTile(int a, int b) {
    return Shared<LcvTile>(LcvArchive(a, b), TileName(a, b) + ".lcv", ReadLcvTile);
}

std::size_t TileStoreBytes() {
    std::lock_guard lock(storeMutex);
    return heldBytes;
}
