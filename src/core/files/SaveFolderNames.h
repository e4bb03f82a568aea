#pragma once

#include <string>
#include <string_view>

// The names a save gives the folders and files of its own, and how a later
// save knows them again.

// The staging folder beside the saved files: this prefix and six letters or digits.
inline constexpr std::string_view kStagingPrefix = ".orvena-";
// The file inside a staging folder that marks it as a save's and that the save
// holds locked while it runs, and its text.
inline constexpr std::string_view kStagingMarkName = "lock";
inline constexpr std::string_view kStagingMarkText = "Orvena: папка сохранения, её удалит следующее сохранение сюда\n";

// `prefix` and six letters or digits drawn from `random` (any numbers).
template <class Random>
std::string FreshName(std::string_view prefix, Random& random) {
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string name(prefix);
    for (int i = 0; i < 6; ++i) name += kLetters[random() % kLetters.size()];
    return name;
}

// Whether `name` is `prefix` and six letters or digits, as FreshName makes (and mkdtemp made).
bool IsFreshName(std::string_view name, std::string_view prefix);

// Whether `name` is one a staging folder holds: a file's number ("0", "1", …),
// or that number and "o" for the old file it replaced.
bool IsStagedName(std::string_view name);

// Whether `name` is a route point's picture ("1.bmp", …) or a temporary of one
// that a former version left ("1.bmp.partAb12Cd").
bool IsPointPictureName(std::string_view name);

// Whether `name` is the temporary of the file `file` that a former version left: `file`.partXXXXXX.
bool IsFormerTemporaryOf(std::string_view name, std::string_view file);
