#pragma once

#include <span>
#include <string>
#include <string_view>

#include "files/DataFileBytes.h"
#include "files/DataFileReader.h"
#include "files/DataFileText.h"
#include "pages/StationParams.h"

// Each input-data file is one table of lines, a function `lines(io, record)`
// that names the record's items in file order; the same table writes the file
// (io a DataFileText) and reads it (io a DataFileReader).

template <class Record, class Lines>
std::string WriteDataFile(const Record& record, Lines lines) {
    DataFileText out;
    lines(out, record);
    return out.Contents();
}

// Reads the file's bytes into a copy of `record` and returns it: what the file
// does not hold keeps the record's values. Throws DataFileError (nothing read)
// for a file that is not complete and valid.
template <class Record, class Lines>
Record ReadDataFile(std::string_view bytes, Record record, Lines lines) {
    DataFileReader in(DataFileTextOf(bytes));
    lines(in, record);
    return record;
}

// The equipment lines of two stations, one pair per line, the first station's
// value first: frequency, power, antenna height, losses and, where the file
// holds them, the gains.
template <class Io, class Station>
void EquipmentPairs(Io& io, Station& first, Station& second, bool withGains) {
    constexpr double StationParams::* kFields[] = {&StationParams::Freq,   &StationParams::Power,  &StationParams::AntHeight,
                                                   &StationParams::TxLoss, &StationParams::RxLoss, &StationParams::TxGain,
                                                   &StationParams::RxGain};
    const std::span<double StationParams::* const> fields(kFields, withGains ? 7 : 5);
    for (auto field : fields) io.Pair(first.*field, second.*field);
}
