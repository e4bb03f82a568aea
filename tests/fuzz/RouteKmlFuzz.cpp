// The KML route import on a file of the fuzzer's bytes (a KMZ archive looked
// into from it), and what the route page takes of it.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "FuzzScratch.h"
#include "files/RouteKml.h"
#include "pages/route/RouteInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PutFuzzFile("route.kml", data, size);
    try {
        const std::optional<RouteKmlPoints> points = ReadRouteKmlFile(FuzzFolder() / "route.kml");
        if (!points) return 0;
        (void)RouteKmlCutNotice(*points);
        RouteInput in;
        TakeRouteKml(in, *points);
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
