/*
 * Reads the local clock once and splits it into parts, and builds the stamp used in default file
 * names.
 */
#include "files/ClockReading.h"

#include <ctime>

ClockReading ReadClock() {
    // A single std::time reading is broken down, so date and time come from the same instant;
    // tm_year counts from 1900 and tm_mon from 0, hence the +1900 and +1.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string FileStamp(const ClockReading& c) {
    using std::to_string;
    // No padding: 9:03:07 on 5 January 2024 gives "2024-1-5_9-3-7".
    return to_string(c.Year) + "-" + to_string(c.Month) + "-" + to_string(c.Day) + "_" + to_string(c.Hour) + "-" +
           to_string(c.Minute) + "-" + to_string(c.Second);
}
