/*
 * Writes and reads the radio-link data file through the single line table kLines. WriteDataFile
 * and ReadDataFile both walk that table, so fields are read in exactly the order they were
 * written. Reading parses over the current LinkIn and Obstacles and stores the result only once
 * parsing has returned.
 */
#include "files/RadioLinkDataFile.h"

#include "AppState.h"
#include "files/DataFileLines.h"
#include "files/DefaultFileName.h"

namespace {

// The file's table of lines.
constexpr auto kLines = [](auto& io, auto& data) {
    auto& in = data.LinkIn;
    io.Real(in.Lat1);
    io.Real(in.Lon1);
    io.Real(in.Lat2);
    io.Real(in.Lon2);
    EquipmentPairs(io, in.St1, in.St2, true);
    io.Real(in.St1.Sens);
    io.Real(in.St2.Sens);
    io.Byte(in.Season);
    io.Availability(in.Availability);
    io.Text(in.Polarization);
    io.Text(in.Name1);
    io.Text(in.Name2);
    auto& obstacles = data.Obstacles;
    // The four obstacle arrays share the final line; a file ending before it keeps the base's
    // obstacles.
    io.LastLine(obstacles.ObsStart, obstacles.ObsHeight, obstacles.ObsEnd, obstacles.ObsType);
};

}  // namespace

std::string RadioLinkBaseName(const AppState& state, const ClockReading& clock) {
    return StationPairName("Радиоканал", state.LinkIn.Name1, state.LinkIn.Name2, clock);
}

std::string RadioLinkFileText(const RadioLinkFileData& data) { return WriteDataFile(data, kLines); }

std::string RadioLinkFileText(const AppState& state) { return RadioLinkFileText({state.LinkIn, state.Obstacles}); }

RadioLinkFileData ParseRadioLinkFile(std::string_view bytes, const RadioLinkFileData& base) {
    return ReadDataFile(bytes, base, kLines);
}

void ReadRadioLinkFile(AppState& state, std::string_view bytes) {
    // An exception from the parse leaves state unchanged, because both assignments come after it.
    RadioLinkFileData read = ParseRadioLinkFile(bytes, {state.LinkIn, state.Obstacles});
    state.LinkIn = std::move(read.LinkIn);
    state.Obstacles = read.Obstacles;
}

void PrepareRadioLinkRead(AppState& state) {
    KeepStationsAsDetectors(state.LinkIn);
    // Both maps are marked invalid so they are built again for the stations read.
    state.MapGrid.HgtValid = false;
    state.MapGrid.LCValid = false;
}
