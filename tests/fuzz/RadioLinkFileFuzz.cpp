// The "Радиоканал" data-file reader on the fuzzer's bytes.
#include "AppState.h"
#include "FuzzText.h"
#include "files/RadioLinkDataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One state for the whole run (it holds the large map grids); the fields the file fills start afresh.
    static AppState state;
    state.LinkIn = {};
    state.Obstacles = {};
    return ReadFuzzBytes(data, size, [](std::string_view bytes) { ReadRadioLinkFile(state, bytes); });
}
