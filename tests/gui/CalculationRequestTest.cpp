#include <QApplication>
#include <algorithm>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QLabel>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "Form1Fixture.h"

namespace {

const QString kRefused = "Расчет не выполнен, проверьте исходные данные:\n";

class CalculationRequest : public Form1Test {
protected:
    // Every radio-link field in range; the stations at two places.
    void ValidLink() {
        RadioLinkInput& in = form->state().LinkIn;
        in.Lat1 = 55.45;
        in.Lon1 = -3.5;
        in.Lat2 = 55.40;
        in.Lon2 = -3.0;
        in.Availability = 99.9;
    }
    // Records the override cursor each time the widget is painted.
    class CursorWhilePainted : public QObject {
    public:
        explicit CursorWhilePainted(QWidget* widget) { widget->installEventFilter(this); }
        std::vector<Qt::CursorShape> shapes;

    protected:
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                const QCursor* cursor = QApplication::overrideCursor();
                shapes.push_back(cursor ? cursor->shape() : Qt::ArrowCursor);
            }
            return false;
        }
    };
};

TEST_F(CalculationRequest, RadioLinkRefusesValuesOutsideTheirRulesAndKeepsTheResults) {
    form->Label30->setText("12.3");  // a result of an earlier calculation
    // Right after start-up the availability is 0, outside its rule.
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    ASSERT_EQ(recorder.messages, QStringList{kRefused + "Доступность, %"});
    EXPECT_EQ(form->Label30->text(), "12.3");
    EXPECT_TRUE(recorder.errors.isEmpty());

    // Values a file or another page left: each named by its caption, in the page's order.
    ValidLink();
    RadioLinkInput& in = form->state().LinkIn;
    in.St1.Freq = 0;
    in.St2.AntHeight = 9000;
    in.Lat2 = in.Lat1;
    in.Lon2 = in.Lon1;
    recorder.messages.clear();
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    EXPECT_EQ(recorder.messages, QStringList{kRefused +
                                             "Частота, ГГц (Станция 1)\nВысота антенны, м (Станция 2)\n"
                                             "станции совпадают"});
    EXPECT_EQ(form->Label30->text(), "12.3");
    EXPECT_EQ(form->Edit39->text(), "0");  // the fields show what was refused
}

TEST_F(CalculationRequest, CoverageRefusesTheRadioLinkValuesOutsideTheirRules) {
    form->PageControl1->setCurrentWidget(form->TabSheet3);
    form->state().LinkIn.St2.Sens = 0;
    form->state().LinkIn.Availability = 99;
    form->Button12->setEnabled(true);
    QTest::mouseClick(form->Button12, Qt::LeftButton);
    EXPECT_EQ(recorder.messages, QStringList{kRefused + "Реальн. чувств., дБм (Станция 2)"});
    EXPECT_FALSE(form->ProgressBar1->isVisible());
    EXPECT_TRUE(recorder.errors.isEmpty());
}

TEST_F(CalculationRequest, TroposcatterRefusesAndKeepsTheResults) {
    form->PageControl1->setCurrentWidget(form->TabSheet2);
    form->Label118->setText("7");
    TropoInput& in = form->state().TropoIn;
    in.St2.Freq = 60;  // above the page's 50 GHz
    in.Lat2 = in.Lat1;
    in.Lon2 = in.Lon1;
    QTest::mouseClick(form->Button31, Qt::LeftButton);
    EXPECT_EQ(recorder.messages, QStringList{kRefused + "Частота, ГГц (Станция 2)\nстанции совпадают"});
    EXPECT_EQ(form->Label118->text(), "7");
    EXPECT_TRUE(recorder.errors.isEmpty());
}

TEST_F(CalculationRequest, AircraftRefusesThePageWithoutValues) {
    form->PageControl1->setCurrentWidget(form->TabSheet4);
    form->mar12Series->append(1, 2);  // a chart of an earlier calculation
    QTest::mouseClick(form->Button16, Qt::LeftButton);
    ASSERT_EQ(recorder.messages.size(), 1);
    const QString& text = recorder.messages.front();
    EXPECT_TRUE(text.startsWith(kRefused + "Частота, ГГц (ЗС)\nЧастота, ГГц (ЛА)\n")) << text.toStdString();
    for (const char* caption : {"Высота антенны, м (ЗС)", "Доступность, %", "Угол взлета, град.",
                                "Высота над уровнем моря, м", "Реальн. чувст-ть ПРМ, дБм (ЛА)"})
        EXPECT_TRUE(text.contains(caption)) << caption;
    // 0 is a valid power, loss, gain, position, reflection and azimuth.
    for (const char* caption : {"Мощность", "Потери", "КУ", "Широта", "Долгота", "Модуль", "Фаза", "Азимут"})
        EXPECT_FALSE(text.contains(caption)) << caption;
    EXPECT_EQ(form->mar12Series->count(), 1);
    EXPECT_FALSE(form->Edit92->isEnabled());
}

TEST_F(CalculationRequest, RouteRefusesBeforeReadingTheGrid) {
    form->PageControl1->setCurrentWidget(form->TabSheet5);
    RouteInput& in = form->state().RouteIn;
    in.PtLat[0] = 55.45;
    in.PtLon[0] = -3.5;
    in.Fixed = in.Mobile = {.Freq = 1, .Power = 30, .AntHeight = 10, .TxLoss = 1, .RxLoss = 1, .TxGain = 10,
                            .RxGain = 10, .Sens = -90};
    in.Mobile.AntHeight = 20;  // above the mobile station's 10 m
    in.Availability = 99;
    form->SetID_5();
    form->StringGrid1->item(0, 1)->setText("abc");  // would be an error once read
    QTest::mouseClick(form->Button17, Qt::LeftButton);
    EXPECT_EQ(recorder.messages, QStringList{kRefused + "Высота антенны, м (Мобильная станция)"});
    EXPECT_TRUE(recorder.errors.isEmpty());
    EXPECT_EQ(form->StringGrid1->item(0, 1)->text(), "abc");
}

TEST_F(CalculationRequest, BusyCursorLastsTheRequestAndEndsWithAnError) {
    ValidLink();
    CursorWhilePainted painted(form->PageControl1);
    // No tiles or ITU-R maps in the working folder: the request ends with an error.
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    ASSERT_EQ(recorder.errors.size(), 1);
    EXPECT_TRUE(recorder.errors.front().contains("Файл карты ITU-R")) << recorder.errors.front().toStdString();
    // The forced repaint during the request shows the busy cursor.
    EXPECT_NE(std::find(painted.shapes.begin(), painted.shapes.end(), Qt::WaitCursor), painted.shapes.end());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
