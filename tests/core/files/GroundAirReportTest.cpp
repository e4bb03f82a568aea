/*
 * Checks the HTML report of the ground-to-aircraft channel. The inputs and results are set first,
 * then RecordFlightChart records them as the flight chart's calculation. GroundAirReportLines must
 * then give exactly the expected lines for a fixed clock and picture name, and GroundAirReportName
 * must build the file name from a clock. Copies of the state then show which changes drop the
 * picture line and leave every other line as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppState.h"
#include "files/GroundAirReport.h"

namespace {

TEST(GroundAirReport, EveryValueAsStored) {
    AppState s;
    GroundAirInput& in = s.AirIn;
    in.GroundLat = 55.75;
    in.GroundLon = -3.123456789012;
    // The expected table gives the field order: frequency, power, antenna height, transmitter
    // loss, receiver loss, transmit gain, receive gain, sensitivity.
    in.Ground = {1.2, 40, 15.5, 1.25, 2.5, 20.125, 19, -100};
    in.Air = {1.3, 30, 999, 0.5, 0.75, 3, 2.5, -95.5};  // the aircraft's antenna height is not written
    in.Polarization = "<V>";
    in.Availability = 99.99;
    in.ReflMod = 0.3;
    in.ReflPhase = 0.5;
    in.Azimuth = 123.4;
    in.ClimbAngle = 4.5;
    in.FlightAlt = 9000;
    in.ExportDist = 77;
    // Only the first two results reach the table, as the channel potential row (118.25 and
    // 117.125); the two 333 values appear nowhere.
    s.AirRes = {118.25, 117.125, 333, 333};
    // Recording comes after every input is set, because the picture line is kept only while the
    // report's inputs still match the ones recorded here.
    RecordFlightChart(s);

    const std::vector<std::string> expected = {
        "<!DOCTYPE html><html lang=\"ru\"><head><meta charset=\"utf-8\"><title>Отчет о расчете канала ЗС-ЛА</title>"
        "</head><body>",
        "<h4>Отчет о расчете канала ЗС-ЛА</h4>",
        "5.3.2024 г. 9:7:5<br>",
        "<img src=\"%D0%B0%20b.bmp\" alt=\"запас на трассе полета\">",
        "<table border=\"1\"><tr><th>Исходные данные</th><th>ЗС</th><th>ЛА</th></tr>",
        "<tr><td>Широта</td><td>55.75</td><td></td></tr>",
        "<tr><td>Долгота</td><td>-3.123456789012</td><td></td></tr>",
        "<tr><td>Высота антенны, м</td><td>15.5</td><td></td></tr>",
        "<tr><td>Частота, ГГц</td><td>1.2</td><td>1.3</td></tr>",
        "<tr><td>Мощность передатчика, дБм</td><td>40</td><td>30</td></tr>",
        "<tr><td>Потери в тракте передатчика, дБ</td><td>1.25</td><td>0.5</td></tr>",
        "<tr><td>Коэффициент усиления антенны передатчика, дБи</td><td>20.125</td><td>3</td></tr>",
        "<tr><td>Коэффициент усиления антенны приемника, дБи</td><td>19</td><td>2.5</td></tr>",
        "<tr><td>Потери в тракте приемника, дБ</td><td>2.5</td><td>0.75</td></tr>",
        "<tr><td>Чувствительность приемника, дБм</td><td>-100</td><td>-95.5</td></tr>",
        "<tr><td>Поляризация</td><td colspan=\"2\">&lt;V&gt;</td></tr>",
        "<tr><td>Доступностьканала</td><td colspan=\"2\">99.99</td></tr>",
        "<tr><td>Модуль коэффициента отражения</td><td colspan=\"2\">0.3</td></tr>",
        "<tr><td>Фаза коэффициента отражения, 2*Pi*</td><td colspan=\"2\">0.5</td></tr>",
        "<tr><td>Азимут на ЛА, градусов</td><td></td><td>123.4</td></tr>",
        "<tr><td>Угол взлета, градусов</td><td></td><td>4.5</td></tr>",
        "<tr><td>Высота полета, м</td><td></td><td>9000</td></tr>",
        "<tr><td>Потенциал канала, дБ</td><td>118.25</td><td>117.125</td></tr>",
        "</table>",
    };
    // The date fields are written without zero padding, the picture name is percent-encoded byte
    // by byte with the blank as %20, and "<V>" is escaped as text.
    EXPECT_EQ(GroundAirReportLines(s, {2024, 3, 5, 9, 7, 5}, "а b.bmp"), expected);
    // The stamp runs year-month-day_hour-minute-second, again unpadded, so 0 seconds is written as
    // "0".
    EXPECT_EQ(GroundAirReportName({2024, 12, 31, 23, 59, 0}), "КаналЗС-ЛА_2024-12-31_23-59-0");

    // The export's azimuth and distance are not in the chart; any input of the
    // margins, or no calculation at all, leaves the chart's picture out.
    AppState course = s;
    course.AirIn.Azimuth = 10;
    course.AirIn.ExportDist = 5;
    // Index 3 is the picture line.
    EXPECT_EQ(GroundAirReportLines(course, {2024, 3, 5, 9, 7, 5}, "а b.bmp")[3], expected[3]);
    std::vector<std::string> withoutPicture = expected;
    // With the picture gone, every later line moves up one place.
    withoutPicture.erase(withoutPicture.begin() + 3);
    AppState never = s;
    never.Calculated.FlightChart.reset();
    AppState climb = s;
    climb.AirIn.ClimbAngle = 5;
    for (const AppState& other : {never, climb}) {
        std::vector<std::string> lines = GroundAirReportLines(other, {2024, 3, 5, 9, 7, 5}, "а b.bmp");
        // After that shift, index 19 is the climb angle row (index 20 in expected), which the
        // climb copy changes on purpose. Copying it over lets the comparison check every other
        // line.
        lines[19] = withoutPicture[19];  // the climb angle's own row
        EXPECT_EQ(lines, withoutPicture);
    }
}

}  // namespace
