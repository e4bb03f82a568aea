/*
 * Opens one named entry of a zip archive with libzip and inflates it into a caller's buffer. The
 * constructor opens the archive, locates the entry, stats it and opens it, in that order. On each
 * failure it discards the archive itself before throwing, because a constructor that throws gets
 * no destructor call. Read loops over zip_fread until the data ends, and the destructor closes the
 * entry before discarding the archive.
 */
#include "geodata/ZipEntry.h"

#include <zip.h>

#include <stdexcept>
#include <string>

#include "errors/FullPathText.h"

namespace {

// The archive library's error codes in the program's language.
std::string ZipErrorText(int code) {
    // Any code not listed falls back to a text that carries the raw number.
    switch (code) {
        case ZIP_ER_NOZIP: return "это не zip-архив";
        case ZIP_ER_NOENT: return "файл не найден";
        case ZIP_ER_OPEN: return "файл не удаётся открыть";
        case ZIP_ER_READ:
        case ZIP_ER_SEEK:
        case ZIP_ER_TELL: return "ошибка чтения";
        case ZIP_ER_EOF: return "файл обрывается раньше времени";
        case ZIP_ER_CRC:
        case ZIP_ER_INCONS:
        case ZIP_ER_ZLIB:
        case ZIP_ER_COMPRESSED_DATA: return "архив повреждён";
        case ZIP_ER_MULTIDISK: return "многотомные архивы не поддерживаются";
        case ZIP_ER_COMPNOTSUPP: return "метод сжатия не поддерживается";
        case ZIP_ER_ENCRNOTSUPP:
        case ZIP_ER_NOPASSWD:
        case ZIP_ER_WRONGPASSWD: return "архив зашифрован";
        case ZIP_ER_MEMORY: return "не хватает памяти";
        default: return "ошибка архива " + std::to_string(code);
    }
}

}  // namespace

ZipEntry::ZipEntry(const std::filesystem::path& archive, const std::string& entryName)
    : archive_(FullPathText(archive)), entry_(entryName) {
    int code = 0;
    zip_ = zip_open(archive.c_str(), ZIP_RDONLY, &code);
    if (!zip_) throw std::runtime_error("Не удалось открыть архив " + archive_ + ": " + ZipErrorText(code));
    const zip_int64_t index = zip_name_locate(zip_, entry_.c_str(), 0);
    if (index < 0) {
        zip_discard(zip_);
        throw std::runtime_error("В архиве " + archive_ + " нет файла " + entry_);
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size must be marked valid in the stat result, otherwise size_ would take an unset value.
    // Opening the file is part of the same condition, so all three failures share one message
    // built from the archive's error.
    if (zip_stat_index(zip_, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        !(file_ = zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0))) {
        const std::string text = ZipErrorText(zip_error_code_zip(zip_get_error(zip_)));
        zip_discard(zip_);
        throw std::runtime_error("Не удалось прочитать " + entry_ + " из архива " + archive_ + ": " + text);
    }
    size_ = stat.size;
}

ZipEntry::~ZipEntry() {
    if (file_) zip_fclose(file_);
    zip_discard(zip_);
}

void ZipEntry::Fail(const std::string& what) const {
    throw std::runtime_error("Файл " + entry_ + " в архиве " + archive_ + " " + what);
}

std::uint64_t ZipEntry::Read(void* out, std::uint64_t room) {
    auto* bytes = static_cast<char*>(out);
    std::uint64_t done = 0;
    // Reading on to the end of the data is what verifies the checksum.
    for (;;) {
        char beyond = 0;
        // Once the buffer is full, a one-byte probe into a local tells whether the entry holds
        // more than room.
        const zip_int64_t got = done < room ? zip_fread(file_, bytes + done, room - done) : zip_fread(file_, &beyond, 1);
        if (got < 0) Fail("повреждён: " + ZipErrorText(zip_error_code_zip(zip_file_get_error(file_))));
        if (got == 0) return done;
        // A nonzero read with a full buffer means the probe got a byte, so the entry is larger.
        // For room 4, a 5-byte entry returns 5, while a 4-byte entry gets 0 from the probe and
        // returns 4.
        if (done == room) return room + 1;
        done += static_cast<std::uint64_t>(got);
    }
}
