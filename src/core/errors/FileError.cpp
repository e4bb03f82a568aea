#include "errors/FileError.h"

#include "errors/FullPathText.h"
#include "errors/SystemReason.h"

namespace fs = std::filesystem;

namespace {

std::string CauseText(FileError::Action action, const fs::path& file, int error) {
    return std::string(action == FileError::Action::Read ? "не удалось прочитать файл " : "не удалось записать файл ") +
           FullPathText(file) + " (" + SystemReason(error) + ")";
}

}  // namespace

FileError::FileError(Action action, const fs::path& file, int error) : FileError(CauseText(action, file, error)) {}

FileError::FileError(std::string cause) : std::runtime_error("Ошибка ввода-вывода: " + cause), cause_(std::move(cause)) {}
