#include "files/SaveFolderNames.h"

#include <algorithm>

namespace {

bool IsLetterOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

bool IsNumber(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool IsFreshName(std::string_view name, std::string_view prefix) {
    return name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
           std::all_of(name.begin() + prefix.size(), name.end(), IsLetterOrDigit);
}

bool IsStagedName(std::string_view name) {
    if (name.ends_with('o')) name.remove_suffix(1);
    return IsNumber(name);
}

bool IsPointPictureName(std::string_view name) {
    const auto ending = name.find(".bmp");
    if (ending == std::string_view::npos || !IsNumber(name.substr(0, ending))) return false;
    const std::string_view rest = name.substr(ending);
    return rest == ".bmp" || IsFormerTemporaryOf(rest, ".bmp");
}

bool IsFormerTemporaryOf(std::string_view name, std::string_view file) {
    return name.starts_with(file) && IsFreshName(name.substr(file.size()), ".part");
}
