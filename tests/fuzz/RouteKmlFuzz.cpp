// The KML route import on the fuzzer's bytes, and what the route page takes of it.
#include "FuzzText.h"
#include "files/RouteKml.h"
#include "pages/route/RouteInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return ReadFuzzBytes(data, size, [](std::string_view bytes) {
        const RouteKmlPoints points = ReadRouteKml(bytes);
        (void)RouteKmlCutNotice(points);
        RouteInput in;
        TakeRouteKml(in, points);
    });
}
