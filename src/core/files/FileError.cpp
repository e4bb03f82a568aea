/*
 * Builds the Russian text of file read and write errors. The cause names the action, the file by
 * its absolute path and the system's reason, and the exception's message puts a fixed prefix
 * before that cause.
 */
#include "files/FileError.h"

#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string FullPathText(const fs::path& file) {
    std::error_code ec;
    // When the path cannot be made absolute, the path as given is shown instead of failing the
    // error report.
    const fs::path full = fs::absolute(file, ec);
    const std::u8string text = (ec ? file : full).u8string();
    return std::string(text.begin(), text.end());
}

std::string CauseText(FileError::Action action, const fs::path& file, int error) {
    return std::string(action == FileError::Action::Read ? "не удалось прочитать файл " : "не удалось записать файл ") +
           FullPathText(file) + " (" + SystemReason(error) + ")";
}

}  // namespace

FileError::FileError(Action action, const fs::path& file, int error) : FileError(CauseText(action, file, error)) {}

FileError::FileError(std::string cause) : std::runtime_error("Ошибка ввода-вывода: " + cause), cause_(std::move(cause)) {}

// EDQUOT shares the no-space text with ENOSPC, and EPERM shares the no-permission text with
// EACCES; any unlisted number falls through to the general text with the number in it.
std::string SystemReason(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return "на диске нет места";
        case EROFS: return "файловая система доступна только для чтения";
        case EACCES:
        case EPERM: return "нет прав доступа";
        case ENOENT: return "нет такого файла или папки";
        case EISDIR: return "это папка";
        default: return "системная ошибка " + std::to_string(error);
    }
}
