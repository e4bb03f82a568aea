#pragma once

#include <initializer_list>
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

// The equipment pairs of two stations, one line per field, the first station's value first.
template <class Io, class Station>
void StationPairs(Io& io, Station& first, Station& second, std::initializer_list<double StationParams::*> fields) {
    for (auto field : fields) io.Pair(first.*field, second.*field);
}
