/*
 * Reads and writes the ground-to-aircraft input file through one line table, kLines, which
 * WriteDataFile and ReadDataFile both walk, so writing and reading always use the same order of
 * lines.
 */
#include "files/GroundAirDataFile.h"

#include "AppState.h"
#include "files/DataFileLines.h"

namespace {

// The file's table of lines.
constexpr auto kLines = [](auto& io, auto& in) {
    io.Real(in.GroundLat);
    io.Real(in.GroundLon);
    io.Real(in.Ground.AntHeight);
    for (auto field : {&StationParams::Freq, &StationParams::Power, &StationParams::TxGain, &StationParams::RxGain,
                       &StationParams::TxLoss, &StationParams::RxLoss, &StationParams::Sens}) {
        io.Real(in.Ground.*field);
        io.Real(in.Air.*field);
    }
    io.Text(in.Polarization);
    io.Availability(in.Availability);
    io.Real(in.Azimuth);
    io.Real(in.ClimbAngle);
    io.Real(in.FlightAlt);
    io.Real(in.ReflMod);
    io.Real(in.ReflPhase);
};

}  // namespace

std::string GroundAirFileName(const ClockReading& clock) { return "Канал_ЗС-ЛА_" + FileStamp(clock) + ".dat"; }

std::string GroundAirFileText(const GroundAirInput& in) { return WriteDataFile(in, kLines); }

GroundAirInput ParseGroundAirFile(std::string_view bytes, const GroundAirInput& base) {
    return ReadDataFile(bytes, base, kLines);
}

// A parse error throws before the assignment, so AirIn keeps its former values whole.
void ReadGroundAirFile(AppState& state, std::string_view bytes) { state.AirIn = ParseGroundAirFile(bytes, state.AirIn); }
