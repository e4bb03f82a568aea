#include "files/RouteDataFile.h"

#include "AppState.h"
#include "files/DataFileLines.h"
#include "files/DefaultFileName.h"

namespace {

bool EndsPointList(double lat) { return lat == 0 || lat <= -90; }

// The file's table of lines.
constexpr auto kLines = [](auto& io, auto& in) {
    EquipmentPairs(io, in.Fixed, in.Mobile, true);
    io.Real(in.Fixed.Sens);
    io.Real(in.Mobile.Sens);
    io.Byte(in.Season);
    io.Availability(in.Availability);
    io.Text(in.Polarization);
    io.Text(in.FixedName);
    io.Text(in.MobileName);
    io.PairList(in.PtLat, in.PtLon, EndsPointList);
};

}  // namespace

std::string RouteFileName(const RouteInput& in, const ClockReading& clock) {
    return StationPairName("КаналыТрассы", in.FixedName, in.MobileName, clock) + ".dat";
}

std::string RouteFileText(const RouteInput& in) { return WriteDataFile(in, kLines); }

RouteInput ParseRouteFile(std::string_view bytes, const RouteInput& base) { return ReadDataFile(bytes, base, kLines); }

void ReadRouteFile(AppState& state, std::string_view bytes) { state.RouteIn = ParseRouteFile(bytes, state.RouteIn); }
