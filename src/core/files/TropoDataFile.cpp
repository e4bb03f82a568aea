/*
 * Writes and reads the troposcatter input-data file through one table of lines, kLines, which both
 * WriteDataFile and ReadDataFile walk, so the written order and the read order are the same by
 * construction. ReadTropoFile assigns TropoIn only after ParseTropoFile has returned, so a throw
 * leaves the stored inputs as they were.
 */
#include "files/TropoDataFile.h"

#include "AppState.h"
#include "files/DataFileLines.h"
#include "files/DefaultFileName.h"

namespace {

// The file's table of lines.
constexpr auto kLines = [](auto& io, auto& in) {
    io.Header("#Тропосферный канал");
    io.Text(in.Name1);
    io.Text(in.Name2);
    io.Real(in.Lat1);
    io.Real(in.Lon1);
    io.Real(in.Lat2);
    io.Real(in.Lon2);
    EquipmentPairs(io, in.St1, in.St2, false);
    io.Pair(in.TxDiam1, in.TxDiam2);
    io.Pair(in.RxDiam1, in.RxDiam2);
    io.Real(in.St1.Sens);
    io.Real(in.St2.Sens);
    io.Availability(in.Availability);
    io.Text(in.Polarization);
};

}  // namespace

std::string TropoFileName(const TropoInput& in, const ClockReading& clock) {
    return StationPairName("ТропоКанал", in.Name1, in.Name2, clock) + ".dat";
}

std::string TropoFileText(const TropoInput& in) { return WriteDataFile(in, kLines); }

TropoInput ParseTropoFile(std::string_view bytes, const TropoInput& base) { return ReadDataFile(bytes, base, kLines); }

void ReadTropoFile(AppState& state, std::string_view bytes) { state.TropoIn = ParseTropoFile(bytes, state.TropoIn); }
