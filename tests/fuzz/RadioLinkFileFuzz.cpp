// The "Радиоканал" data-file reader on the fuzzer's bytes.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "AppState.h"
#include "files/RadioLinkDataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One state for the whole run (it holds the large map grids); the fields the file fills start afresh.
    static AppState state;
    state.LinkIn = {};
    state.Obstacles = {};
    try {
        ReadRadioLinkFile(state, std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
