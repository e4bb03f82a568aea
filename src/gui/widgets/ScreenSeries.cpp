/*
 * Reduces a line series to what the pixel columns of its plot area can show. The full points are
 * kept in a child object of the series, so the line can be reduced again when the plot area
 * changes. ShowAtScreenResolution finds that child by its object name, or creates it, and hands it
 * the points. The child then redoes the reduction on each plotAreaChanged signal from the chart.
 */
#include "widgets/ScreenSeries.h"

#include <QChart>
#include <QGuiApplication>
#include <QLineSeries>
#include <algorithm>
#include <cmath>

#include "pages/ScreenColumns.h"

double PlotColumns(const QChart* chart) {
    if (!chart) return 0;
    // Width in logical pixels times the application's largest device pixel ratio, rounded up:
    // 300.25 at ratio 2 gives 601.
    return std::ceil(chart->plotArea().width() * qGuiApp->devicePixelRatio());
}

std::vector<ChartPoint> PlotColumnPoints(std::span<const ChartPoint> points, double columns) {
    // The x span comes from the points themselves, so an empty input passes infinite bounds on to
    // ScreenColumns.
    double xMin = INFINITY, xMax = -INFINITY;
    for (const ChartPoint& p : points) {
        xMin = std::min(xMin, p.X);
        xMax = std::max(xMax, p.X);
    }
    return ScreenColumns(points, xMin, xMax, columns);
}

namespace {

constexpr const char* kHolderName = "screenSeriesPoints";

// The points a series was given, kept beside it for a new plot width.
class FullPoints : public QObject {
public:
    explicit FullPoints(QLineSeries* series) : QObject(series), series_(series) {
        setObjectName(kHolderName);
        // The resize hook is connected only if the series is already in a chart when its holder is
        // created.
        if (QChart* chart = series->chart())
            connect(chart, &QChart::plotAreaChanged, this, [this] { PlotAreaChanged(); });
    }

    void Show(std::vector<ChartPoint> points) {
        points_ = std::move(points);
        Reduce(PlotColumns(series_->chart()));
    }

private:
    void Reduce(double columns) {
        const std::vector<ChartPoint> shown = PlotColumnPoints(points_, columns);
        QList<QPointF> list;
        list.reserve(static_cast<qsizetype>(shown.size()));
        for (const ChartPoint& p : shown) list.append(QPointF(p.X, p.Y));
        series_->replace(list);
        columns_ = columns;
        // The count shown lets PlotAreaChanged notice that something else has replaced the series'
        // points.
        shownCount_ = list.size();
    }

    void PlotAreaChanged() {
        if (series_->count() != shownCount_) {  // emptied or refilled elsewhere
            points_.clear();
            shownCount_ = -1;
            return;
        }
        const double columns = PlotColumns(series_->chart());
        // An unchanged width, or points already dropped, skips the replace.
        if (columns != columns_ && !points_.empty()) Reduce(columns);
    }

    QLineSeries* series_;
    std::vector<ChartPoint> points_;
    double columns_ = 0;
    qsizetype shownCount_ = -1;
};

}  // namespace

void ShowAtScreenResolution(QLineSeries* series, std::vector<ChartPoint> points) {
    // Any direct child with this object name is taken to be the holder, so a second call reuses it
    // instead of stacking holders.
    auto* holder = static_cast<FullPoints*>(series->findChild<QObject*>(kHolderName, Qt::FindDirectChildrenOnly));
    if (!holder) holder = new FullPoints(series);
    holder->Show(std::move(points));
}
