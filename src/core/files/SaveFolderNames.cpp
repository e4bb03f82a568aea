/*
 * Checks that a name is the prefix followed by exactly six ASCII letters or digits, the alphabet
 * FreshName draws from.
 */
#include "files/SaveFolderNames.h"

#include <algorithm>

namespace {

bool IsLetterOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

bool IsFreshName(std::string_view name, std::string_view prefix) {
    return name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
           std::all_of(name.begin() + prefix.size(), name.end(), IsLetterOrDigit);
}
