#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

// A file that could not be read or written: "Ошибка ввода-вывода: " and the
// cause, which names the file by its full path and gives the system's reason.
class FileError : public std::runtime_error {
public:
    enum class Action { Read, Write };
    // `error` is the system's error number (errno, or the value of a std::error_code).
    FileError(Action action, const std::filesystem::path& file, int error);

    // "не удалось записать файл PATH (REASON)", for a message that says more before it.
    const std::string& Cause() const { return cause_; }

private:
    explicit FileError(std::string cause);
    std::string cause_;
};

// The system's reason for `error` in Russian: no space left, a read-only file
// system, no permission, no such file, a folder; a general reason for the others.
std::string SystemReason(int error);
