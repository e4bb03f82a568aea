#include "errors/SaveErrors.h"

#include "errors/FullPathText.h"
#include "errors/SystemReason.h"

namespace fs = std::filesystem;

SaveUnconfirmed::SaveUnconfirmed(const fs::path& file, const fs::path& folder, int error)
    : std::runtime_error("Файл " + FullPathText(file) + " сохранён, но диск не подтвердил запись папки " +
                         FullPathText(folder) + " (" + SystemReason(error) +
                         "): при сбое питания сохранение может пропасть, проверьте диск и сохраните ещё раз") {}

OldFileKeptAside::OldFileKeptAside(const std::string& cause, const fs::path& file, const fs::path& kept, int error)
    : std::runtime_error("Не сохранено: " + cause + "; прежний файл " + FullPathText(file) +
                         " вернуть на место не удалось (" + SystemReason(error) + "), он сохранён как " +
                         FullPathText(kept)) {}
