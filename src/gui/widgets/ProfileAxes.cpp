#include "widgets/ProfileAxes.h"

#include <QChart>
#include <QValueAxis>
#include <cmath>

namespace {
constexpr int kDistanceTicks = 10;
// The tick count a new height axis has, from which its round values are found
// for every profile: the nice numbers replace the count by their own, which
// would otherwise carry the last profile's range into the next picture.
constexpr int kHeightTicks = 5;

QValueAxis* DistanceAxis(QChart* chart) { return qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0)); }
}  // namespace

double RoundTickStep(double span, int ticks) {
    if (!(span > 0) || !std::isfinite(span) || ticks < 1) return 0;
    const double raw = span / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0})
        if (factor * power >= raw) return factor * power;
    return 10 * power;
}

void ResetDistanceTicks(QChart* chart) {
    if (QValueAxis* distance = DistanceAxis(chart)) distance->setTickType(QValueAxis::TicksFixed);
}

void RoundProfileAxes(QChart* chart, const std::vector<ChartPoint>& profile) {
    if (profile.empty()) return;
    const double length = profile.back().X;
    const double step = RoundTickStep(length, kDistanceTicks);
    if (step == 0) return;
    if (QValueAxis* distance = DistanceAxis(chart)) {
        // The step goes with its range: the range is set while the ticks are
        // fixed, and the round ticks are switched on once both fit.
        distance->setTickType(QValueAxis::TicksFixed);
        distance->setRange(0, length);
        distance->setTickAnchor(0);
        distance->setTickInterval(step);
        distance->setTickType(QValueAxis::TicksDynamic);
        distance->setLabelFormat("%g");
    }
    if (auto* height = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0))) {
        height->setTickCount(kHeightTicks);
        height->applyNiceNumbers();
        height->setLabelFormat("%g");
    }
}
