#include "widgets/BrokenLines.h"

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPointer>

namespace {

constexpr const char* kHolderName = "furtherLines";

// The series that show a series' further lines, kept beside it.
class FurtherLines : public QObject {
public:
    explicit FurtherLines(QLineSeries* series) : QObject(series), series_(series) {
        setObjectName(kHolderName);
        connect(series, &QXYSeries::pointsRemoved, this, [this] { Remove(); });
    }

    QLineSeries* Add() {
        QChart* chart = series_->chart();
        if (!chart) return nullptr;
        auto* line = new QLineSeries;
        line->setPen(series_->pen());
        line->setPointsVisible(series_->pointsVisible());
        chart->addSeries(line);
        for (QAbstractAxis* axis : series_->attachedAxes()) line->attachAxis(axis);
        for (QLegendMarker* marker : chart->legend()->markers(line)) marker->setVisible(false);
        lines_.push_back(line);
        return line;
    }

    void Remove() {
        for (QLineSeries* line : lines_) {
            if (!line) continue;  // gone with its chart
            if (QChart* chart = line->chart()) chart->removeSeries(line);
            delete line;
        }
        lines_.clear();
    }

private:
    QLineSeries* series_;
    std::vector<QPointer<QLineSeries>> lines_;  // owned by the chart
};

}  // namespace

std::vector<QLineSeries*> LineSeries(QLineSeries* series, std::size_t count) {
    auto* further = static_cast<FurtherLines*>(series->findChild<QObject*>(kHolderName, Qt::FindDirectChildrenOnly));
    if (!further) further = new FurtherLines(series);
    further->Remove();
    std::vector<QLineSeries*> lines{series};
    while (lines.size() < count)
        if (QLineSeries* line = further->Add()) lines.push_back(line); else break;
    return lines;
}
