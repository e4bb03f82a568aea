#pragma once

#include <string>

// One reading of the local clock, split into its parts.
struct ClockReading {
    int Year = 0, Month = 0, Day = 0;      // month and day from 1
    int Hour = 0, Minute = 0, Second = 0;  // hour 0 to 23
};

// Reads date and time of day together, so that a request made at midnight
// never pairs one day's date with the next day's time.
ClockReading ReadClock();

// The stamp in default file names: "2024-1-5_9-3-7" (no leading zeros).
std::string FileStamp(const ClockReading& clock);
