// The "Трасса" data-file reader on the fuzzer's bytes.
#include "FuzzText.h"
#include "files/RouteDataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return ReadFuzzBytes(data, size, [](std::string_view bytes) { (void)ParseRouteFile(bytes, RouteInput{}); });
}
