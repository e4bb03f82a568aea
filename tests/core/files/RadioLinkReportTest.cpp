/*
 * Tests the number and text helpers used by the reports and the radio-link HTML report built from
 * them. The report shows the result rows only after RecordLinkCalculation has recorded a
 * calculation whose inputs still match the current ones. Otherwise every result cell shows "---"
 * and the picture line is left out. The tests check rounding, escaping, the exact input rows, the
 * recorded results, the changes that drop them, and the escaping of user text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "AppState.h"
#include "files/RadioLinkReport.h"
#include "files/ReportNumbers.h"
#include "files/ReportText.h"

namespace {

AppState Inputs() {
    AppState s;
    RadioLinkInput& in = s.LinkIn;
    in.Name1 = "Тест1";
    in.Name2 = "Тест2";
    in.Lat1 = 54.8572;
    in.Lon1 = 37.03161;
    in.Lat2 = 55.1002;
    in.Lon2 = 35.930487;
    in.St1 = {0.152, 33, 100, 1.5, 2.5, 9, 8, -97};
    in.St2 = {0.165, 30, 25, 3, 4, 7, 6, -95};
    in.Polarization = "C";
    in.Season = 1;
    in.Availability = 99.5;
    // 2628 lost minutes matches 0.5000099 percent of a 525600-minute year, about 2628.05.
    in.QTime = 0.5000099;
    return s;
}

// The fields are year, month, day, hour, minute, second.
const ClockReading kClock{2024, 3, 5, 9, 7, 5};

}  // namespace

TEST(ReportNumbers, RoundingForms) {
    // Exact halves go to the even digit: 2.25 gives 2.2 and 2.75 gives 2.8.
    EXPECT_EQ(ReportTenths(2.25), "2.2");
    EXPECT_EQ(ReportTenths(2.75), "2.8");
    EXPECT_EQ(ReportTenths(17), "17");
    // A result that rounds to minus zero is shown as "0".
    EXPECT_EQ(ReportTenths(-0.04), "0");
    EXPECT_EQ(ReportTenths(-1.24), "-1.2");
    EXPECT_EQ(ReportThousandths(12.3456), "12.346");
    EXPECT_EQ(ReportThousandths(0.0005), "0");
    EXPECT_EQ(ReportWhole(2.5), "2");
    EXPECT_EQ(ReportWhole(-0.4), "0");
    EXPECT_EQ(ReportAzimuth(std::numbers::pi / 2), "90");
    // ReportAzimuth takes radians and shows degrees to tenths: 1 rad is 57.2958°, shown as 57.3.
    EXPECT_EQ(ReportAzimuth(1), "57.3");
    // Azimuths as the pages show them, from 0 to below 360.
    EXPECT_EQ(ReportAzimuth(-std::numbers::pi / 4), "315");
    // -1.1961 rad is -68.53°, which wraps to 291.47° and shows as 291.5.
    EXPECT_EQ(ReportAzimuth(-1.1961), "291.5");  // the page shows 291
    EXPECT_EQ(ReportAzimuth(std::numbers::pi), "180");
    EXPECT_EQ(ReportAzimuth(2 * std::numbers::pi), "0");  // Az21 due north
    // A tiny negative angle wraps to just below 360, and once rounded it is shown as 0 instead of
    // 360.
    EXPECT_EQ(ReportAzimuth(-1e-9), "0");
    EXPECT_EQ(ReportLostMinutes(0.5000099), "2628");
    // Nothing that is not finite reaches an integer conversion.
    EXPECT_EQ(ReportTenths(NAN), "Nan");
    EXPECT_EQ(ReportWhole(INFINITY), "+Inf");
    EXPECT_EQ(ReportAzimuth(-INFINITY), "-Inf");
}

TEST(ReportText, EscapingDateAndPicture) {
    // All five characters that matter in HTML text or attributes are escaped, including the
    // apostrophe as &#39;.
    EXPECT_EQ(HtmlXmlText("<b>&\"x\"'"), "&lt;b&gt;&amp;&quot;x&quot;&#39;");
    EXPECT_EQ(ReportDateLine(kClock), "5.3.2024 г. 9:7:5<br>");
    // The file name is percent-encoded for the src attribute, so '#' cannot start a fragment. The
    // alt text stays readable.
    EXPECT_EQ(ReportPictureLine("Радио#1.htm.bmp", "профиль"),
              "<img src=\"%D0%A0%D0%B0%D0%B4%D0%B8%D0%BE%231.htm.bmp\" alt=\"профиль\">");
    EXPECT_EQ(ReportPictureLine("\"><script>.bmp", "x"), "<img src=\"%22%3E%3Cscript%3E.bmp\" alt=\"x\">");
    // Every line, the last included, ends with '\n'.
    EXPECT_EQ(ReportFileText({"a", "b"}), "a\nb\n");
}

TEST(RadioLinkReport, InputsAsStoredAndNoResultsBeforeTheFirstCalculation) {
    std::vector<std::string> lines = RadioLinkReportLines(Inputs(), kClock, "x.htm.bmp");
    ASSERT_EQ(lines.size(), 32u);  // no picture
    EXPECT_EQ(lines[0], "<!DOCTYPE html><html lang=\"ru\"><head><meta charset=\"utf-8\"><title>Отчет о расчете "
                        "радиоканала \"Тест1 - Тест2\"</title></head><body>");
    EXPECT_EQ(lines[1], "<h4>Отчет о расчете радиоканала \"Тест1 - Тест2\"</h4>");
    EXPECT_EQ(lines[2], "5.3.2024 г. 9:7:5<br>");
    lines.insert(lines.begin() + 3, "");  // the other lines keep their numbers
    EXPECT_EQ(lines[4],
              "<table border=\"1\"  width=\"909\"><tr><th>Исходные данные</th><th colspan=\"2\">Станция 1</th>"
              "<th colspan=\"2\">Станция 2</th></tr>");
    EXPECT_EQ(lines[5], "<tr><td>Название станции</td><td colspan=\"2\">Тест1</td><td colspan=\"2\">Тест2</td></tr>");
    EXPECT_EQ(lines[6], "<tr><td>Координаты</td><td>54.8572</td><td>37.03161</td><td>55.1002</td><td>35.930487</td></tr>");
    EXPECT_EQ(lines[7], "<tr><td>Доступность канала</td><td colspan=\"4\">99.5 (среднее к-во потерянных минут / год: "
                        "2628 )</td></tr>");
    EXPECT_EQ(lines[8], "<tr><td>Поляризация</td><td colspan=\"4\">C</td></tr>");
    // Season 1 is shown as no foliage; the next test shows season 0 as "есть".
    EXPECT_EQ(lines[9], "<tr><td>Наличие листвы</td><td colspan=\"4\">нет</td></tr>");
    EXPECT_EQ(lines[10], "<tr><th>Параметры оборудования</th><th colspan=\"2\"></th><th colspan=\"2\"></th></tr>");
    EXPECT_EQ(lines[11], "<tr><td>Частота, ГГц</td><td colspan=\"2\">0.152</td><td colspan=\"2\">0.165</td></tr>");
    EXPECT_EQ(lines[14], "<tr><td>Затухание кабеля ПРД, дБ</td><td colspan=\"2\">1.5</td><td colspan=\"2\">3</td></tr>");
    EXPECT_EQ(lines[17], "<tr><td>Затухание кабеля ПРМ, дБ</td><td colspan=\"2\">2.5</td><td colspan=\"2\">4</td></tr>");
    EXPECT_EQ(lines[15], "<tr><td>КУ антенны ПРД, дБи</td><td colspan=\"2\">9</td><td colspan=\"2\">7</td></tr>");
    EXPECT_EQ(lines[16], "<tr><td>КУ антенны ПРМ, дБи</td><td colspan=\"2\">8</td><td colspan=\"2\">6</td></tr>");
    EXPECT_EQ(lines[19], "<tr><th>Результаты расчета</th><th colspan=\"4\"></th></tr>");
    // The result cells show what the page's labels show before a calculation.
    EXPECT_EQ(lines[20], "<tr><td>Протяженность трассы, км</td><td colspan=\"4\">---</td></tr>");
    // These ten result rows show "---" for both stations.
    for (int k : {21, 22, 23, 24, 26, 27, 28, 29, 30, 31})
        EXPECT_NE(lines[k].find("<td colspan=\"2\">---</td><td colspan=\"2\">---</td></tr>"), std::string::npos) << k;
    // The distance to the obstacle has a cell only for station 1.
    EXPECT_EQ(lines[25], "<tr><td>Расстояние до перекрытия, км</td><td colspan=\"2\">---</td><td colspan=\"2\"></td></tr>");
    EXPECT_EQ(lines[32], "<tr><td>RSSI, дБ</td><td colspan=\"2\">---</td><td colspan=\"2\">---</td></tr></table>");
}

TEST(RadioLinkReport, ResultsOfTheLastCalculation) {
    AppState s = Inputs();
    s.LinkIn.Season = 0;
    s.LinkIn.St1.Freq = 12.3456789012;
    s.LinkIn.St1.Power = 33.333;
    s.LinkPath.N = 400;
    s.LinkPath.Length = 19.9876543;
    s.LinkPath.Az12 = std::numbers::pi / 3;
    s.LinkPath.Az21 = 4;
    s.LinkRes.Elevation = -1.24;
    s.LinkRes.Pot12 = 150.25;
    s.LinkRes.Fresnel1 = 0.125;
    s.LinkRes.Fresnel2 = 0.135;
    s.LinkRes.FresnelIdx1 = 123;
    s.LinkRes.Total12 = 120.04;
    s.LinkRes.Pot21 = 140;
    s.LinkRes.Total21 = 100;
    RecordLinkCalculation(s);
    // After this, the report can take its results only from the recorded calculation.
    s.LinkRes = {};  // a coverage run may use LinkRes afterwards: the report keeps the calculation's own
    const std::vector<std::string> lines = RadioLinkReportLines(s, kClock, "x.bmp");
    EXPECT_EQ(lines[3], "<img src=\"x.bmp\" alt=\"профиль трассы\">");
    EXPECT_EQ(lines[9], "<tr><td>Наличие листвы</td><td colspan=\"4\">есть</td></tr>");
    // The frequency shows six decimals and the power two.
    EXPECT_EQ(lines[11], "<tr><td>Частота, ГГц</td><td colspan=\"2\">12.345679</td><td colspan=\"2\">0.165</td></tr>");
    EXPECT_EQ(lines[12], "<tr><td>Мощность передатчика, дБм</td><td colspan=\"2\">33.33</td><td colspan=\"2\">30</td></tr>");
    EXPECT_EQ(lines[20], "<tr><td>Протяженность трассы, км</td><td colspan=\"4\">19.988</td></tr>");
    // Az12 = π/3 gives 60, and Az21 = 4 rad gives 229.18°, shown as 229.2.
    EXPECT_EQ(lines[21], "<tr><td>Азимут, градусов</td><td colspan=\"2\">60</td><td colspan=\"2\">229.2</td></tr>");
    // Station 2 shows the elevation with its sign turned.
    EXPECT_EQ(lines[22], "<tr><td>Угол места, градусов</td><td colspan=\"2\">-1.2</td><td colspan=\"2\">1.2</td></tr>");
    EXPECT_EQ(lines[23], "<tr><td>Потенциал радиолинии, дБ</td><td colspan=\"2\">150.2</td><td colspan=\"2\">140</td></tr>");
    // 0.125 and 0.135 are shown as percentages, 12.5 and 13.5, and rounded to the even neighbour:
    // 12 and 14.
    EXPECT_EQ(lines[24], "<tr><td>Перекрытие зоны Френеля, %</td><td colspan=\"2\">12</td><td colspan=\"2\">14</td></tr>");
    // 1000 x 19.9876543 x 123 / 400 = 6146.20... m
    EXPECT_EQ(lines[25], "<tr><td>Расстояние до перекрытия, км</td><td colspan=\"2\">6.146</td><td colspan=\"2\"></td></tr>");
    EXPECT_EQ(lines[32], "<tr><td>RSSI, дБ</td><td colspan=\"2\">-64.8</td><td colspan=\"2\">-57</td></tr></table>");

    // New names keep the results; whatever else the calculation used takes them away.
    AppState renamed = s;
    renamed.LinkIn.Name1 = "Другая";
    EXPECT_EQ(RadioLinkReportLines(renamed, kClock, "x.bmp")[32], lines[32]);
    // This report comes from inputs that were never recorded, so it holds no results.
    const AppState before = Inputs();
    const std::vector<std::string> none = RadioLinkReportLines(before, kClock, "x.bmp");
    // Each change touches something the calculation used, or drops the recorded calculation
    // itself.
    const std::function<void(AppState&)> changes[] = {
        [](AppState& a) { a.LinkIn.St1.Freq = a.LinkIn.St2.Freq = 15; },
        [](AppState& a) { a.LinkIn.Lat2 += 1e-6; },
        [](AppState& a) { a.LinkIn.St2.AntHeight = 26; },
        [](AppState& a) { a.LinkIn.Polarization = "V"; },
        [](AppState& a) { a.LinkIn.Season = 1; },
        [](AppState& a) { a.LinkIn.Availability = 99.9; },
        [](AppState& a) { a.Obstacles.ObsHeight[3] = 10; },
        [](AppState& a) { a.Calculated.LinkCalc.reset(); },  // a calculation that did not end
    };
    for (std::size_t c = 0; c < std::size(changes); ++c) {
        AppState changed = s;
        changes[c](changed);
        std::vector<std::string> report = RadioLinkReportLines(changed, kClock, "x.bmp");
        // 32 lines means the picture line is gone as well.
        ASSERT_EQ(report.size(), 32u) << c;
        for (int k : {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32})
            EXPECT_EQ(report[k - 1], none[k - 1]) << c << " line " << k;
    }
}

TEST(RadioLinkReport, UserTextIsEscaped) {
    AppState s = Inputs();
    s.LinkIn.Name1 = "<script>alert(1)</script>";
    s.LinkIn.Name2 = "A & \"B\"";
    s.LinkIn.Polarization = "<i>";
    RecordLinkCalculation(s);
    const std::vector<std::string> lines = RadioLinkReportLines(s, kClock, "x.bmp");
    // Names are escaped in the heading as well as in the table.
    EXPECT_EQ(lines[1], "<h4>Отчет о расчете радиоканала \"&lt;script&gt;alert(1)&lt;/script&gt; - A &amp; &quot;B&quot;\"</h4>");
    EXPECT_EQ(lines[5], "<tr><td>Название станции</td><td colspan=\"2\">&lt;script&gt;alert(1)&lt;/script&gt;</td>"
                        "<td colspan=\"2\">A &amp; &quot;B&quot;</td></tr>");
    EXPECT_EQ(lines[8], "<tr><td>Поляризация</td><td colspan=\"4\">&lt;i&gt;</td></tr>");
    // No raw tag start survives anywhere in the page.
    for (const std::string& line : lines) EXPECT_EQ(line.find("<script"), std::string::npos) << line;
}
