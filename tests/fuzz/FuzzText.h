#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

// Hands the fuzzer's bytes to a reader of file bytes. The refusal the reader
// promises (std::invalid_argument and what derives from it) is an answer; any
// other exception escapes and counts as a fault.
template <class Reader>
int ReadFuzzBytes(const std::uint8_t* data, std::size_t size, Reader read) {
    try {
        read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
