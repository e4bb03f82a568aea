/*
 * Checks the HTML report for a tropospheric link. TropoReportLines turns AppState, a clock reading
 * and a picture name into report lines, and TropoReportName gives the report's name.
 * RecordTropoCalculation stores the calculation for the present inputs. The second half shows the
 * result cells turning to dashes when that record is missing or no longer matches the inputs.
 * ReportElevation writes a horizon angle.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "AppState.h"
#include "files/ReportNumbers.h"
#include "files/TropoReport.h"

namespace {

// A fixed clock reading, so the date line and the name come out the same on every run.
const ClockReading kClock{2024, 3, 5, 9, 7, 5};

TEST(TropoReport, LinesOfAStoredLinkAndItsLastCalculation) {
    AppState s;
    TropoInput& in = s.TropoIn;
    // Names with & and < check the escaping in the title, the heading and the table.
    in.Name1 = "Север & Юг";
    in.Name2 = "<b>Мыс";
    in.Lat1 = 55.5;
    in.Lon1 = -3.25;
    in.Lat2 = 56.123456789;
    in.Lon2 = -2;
    // The sixth and seventh values of each station appear in the gain rows as whole numbers: 36.6
    // gives 37, 35.5 gives 36 and 38.5 gives 38.
    in.St1 = {0.5, 50.123, 30, 1.5, 2.5, 36.6, 36.4, -120};
    in.St2 = {0.55, 47, 25.5, 2, 3, 35.5, 38.5, -118.25};
    in.TxDiam1 = 5.12345;
    in.TxDiam2 = 4;
    in.RxDiam1 = 6;
    in.RxDiam2 = 3.5;
    in.TxBeam1 = 7.25;
    in.TxBeam2 = 8.75;
    in.RxBeam1 = 6.04;
    in.RxBeam2 = 10;
    in.Polarization = "H";
    in.Availability = 99.123456789;
    // 0.5000099 percent of a 525600-minute year is 2628.05, shown as 2628 in the availability row.
    in.QTime = 0.5000099;
    s.TropoPath.Length = 150.0004;
    // Azimuths are in radians: pi/2 gives 90 degrees and 4 gives 229.2.
    s.TropoPath.Az12 = std::numbers::pi / 2;
    s.TropoPath.Az21 = 4;
    TropoResult& res = s.TropoRes;
    res.Elev1 = 12.3;  // mrad
    res.Elev2 = 0;
    res.Pot12 = 200.25;
    res.Pot21 = 198;
    res.Gas12 = 1.04;
    res.Gas21 = 1.06;
    res.Rain12 = 0.36;
    res.Rain21 = 0.44;
    res.Tropo12 = 180.75;
    res.Tropo21 = 181;
    res.Total12 = 182.14;
    res.Total21 = 182.5;
    res.Margin12 = 18.11;
    res.Margin21 = 15.5;
    // Stores these results as the calculation for the present inputs; without this the result
    // cells are dashes.
    RecordTropoCalculation(s);

    // Rounding differs by row: 50.123 gives 50.12, 5.12345 gives 5.123, -118.25 stays, and among
    // the results 7.25 gives 7.2, 8.75 gives 8.8 and 150.0004 gives 150.
    const std::vector<std::string> expected = {
        "<!DOCTYPE html><html lang=\"ru\"><head><meta charset=\"utf-8\"><title>Отчет о расчете канала тропосферной "
        "связи \"Север &amp; Юг - &lt;b&gt;Мыс\"</title></head><body>",
        "<h4>Отчет о расчете канала тропосферной связи \"Север &amp; Юг - &lt;b&gt;Мыс\"</h4>",
        "5.3.2024 г. 9:7:5<br>",
        "<img src=\"%D0%A2%D1%80%20%231.bmp\" alt=\"профиль трассы\">",
        "<table border=\"1\"  width=\"909\"><tr><th>Исходные данные</th><th colspan=\"2\">Станция 1</th>"
        "<th colspan=\"2\">Станция 2</th></tr>",
        "<tr><td>Название станции</td><td colspan=\"2\">Север &amp; Юг</td><td colspan=\"2\">&lt;b&gt;Мыс</td></tr>",
        "<tr><td>Координаты</td><td>55.5</td><td>-3.25</td><td>56.123456789</td><td>-2</td></tr>",
        "<tr><td>Доступность канала</td><td colspan=\"4\">99.12346 (среднее к-во потерянных минут / год: 2628 )"
        "</td></tr>",
        "<tr><td>Поляризация</td><td colspan=\"4\">H</td></tr>",
        "<tr><th colspan=\"5\">Параметры оборудования</th></tr>",
        "<tr><td>Частота, ГГц</td><td colspan=\"2\">0.5</td><td colspan=\"2\">0.55</td></tr>",
        "<tr><td>Мощность передатчика, дБм</td><td colspan=\"2\">50.12</td><td colspan=\"2\">47</td></tr>",
        "<tr><td>Высота антенны, м</td><td colspan=\"2\">30</td><td colspan=\"2\">25.5</td></tr>",
        "<tr><td>Затухание кабеля ПРД, дБ</td><td colspan=\"2\">1.5</td><td colspan=\"2\">2</td></tr>",
        "<tr><td>Диаметр антенны ПРД, м</td><td colspan=\"2\">5.123</td><td colspan=\"2\">4</td></tr>",
        "<tr><td>Диаметр антенны ПРМ, м</td><td colspan=\"2\">6</td><td colspan=\"2\">3.5</td></tr>",
        "<tr><td>Затухание кабеля ПРМ, дБ</td><td colspan=\"2\">2.5</td><td colspan=\"2\">3</td></tr>",
        "<tr><td>Реальная чувствительность, дБм</td><td colspan=\"2\">-120</td><td colspan=\"2\">-118.25</td></tr>",
        "<tr><th colspan=\"5\">Результаты расчета</th></tr>",
        "<tr><td>Протяженность трассы, км</td><td colspan=\"4\">150</td></tr>",
        "<tr><td>Азимут, градусов</td><td colspan=\"2\">90</td><td colspan=\"2\">229.2</td></tr>",
        "<tr><td>Угол места, градусов</td><td colspan=\"2\">0.7</td><td colspan=\"2\">0</td></tr>",
        "<tr><td>Коэффициент усиления антенны ПРД, дБи</td><td colspan=\"2\">37</td><td colspan=\"2\">36</td></tr>",
        "<tr><td>Коэффициент усиления антенны ПРМ, дБи</td><td colspan=\"2\">36</td><td colspan=\"2\">38</td></tr>",
        "<tr><td>Ширина ДН антенны ПРД, градусов</td><td colspan=\"2\">7.2</td><td colspan=\"2\">8.8</td></tr>",
        "<tr><td>Ширина ДН антенны ПРМ, градусов</td><td colspan=\"2\">6</td><td colspan=\"2\">10</td></tr>",
        "<tr><td>Потенциал радиолинии, дБ</td><td colspan=\"2\">200.2</td><td colspan=\"2\">198</td></tr>",
        "<tr><td>Потери в атмосферных газах, дБ</td><td colspan=\"2\">1</td><td colspan=\"2\">1.1</td></tr>",
        "<tr><td>Потери в дожде, дБ</td><td colspan=\"2\">0.4</td><td colspan=\"2\">0.4</td></tr>",
        "<tr><td>Потери в тропосфере, дБ</td><td colspan=\"2\">180.8</td><td colspan=\"2\">181</td></tr>",
        "<tr><td>Суммарные потери, дБ</td><td colspan=\"2\">182.1</td><td colspan=\"2\">182.5</td></tr>",
        "<tr><td>Запас отношения сигнал/шум (запас на помехи), дБ</td><td colspan=\"2\">18.1</td>"
        "<td colspan=\"2\">15.5</td></tr>",
        // 200.25 - 118.25 - 182.14 and 198 - 120 - 182.5
        "<tr><td>RSSI, дБ</td><td colspan=\"2\">-100.1</td><td colspan=\"2\">-104.5</td></tr></table>",
    };
    // The given picture name appears percent-encoded in the img src.
    EXPECT_EQ(TropoReportLines(s, kClock, "Тр #1.bmp"), expected);
    // The name keeps & and < as they are, unlike the HTML lines.
    EXPECT_EQ(TropoReportName(s, kClock), "ТропоКанал-Север & Юг-<b>Мыс_2024-3-5_9-7-5");

    // Without results for the present inputs: no picture, "---" in the result
    // cells; the gains and beam widths follow from the dishes and stay.
    std::vector<std::string> none = expected;
    // Dropping the picture line moves each later line up by one, so the length row is now at index
    // 18.
    none.erase(none.begin() + 3);
    const std::string dashes = "<td colspan=\"2\">---</td><td colspan=\"2\">---</td></tr>";
    none[18] = "<tr><td>Протяженность трассы, км</td><td colspan=\"4\">---</td></tr>";
    none[19] = "<tr><td>Азимут, градусов</td>" + dashes;
    none[20] = "<tr><td>Угол места, градусов</td>" + dashes;
    none[25] = "<tr><td>Потенциал радиолинии, дБ</td>" + dashes;
    none[26] = "<tr><td>Потери в атмосферных газах, дБ</td>" + dashes;
    none[27] = "<tr><td>Потери в дожде, дБ</td>" + dashes;
    none[28] = "<tr><td>Потери в тропосфере, дБ</td>" + dashes;
    none[29] = "<tr><td>Суммарные потери, дБ</td>" + dashes;
    none[30] = "<tr><td>Запас отношения сигнал/шум (запас на помехи), дБ</td>" + dashes;
    none[31] = "<tr><td>RSSI, дБ</td>" + dashes + "</table>";
    AppState never = s;
    // No calculation is stored at all.
    never.Calculated.TropoCalc.reset();
    EXPECT_EQ(TropoReportLines(never, kClock, "Тр #1.bmp"), none);
    AppState moved = s;
    // After station 2 moves, the stored calculation belongs to other inputs, so the length row
    // turns to dashes.
    moved.TropoIn.Lon2 = -2.5;
    EXPECT_EQ(TropoReportLines(moved, kClock, "Тр #1.bmp")[18], none[18]);
    AppState renamed = s;
    // A new station name alone keeps the picture line in place.
    renamed.TropoIn.Name2 = "Мыс";
    EXPECT_EQ(TropoReportLines(renamed, kClock, "Тр #1.bmp")[3], expected[3]);
}

TEST(TropoReport, HorizonAnglesInTenthsOfADegree) {
    const struct {
        double milliradians;
        const char* text;
    } cases[] = {{12.3, "0.7"}, {0, "0"}, {-0.5, "0"}, {-10000, "-573"}, {87.27, "5"}, {8.8, "0.5"}};
    for (const auto& c : cases) EXPECT_EQ(ReportElevation(c.milliradians), c.text) << c.milliradians;
}

}  // namespace
