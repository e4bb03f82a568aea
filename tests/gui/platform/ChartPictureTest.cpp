#include "platform/ChartPicture.h"

#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLineSeries>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "files/WholeFile.h"

namespace {

// A chart view of its own size with one line whose shape depends on `slope`.
std::unique_ptr<QChartView> LineChart(QSize size, double slope) {
    auto* series = new QLineSeries;
    for (int i = 0; i <= 20; ++i) series->append(i, slope * i * (i % 3));
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->createDefaultAxes();
    chart->setTitle(QString("наклон %1").arg(slope));
    auto view = std::make_unique<QChartView>(chart);
    view->resize(size);
    return view;
}

QImage Opaque(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// One writer serves pictures of several charts in turn: each picture is its
// chart as drawn, at its size, with nothing left over from the one before.
TEST(ChartPicture, EachPictureOfAReusedWriterIsItsOwnChart) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path dir = folder.path().toStdString();
    const auto large = LineChart({900, 400}, 2.0);
    const auto small = LineChart({300, 200}, -1.0);
    const auto other = LineChart({900, 400}, 0.5);

    ChartPictureWriter writer;
    const std::pair<QChartView*, const char*> pictures[] = {
        {large.get(), "1.bmp"}, {small.get(), "2.bmp"}, {other.get(), "3.bmp"}, {large.get(), "4.bmp"}};
    for (const auto& [view, name] : pictures) writer.Save(view, dir / name);

    for (const auto& [view, name] : pictures) {
        SCOPED_TRACE(name);
        const QImage saved((folder.path() + "/" + name), "BMP");
        ASSERT_FALSE(saved.isNull());
        EXPECT_EQ(Opaque(saved), Opaque(view->grab().toImage()));
        // The bytes are those a new writer gives: no tail of a larger picture.
        ChartPictureWriter fresh;
        fresh.Save(view, dir / "fresh.bmp");
        const auto reused = ReadWholeFile(dir / name), alone = ReadWholeFile(dir / "fresh.bmp");
        ASSERT_TRUE(reused && alone);
        EXPECT_EQ(reused->size(), alone->size());
        EXPECT_TRUE(*reused == *alone);
    }
    EXPECT_FALSE(*ReadWholeFile(dir / "1.bmp") == *ReadWholeFile(dir / "3.bmp"));
}

}  // namespace
