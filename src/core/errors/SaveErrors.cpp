/*
 * Builds the texts of failed or doubtful saves. SaveUnconfirmed covers a folder sync that failed
 * after the files took their names. SaveNotUndone joins the cause with one text per file that the
 * OldFileKeptAside, OldFileReplaced and NewFileLeft builders give. FolderBusy is a FileError whose
 * what() and Cause() are built separately.
 */
#include "errors/SaveErrors.h"

#include "errors/FullPathText.h"
#include "errors/SystemReason.h"

namespace fs = std::filesystem;

namespace {

// Every text, the first included, gets "; " before it, so the result follows the cause directly:
// cause C with texts A and B reads "C; A; B", and an empty list adds nothing.
std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += "; " + text;
    return joined;
}

}  // namespace

SaveUnconfirmed::SaveUnconfirmed(const fs::path& file, const fs::path& folder, int error)
    : std::runtime_error("Файл " + FullPathText(file) + " сохранён, но диск не подтвердил запись папки " +
                         FullPathText(folder) + " (" + SystemReason(error) +
                         "): при сбое питания сохранение может пропасть, проверьте диск и сохраните ещё раз") {}

SaveNotUndone::SaveNotUndone(const std::string& cause, const std::vector<std::string>& notPutBack)
    : std::runtime_error("Не сохранено: " + cause + Joined(notPutBack)) {}

std::string OldFileKeptAside(const fs::path& file, const fs::path& kept, int error) {
    return "прежний файл " + FullPathText(file) + " вернуть на место не удалось (" + SystemReason(error) +
           "), он сохранён как " + FullPathText(kept);
}

std::string OldFileReplaced(const fs::path& file) {
    return "прежний файл " + FullPathText(file) +
           " уже заменён новым, а копию прежнего сделать не удалось: прежняя страница отчёта показывает новый рисунок";
}

std::string NewFileLeft(const fs::path& file, int error) {
    return "новый файл " + FullPathText(file) + " убрать не удалось (" + SystemReason(error) + "), он остался на месте";
}

// BusyCause is static because it is called in the initializer, before the object exists; its text
// goes once behind "Не сохранено: " as what() and once alone as Cause().
FolderBusy::FolderBusy(const fs::path& file, int seconds)
    : FileError("Не сохранено: " + BusyCause(file, seconds), BusyCause(file, seconds)) {}

// Waiting 30 seconds reads "не закончила за 30 с".
std::string FolderBusy::BusyCause(const fs::path& file, int seconds) {
    return "не удалось записать файл " + FullPathText(file) +
           " (другая копия программы сохраняет файлы в эту папку и не закончила за " + std::to_string(seconds) +
           " с; повторите сохранение позже)";
}
