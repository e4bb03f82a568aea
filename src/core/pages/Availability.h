#pragma once

#include "pages/NumericField.h"

// The required availability every link page accepts, in percent.
inline constexpr FieldRange kAvailabilityRange{1, true, 100, true};
inline constexpr const char* kAvailabilityRangeText = "от 1 до 100%";

// The availability triple every link page derives from its required availability.
struct TimePercentages {
    double PTime;  // %
    double QTime;  // % = 100 - PTime
};

// PTime = A + (50 - A) x 1e-5 / 50, QTime = 100 - PTime.
TimePercentages TimeFromAvailability(double availability);

// QTime as minutes per year, rounded half to even.
double LostMinutesPerYear(double qtime);

// Writes PTime and QTime of a page's input set from its Availability.
template <class Input>
void UpdateTimes(Input& in) {
    const TimePercentages t = TimeFromAvailability(in.Availability);
    in.PTime = t.PTime;
    in.QTime = t.QTime;
}
