/*
 * Derives a page's time percentages and its yearly lost minutes from the required availability.
 */
#include "pages/Availability.h"

#include <cmath>

TimePercentages TimeFromAvailability(double availability) {
    const double ptime = availability + (50 - availability) * 1e-5 / 50;
    return {ptime, 100 - ptime};
}

double LostMinutesPerYear(double qtime) { return std::nearbyint(qtime * 0.01 * 365 * 24 * 60); }
