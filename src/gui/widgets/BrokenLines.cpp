#include "widgets/BrokenLines.h"

#include <QChart>
#include <QGraphicsObject>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QValueAxis>

#include "widgets/ScreenSeries.h"

namespace {

constexpr const char* kHolderName = "furtherLines";

// Qt Charts draws its series at this height (the legend above them): the item
// made after the series is drawn over all of them.
constexpr qreal kSeriesZ = 4;

// Draws a series' further lines over its chart's plot area the way the series
// draws its own line.
class FurtherLinesItem : public QGraphicsObject {
public:
    explicit FurtherLinesItem(QLineSeries* series) : QGraphicsObject(series->chart()), series_(series) {
        setZValue(kSeriesZ);
        setAcceptedMouseButtons(Qt::NoButton);
        connect(series->chart(), &QChart::plotAreaChanged, this, [this] {
            if (!lines_.empty()) prepareGeometryChange();
        });
        for (QAbstractAxis* axis : series->attachedAxes())
            if (auto* values = qobject_cast<QValueAxis*>(axis))
                connect(values, &QValueAxis::rangeChanged, this, [this] {
                    if (!lines_.empty()) update();
                });
    }

    void Show(std::vector<std::vector<ChartPoint>> lines) {
        if (lines.empty() && lines_.empty()) return;  // nothing drawn before or now
        prepareGeometryChange();
        lines_ = std::move(lines);
    }

    // The plot area while there is a line to draw, nothing otherwise.
    QRectF boundingRect() const override {
        const QChart* chart = series_->chart();
        return chart && !lines_.empty() ? chart->plotArea().adjusted(-1, -1, 1, 1) : QRectF();
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        QChart* chart = series_->chart();
        if (!chart || lines_.empty()) return;
        const QRectF area = chart->plotArea();
        painter->save();
        painter->translate(area.topLeft());
        painter->setClipRect(LineClip(area));
        const QPen pen = series_->pen();
        painter->setPen(pen);
        const double columns = PlotColumns(chart);
        for (const std::vector<ChartPoint>& line : lines_) {
            QList<QPointF> at;
            for (const ChartPoint& p : PlotColumnPoints(line, columns))
                at.append(chart->mapToPosition(QPointF(p.X, p.Y), series_) - area.topLeft());
            if (pen.style() == Qt::SolidLine) {
                for (qsizetype i = 1; i < at.size(); ++i) painter->drawLine(at[i - 1], at[i]);
            } else if (pen.style() != Qt::NoPen && !at.isEmpty()) {  // one path, so the dashes run on
                QPainterPath path(at.front());
                for (qsizetype i = 1; i < at.size(); ++i) path.lineTo(at[i]);
                painter->drawPath(path);
            }
            if (series_->pointsVisible()) {
                painter->setPen(Qt::NoPen);
                painter->setBrush(series_->color());
                const qreal radius = series_->markerSize();
                for (const QPointF& p : at) painter->drawEllipse(p, radius, radius);
                painter->setPen(pen);
            }
        }
        painter->restore();
    }

private:
    // The series' own clip, relative to the plot area: the plot area widened
    // to the whole pixels its edges fall in, so lines along an edge show.
    static QRectF LineClip(const QRectF& area) {
        QRectF clip(QPointF(0, 0), area.size());
        const qreal x1 = area.x() - int(area.x()), y1 = area.y() - int(area.y());
        const qreal x2 = (clip.width() + 0.5) - int(clip.width() + 0.5);
        const qreal y2 = (clip.height() + 0.5) - int(clip.height() + 0.5);
        clip.adjust(-x1, -y1, qMax(x1, x2), qMax(y1, y2));
        return clip;
    }

    QLineSeries* series_;
    std::vector<std::vector<ChartPoint>> lines_;
};

// Keeps a series' further-lines item beside it and empties it with the series.
class FurtherLines : public QObject {
public:
    explicit FurtherLines(QLineSeries* series) : QObject(series), item_(new FurtherLinesItem(series)) {
        setObjectName(kHolderName);
        connect(series, &QXYSeries::pointsRemoved, this, [this] { Show({}); });
    }
    ~FurtherLines() override { delete item_; }  // null when gone with its chart

    void Show(std::vector<std::vector<ChartPoint>> lines) {
        if (item_) item_->Show(std::move(lines));
    }

private:
    QPointer<FurtherLinesItem> item_;
};

}  // namespace

void ShowLines(QLineSeries* series, std::vector<std::vector<ChartPoint>> lines) {
    auto* further = static_cast<FurtherLines*>(series->findChild<QObject*>(kHolderName, Qt::FindDirectChildrenOnly));
    if (!further) further = new FurtherLines(series);
    if (lines.empty()) {
        series->clear();
        further->Show({});
        return;
    }
    std::vector<ChartPoint> first = std::move(lines.front());
    lines.erase(lines.begin());
    ShowAtScreenResolution(series, std::move(first));
    further->Show(std::move(lines));
}
