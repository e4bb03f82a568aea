#include "files/KmzKml.h"

#include <zip.h>

#include <algorithm>
#include <memory>

#include "text/AsciiCase.h"

namespace {

struct ZipDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

// The archive opened over the bytes, which must outlive it; nothing when they are no zip archive.
std::unique_ptr<zip_t, ZipDiscard> OpenInMemory(std::string_view bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (source && !archive) zip_source_free(source);
    zip_error_fini(&error);
    return std::unique_ptr<zip_t, ZipDiscard>(archive);
}

// Up to `room` bytes from the start of the entry; fewer when it is shorter or damaged.
std::string EntryHead(zip_t* archive, zip_uint64_t index, std::size_t room) {
    std::string head;
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file) return head;
    char chunk[1 << 16];
    while (head.size() < room) {
        const zip_int64_t n = zip_fread(file, chunk, std::min(sizeof chunk, room - head.size()));
        if (n <= 0) break;
        head.append(chunk, static_cast<std::size_t>(n));
    }
    zip_fclose(file);
    return head;
}

}  // namespace

std::optional<std::string> FirstKmlInKmz(std::string_view archive, std::size_t head, std::size_t budget,
                                         const std::function<bool(std::string_view)>& holds) {
    const std::unique_ptr<zip_t, ZipDiscard> zip = OpenInMemory(archive);
    if (!zip) return std::nullopt;
    const zip_int64_t entries = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < entries && budget > 0; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* name = zip_get_name(zip.get(), index, 0);
        if (!name || !EndsWithCaseless(name, ".kml")) continue;
        const std::string bytes = EntryHead(zip.get(), index, std::min(head, budget));
        budget -= bytes.size();
        if (holds(bytes)) return std::string(name);
    }
    return std::nullopt;
}
