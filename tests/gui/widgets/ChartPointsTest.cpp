#include "widgets/ChartPoints.h"

#include <QChart>
#include <QTextDocument>
#include <gtest/gtest.h>

// A station name with markup characters must show as typed in the chart title.
TEST(ChartTitle, StationNamesShowAsTyped) {
    QChart chart;
    const std::string title = "<b>Mast</b> & \"Hill\" - Tower<1>";
    SetPlainTitle(&chart, title);
    QTextDocument shown;
    shown.setHtml(chart.title());
    EXPECT_EQ(shown.toPlainText().toStdString(), title);
}
