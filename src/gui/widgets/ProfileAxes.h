#pragma once

#include <vector>

#include "pages/radiolink/LinkOutcome.h"

class QChart;

// Round ticks on a profile chart whose axes are fitted to its points: the distance
// axis runs from 0 to the path length (the last point of `profile`) with ticks
// at a round step from 0, and the height axis is widened to round values found
// from its present range alone (whatever profile was shown before). A
// profile without a positive finite length leaves the axes as they are.
void RoundProfileAxes(QChart* chart, const std::vector<ChartPoint>& profile);

// Back to the axis's few fixed ticks, whose count does not depend on the range:
// done before a new range is set, so that the round step of an earlier, much
// shorter path never spans the new one.
void ResetDistanceTicks(QChart* chart);

// A round tick step (1, 2, 2.5 or 5 times a power of ten) that splits `span`
// into at most `ticks` intervals; 0 for a span that is not positive and finite.
double RoundTickStep(double span, int ticks);
