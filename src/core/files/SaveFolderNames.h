#pragma once

#include <string>
#include <string_view>

// The names a save gives the folders of its own.

// The save's own folder beside the saved files: this prefix and six letters or digits.
inline constexpr std::string_view kStagingPrefix = ".orvena-";

// `prefix` and six letters or digits drawn from `random` (any numbers).
template <class Random>
std::string FreshName(std::string_view prefix, Random& random) {
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string name(prefix);
    for (int i = 0; i < 6; ++i) name += kLetters[random() % kLetters.size()];
    return name;
}

// Whether `name` is `prefix` and six letters or digits, as FreshName makes.
bool IsFreshName(std::string_view name, std::string_view prefix);
