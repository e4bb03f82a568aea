/*
 * Builds a file error's message in layers: CauseText names the action, the full path and the
 * reason; the private constructor puts "Ошибка ввода-вывода: " before it for what() and keeps the
 * bare cause for Cause(); subclasses give their own what() through the protected one.
 */
#include "errors/FileError.h"

#include "errors/FullPathText.h"
#include "errors/SystemReason.h"

namespace fs = std::filesystem;

namespace {

// Writing "a.txt" with no space left gives "не удалось записать файл /working/folder/a.txt (на
// диске нет места)".
std::string CauseText(FileError::Action action, const fs::path& file, const std::string& reason) {
    return std::string(action == FileError::Action::Read ? "не удалось прочитать файл " : "не удалось записать файл ") +
           FullPathText(file) + " (" + reason + ")";
}

}  // namespace

FileError::FileError(Action action, const fs::path& file, int error)
    : FileError(CauseText(action, file, SystemReason(error))) {}

FileError::FileError(Action action, const fs::path& file, const std::string& reason)
    : FileError(CauseText(action, file, reason)) {}

// The cause goes in twice: behind the prefix as what(), and alone as Cause().
FileError::FileError(std::string cause) : FileError("Ошибка ввода-вывода: " + cause, cause) {}

FileError::FileError(const std::string& what, std::string cause) : std::runtime_error(what), cause_(std::move(cause)) {}
