/*
 * Writes and reads the route data file through the single line table kLines, so the read order
 * matches the write order. The point list is read pair by pair until EndsPointList marks its end.
 * RouteEndNote builds the note about points that lie past the route's end.
 */
#include "files/RouteDataFile.h"

#include "AppState.h"
#include "files/DataFileLines.h"
#include "files/DefaultFileName.h"
#include "pages/route/RoutePoints.h"
#include "text/NumberText.h"

namespace {

// A latitude of 0, or one at or below -90, is the list's end mark.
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

// RouteIn is assigned only after the parse returns, so an exception leaves it unchanged.
void ReadRouteFile(AppState& state, std::string_view bytes) { state.RouteIn = ParseRouteFile(bytes, state.RouteIn); }

std::string RouteEndNote(const RouteInput& in) {
    const int first = CountRoutePoints(in) + 1;  // the first point not in the route
    // The note is empty when the route uses every point up to MaxPoints, or when the next point is
    // the end mark.
    if (first > RouteInput::MaxPoints || EndsPointList(in.PtLat[first])) return {};
    const std::string point = std::to_string(first);
    return "Трасса кончается перед точкой " + point + ": ее широта " + FormatGeneral(in.PtLat[first]) +
           " лежит вне диапазона от -72 до 82 градусов. Точка " + point + " и следующие за ней не рассчитываются.";
}
