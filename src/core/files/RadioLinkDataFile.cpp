#include "files/RadioLinkDataFile.h"

#include "AppState.h"
#include "files/DataFileReader.h"
#include "files/DataFileText.h"
#include "files/DefaultFileName.h"

namespace {

// The equipment pairs of lines 5 to 11, station 1's value first.
constexpr double StationParams::* kPairs[] = {&StationParams::Freq,   &StationParams::Power,  &StationParams::AntHeight,
                                              &StationParams::TxLoss, &StationParams::RxLoss, &StationParams::TxGain,
                                              &StationParams::RxGain};

// The obstacle columns of the last line, each with its rows 0 to 9.
constexpr std::array<double, ObstacleTable::Rows> ObstacleTable::* kObstacleColumns[] = {
    &ObstacleTable::ObsStart, &ObstacleTable::ObsHeight, &ObstacleTable::ObsEnd, &ObstacleTable::ObsType};

}  // namespace

std::string RadioLinkBaseName(const AppState& state, const ClockReading& clock) {
    return "Радиоканал-" + FileNamePart(state.LinkIn.Name1) + "-" + FileNamePart(state.LinkIn.Name2) + "_" +
           FileStamp(clock);
}

std::string RadioLinkFileText(const AppState& state) {
    const RadioLinkInput& in = state.LinkIn;
    DataFileText file;
    file.Reals({in.Lat1}).Reals({in.Lon1}).Reals({in.Lat2}).Reals({in.Lon2});
    for (auto field : kPairs) file.Reals({in.St1.*field, in.St2.*field});
    file.Reals({in.St1.Sens}).Reals({in.St2.Sens});
    file.Integer(in.Season);
    file.Reals({in.Availability});
    file.String(in.Polarization).String(in.Name1).String(in.Name2);
    for (auto column : kObstacleColumns) file.RealRange(state.Obstacles.*column, false);
    return file.Text();
}

void ReadRadioLinkFile(AppState& state, std::string_view text) {
    RadioLinkInput& in = state.LinkIn;
    DataFileReader file(text);
    const auto line = [&file](double& field) {
        field = file.Real();
        file.EndLine();
    };
    line(in.Lat1);
    line(in.Lon1);
    line(in.Lat2);
    line(in.Lon2);
    for (auto field : kPairs) {
        in.St1.*field = file.Real();
        line(in.St2.*field);
    }
    line(in.St1.Sens);
    line(in.St2.Sens);
    in.Season = static_cast<unsigned char>(file.Integer());  // its lowest 8 bits
    file.EndLine();
    line(in.Availability);
    if (in.Availability < 1) in.Availability *= 100;
    in.Polarization = file.String();
    in.Name1 = file.String();
    in.Name2 = file.String();
    if (file.AtEnd()) return;
    for (auto column : kObstacleColumns)
        for (double& value : state.Obstacles.*column) value = file.Real();
}

void PrepareRadioLinkRead(AppState& state) {
    KeepStationsAsDetectors(state.LinkIn);
    state.MapGrid.HgtValid = false;
    state.MapGrid.LCValid = false;
}
