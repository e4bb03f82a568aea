#include "models/ItuGridCache.h"

#include <map>
#include <mutex>
#include <string>
#include <tuple>

namespace {

struct Key {
    std::string path;
    int rows;
    int cols;
    bool operator<(const Key& o) const { return std::tie(path, rows, cols) < std::tie(o.path, o.rows, o.cols); }
};

struct Entry {
    std::uintmax_t size;
    std::filesystem::file_time_type modified;
    std::shared_ptr<const ItuGrid> grid;
};

std::mutex cacheMutex;
std::map<Key, Entry> cache;

// The entry of `file` under its size and grid key, parsed by `read` when the
// file is new or has changed.
template <class Read>
std::shared_ptr<const ItuGrid> Cached(const std::filesystem::path& file, int rows, int cols, Read read) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    const std::uintmax_t size = ec ? 0 : std::filesystem::file_size(absolute, ec);
    const auto modified = ec ? std::filesystem::file_time_type{} : std::filesystem::last_write_time(absolute, ec);
    // A file that cannot be examined is left to the reader, which reports it.
    if (ec) return std::make_shared<const ItuGrid>(read());

    const Key key{absolute.string(), rows, cols};
    {
        std::lock_guard lock(cacheMutex);
        auto it = cache.find(key);
        if (it != cache.end() && it->second.size == size && it->second.modified == modified) return it->second.grid;
    }
    // Parsed outside the lock: other maps stay available meanwhile, and two
    // threads parsing the same file at once store equal grids.
    auto grid = std::make_shared<const ItuGrid>(read());
    std::lock_guard lock(cacheMutex);
    cache[key] = Entry{size, modified, grid};
    return grid;
}

}  // namespace

std::shared_ptr<const ItuGrid> CachedItuGrid(const std::filesystem::path& file, int rows, int cols) {
    return Cached(file, rows, cols, [&] { return ReadItuGrid(file, rows, cols); });
}

std::shared_ptr<const ItuGrid> CachedMapIntegers(const std::filesystem::path& file) {
    // Rows and columns of 0 key the whole file apart from every grid of it.
    return Cached(file, 0, 0, [&] {
        ItuGrid grid;
        grid.values = ReadMapIntegers(file);
        grid.rows = 1;
        grid.cols = static_cast<int>(grid.values.size());
        return grid;
    });
}
