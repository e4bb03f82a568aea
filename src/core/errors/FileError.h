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
    // The same with a reason of the program's own in place of the system's.
    FileError(Action action, const std::filesystem::path& file, const std::string& reason);

    // "не удалось записать файл PATH (REASON)", for a message that says more before it.
    const std::string& Cause() const { return cause_; }

protected:
    // The message `what` in place of "Ошибка ввода-вывода: " and the cause.
    FileError(const std::string& what, std::string cause);

private:
    explicit FileError(std::string cause);
    std::string cause_;
};
