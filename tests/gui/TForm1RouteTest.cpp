#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QLabel>
#include <QTableWidget>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "Form1Fixture.h"
#include "../core/geodata/TileArchives.h"
#include "WriteFaults.h"
#include "files/RouteReport.h"
#include "text/NumberText.h"

namespace {

namespace fs = std::filesystem;

class RoutePage : public Form1Test {
protected:
    void BeforeStart() override {
        fs::create_directories("GeoData/SRTM3");
        for (const char* name : {"N55W004.hgt.zip", "N55W003.hgt.zip"})
            fs::copy_file(SrtmDir() / name, fs::path("GeoData/SRTM3") / name);
        for (const auto& map : fs::directory_iterator(ItuDir())) fs::create_symlink(map.path(), map.path().filename());
    }
    void SetUp() override {
        Form1Test::SetUp();
        form->PageControl1->setCurrentWidget(form->TabSheet5);
    }
    QString Cell(int column, int row) const { return form->StringGrid1->item(row - 1, column)->text(); }
    // The picture of route point k, in the window's own scratch folder.
    fs::path Picture(int k) const { return form->ScratchFolder() / (std::to_string(k) + ".bmp"); }
    QImage PictureImage(int k) const { return QImage(QString::fromStdString(Picture(k).string())); }
    // As the cell's editor leaves it, also before the first refresh has made the cell.
    void SetCell(int column, int row, const QString& text) {
        QAbstractItemModel* model = form->StringGrid1->model();
        model->setData(model->index(row - 1, column), text);
    }
    void EnterStations() {
        const std::pair<QLineEdit*, const char*> fields[] = {
            {form->Edit93, "Base"}, {form->Edit94, "Car"},  {form->Edit112, "55.7"}, {form->Edit113, "-3.2"},
            {form->Edit95, "2.4"},  {form->Edit96, "2.5"},  {form->Edit97, "40"},    {form->Edit98, "30"},
            {form->Edit99, "30"},   {form->Edit100, "2"},   {form->Edit103, "15"},   {form->Edit104, "3"},
            {form->Edit105, "15"},  {form->Edit106, "3"},   {form->Edit109, "-100"}, {form->Edit110, "-105"},
            {form->Edit111, "99.9"},
        };
        for (const auto& [edit, text] : fields) EnterAndTab(edit, text);
    }
    // Two route points, the route ending at row 3.
    void EnterTwoPoints() {
        SetCell(1, 1, "55.6");
        SetCell(2, 1, "-2.8");
        SetCell(1, 2, "55.85");
        SetCell(2, 2, "-3.4");
        SetCell(1, 3, "0");
    }
};

TEST_F(RoutePage, FieldsRefreshThePageAndPutTheStoredPointsBackIntoTheGrid) {
    EnterAndTab(form->Edit111, "99.9");
    EXPECT_EQ(form->Label72->text(), "526");
    EXPECT_EQ(Cell(0, 100), "100");
    EXPECT_EQ(Cell(1, 1), "0");
    EXPECT_EQ(form->ComboBox4->currentText(), "круговая");

    EnterAndTab(form->Edit100, "10.5");  // the mobile antenna accepts up to 10 m
    EXPECT_EQ(Focused(), form->Edit100);
    EXPECT_EQ(form->Edit100->text(), "0");
    EnterAndTab(form->Edit100, "10");
    EnterAndTab(form->Edit99, "50");
    EXPECT_EQ(form->Edit99->text(), "50");

    SetCell(3, 1, "12");
    EnterAndTab(form->Edit111, "99");
    EXPECT_EQ(Cell(3, 1), "");
}

TEST_F(RoutePage, TypedPointsSurviveARefusedCalculationAndEveryRefresh) {
    EnterTwoPoints();
    form->Button17->click();  // refused: the start-up values hold no availability
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_TRUE(recorder.messages[0].startsWith("Расчет не выполнен")) << recorder.messages[0].toStdString();
    EnterAndTab(form->Edit111, "99.9");
    EXPECT_EQ(Cell(1, 1), "55.6");
    EXPECT_EQ(Cell(2, 2), "-3.4");

    // An edited cell is taken when it is left, whatever follows.
    SetCell(1, 1, "55.71");
    EnterAndTab(form->Edit97, "40");
    EXPECT_EQ(Cell(1, 1), "55.71");
    form->ComboBox4->setCurrentIndex(1);
    emit form->ComboBox4->activated(1);
    EXPECT_EQ(Cell(1, 1), "55.71");
    EXPECT_EQ(form->state().RouteIn.PtLat[1], 55.71);
    // Under the cell rules: out of range is 0 at once; a text that is no number
    // stays as typed, until a calculation names it.
    SetCell(1, 4, "85");
    EXPECT_EQ(Cell(1, 4), "0");
    SetCell(2, 2, "-3,4");
    EnterAndTab(form->Edit98, "30");
    form->Button17->click();
    EXPECT_EQ(Cell(2, 2), "-3,4");
    EXPECT_EQ(Cell(1, 2), "55.85");
    EXPECT_EQ(recorder.messages.size(), 2);
}

TEST_F(RoutePage, AnEditedPointLosesItsResults) {
    EnterStations();
    EnterTwoPoints();
    form->Button17->click();
    ASSERT_EQ(recorder.errors, QStringList());
    ASSERT_FALSE(Cell(3, 1).isEmpty());
    const QString secondRow = Cell(5, 2);
    SetCell(1, 1, "55.61");
    SetCell(2, 2, "-3.4");  // the same point again
    for (int c = 3; c <= 7; ++c) EXPECT_EQ(Cell(c, 1), "") << c;
    EXPECT_EQ(Cell(5, 2), secondRow);
    EXPECT_FALSE(RoutePointCurrent(form->state(), 1));
    EXPECT_TRUE(RoutePointCurrent(form->state(), 2));
    SetCell(2, 2, "x");
    EXPECT_EQ(Cell(5, 2), "");
}

TEST_F(RoutePage, CalculatesEachPointIntoTheGridWithAPicture) {
    EnterStations();
    EnterTwoPoints();
    SetCell(2, 3, "200");  // out of range: shown as 0
    form->Button17->click();
    ASSERT_EQ(recorder.errors, QStringList());
    // The tiles the route missed are named before the calculation is reported done.
    ASSERT_EQ(recorder.messages.size(), 2);
    EXPECT_TRUE(recorder.messages[0].contains("Нет тайлов подстилающей поверхности в GeoData/LCV: ")) << recorder.messages[0].toStdString();
    EXPECT_EQ(recorder.messages[1], "Расчет окончен");
    EXPECT_EQ(form->RouteTilesNote->text(), recorder.messages[0]);
    form->Button17->click();  // the same tiles again: the note on the page tells of them
    EXPECT_EQ(recorder.messages.size(), 3);
    EXPECT_EQ(recorder.messages.back(), "Расчет окончен");
    EXPECT_EQ(form->RouteTilesNote->text(), recorder.messages[0]);
    EXPECT_EQ(Cell(2, 3), "0");
    EXPECT_EQ(Cell(0, 1), "1");
    EXPECT_FALSE(Cell(3, 1).isEmpty());
    EXPECT_EQ(Cell(5, 1).toDouble(), form->state().RouteRes.Dist[1]);
    EXPECT_EQ(Cell(3, 3), "");  // the route ended at row 3
    EXPECT_TRUE(fs::exists(Picture(1)));
    EXPECT_TRUE(fs::exists(Picture(2)));
    EXPECT_FALSE(fs::exists(Picture(3)));
    EXPECT_EQ(form->Chart5->chart()->title(), "Base - Car  точка №2");
    // Each picture carries its own point's title, above the plot.
    const QImage first = PictureImage(1), second = PictureImage(2);
    ASSERT_FALSE(first.isNull());
    EXPECT_NE(first.copy(0, 0, first.width(), 45), second.copy(0, 0, second.width(), 45));
    EXPECT_FALSE(form->Chart5->isVisible());
    // The last picture is the chart as laid out for its own point, title included.
    QApplication::sendPostedEvents();
    const QImage laidOut = form->Chart5->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(PictureImage(2).convertToFormat(QImage::Format_RGB32), laidOut);
}

// Over land cover whose clutter breaks into many stretches, every picture has
// the legend of the first one.
TEST_F(RoutePage, EveryPictureOverLandCoverHasTheLegend) {
    for (const char* tile : {"N55W004", "N55W003"})
        PutLcvTile(fs::current_path(), tile, 121, [](int r, int c) { return 1 + (r / 2 + c / 3) % 14; });
    EnterStations();
    EnterTwoPoints();
    form->Button17->click();
    ASSERT_EQ(recorder.errors, QStringList());
    const QImage first = PictureImage(1).convertToFormat(QImage::Format_RGB32);
    const QImage second = PictureImage(2).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(first.isNull());
    const QRect legendRow(0, first.height() * 3 / 4, first.width(), first.height() / 4);
    const QImage legend = first.copy(legendRow);
    bool buildingsSwatch = false;  // the legend's maroon swatch of "Строения"
    for (int y = 0; y < legend.height(); ++y)
        for (int x = 0; x < legend.width(); ++x) buildingsSwatch |= legend.pixel(x, y) == qRgb(0x80, 0, 0);
    EXPECT_TRUE(buildingsSwatch);
    EXPECT_EQ(second.copy(legendRow), legend);
}

// A point's picture is drawn from its own profile alone: the same route gives
// byte-identical pictures whatever route was calculated before it.
TEST_F(RoutePage, ThePicturesOfARouteDoNotDependOnTheRouteBefore) {
    using Route = std::vector<std::pair<const char*, const char*>>;
    // Calculates the route and reads its pictures.
    const auto calculate = [&](const Route& points, std::vector<std::string>& pictures) {
        for (int row = 1; row <= static_cast<int>(points.size()); ++row) {
            SetCell(1, row, points[row - 1].first);
            SetCell(2, row, points[row - 1].second);
        }
        SetCell(1, static_cast<int>(points.size()) + 1, "0");
        form->Button17->click();
        ASSERT_EQ(recorder.errors, QStringList());
        ASSERT_EQ(recorder.messages.back(), "Расчет окончен");
        pictures.clear();
        for (int k = 1; k <= static_cast<int>(points.size()); ++k) {
            std::ifstream in(Picture(k), std::ios::binary);
            pictures.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            ASSERT_FALSE(pictures.back().empty()) << k;
        }
    };
    EnterStations();
    const Route route = {{"55.6", "-2.8"}, {"55.85", "-3.4"}};
    std::vector<std::string> first, other, again;
    ASSERT_NO_FATAL_FAILURE(calculate(route, first));
    // Routes over other heights and lengths: the height axis of their last
    // picture has other round ticks than the route's first.
    for (const Route& before : {Route{{"55.05", "-3.95"}, {"55.65", "-3.3"}}, Route{{"55.72", "-3.21"}}}) {
        ASSERT_NO_FATAL_FAILURE(calculate(before, other));
        ASSERT_NO_FATAL_FAILURE(calculate(route, again));
        for (std::size_t k = 0; k < first.size(); ++k) EXPECT_TRUE(again[k] == first[k]) << "point " << k + 1;
    }
}

TEST_F(RoutePage, APointWhosePictureCannotBeWrittenIsNotCalculated) {
    EnterStations();
    EnterTwoPoints();
    fs::path failed;
    {
        const FailingWrites full(
            [&failed](const fs::path& file) {
                if (file.filename() != "2.bmp") return false;
                failed = file;
                return true;
            },
            ENOSPC);
        form->Button17->click();
    }
    ASSERT_FALSE(failed.empty());
    EXPECT_EQ(recorder.errors, QStringList{QString::fromStdString("Ошибка ввода-вывода: не удалось записать файл " +
                                                                  fs::absolute(failed).string() +
                                                                  " (на диске нет места)")});
    EXPECT_FALSE(Cell(3, 1).isEmpty());
    for (int c = 3; c <= 7; ++c) EXPECT_EQ(Cell(c, 2), "") << c;
    EXPECT_TRUE(RoutePointCurrent(form->state(), 1));
    EXPECT_FALSE(RoutePointCurrent(form->state(), 2));
    EXPECT_FALSE(fs::exists(failed));

    // The report shows the point the grid showed, and "---" without a picture for the other.
    const std::vector<std::string> report = RouteReportLines(form->state(), ClockReading{}, "x");
    const auto shows = [&report](const std::string& text) {
        return std::count_if(report.begin(), report.end(),
                             [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_EQ(shows("<img"), 1);
    EXPECT_EQ(shows("<tr><td>2</td><td>55.85</td><td>-3.4</td><td>---</td>"), 2);
}

TEST_F(RoutePage, APictureReplacesALinkInsteadOfWritingThroughIt) {
    EnterStations();
    EnterTwoPoints();
    {
        std::ofstream("kept.txt") << "kept";
    }
    fs::create_symlink(fs::absolute("kept.txt"), Picture(2));
    form->Button17->click();
    ASSERT_EQ(recorder.errors, QStringList());
    EXPECT_FALSE(fs::is_symlink(Picture(2)));
    EXPECT_GT(fs::file_size(Picture(2)), 1000u);
    std::ifstream kept("kept.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
}

TEST_F(RoutePage, ACellThatIsNoNumberStopsTheCalculationWithAnError) {
    EnterStations();
    SetCell(1, 1, "55.6");
    SetCell(2, 1, "-2.8");
    SetCell(1, 2, "");
    form->Button17->click();
    EXPECT_EQ(recorder.errors, QStringList{"Трасса, точка 2, широта: \u00ab\u00bb не является числом"});
    EXPECT_EQ(recorder.messages, QStringList());
    EXPECT_EQ(form->state().RouteIn.PtLat[1], 55.6);
    EXPECT_EQ(Cell(3, 1), "");
    EXPECT_FALSE(fs::exists(Picture(1)));
}

TEST_F(RoutePage, APointAtTheStationaryStationIsRefusedBeforeTheCalculation) {
    EnterStations();  // the stationary station at 55.7, -3.2
    EnterTwoPoints();
    SetCell(1, 4, "0");
    for (const char* longitude : {"-3.2", "-3.20000001"}) {  // the place, and a millimetre off it
        recorder.messages.clear();
        SetCell(1, 3, "55.7");
        SetCell(2, 3, longitude);
        form->Button17->click();
        EXPECT_EQ(recorder.errors, QStringList());
        EXPECT_EQ(recorder.messages, QStringList{"Расчет не выполнен, проверьте исходные данные:\n"
                                                 "Трасса, точка 3: совпадает со стационарной станцией"});
        for (int row = 1; row <= 3; ++row)
            for (int column = 3; column <= 7; ++column) EXPECT_EQ(Cell(column, row), "") << row << " " << column;
        EXPECT_EQ(Cell(2, 3), longitude);  // the points stay as typed
        EXPECT_FALSE(fs::exists(Picture(1)));
    }

    // A metre off the station, the point is calculated like any other.
    SetCell(1, 3, "55.70001");
    SetCell(2, 3, "-3.2");
    form->Button17->click();
    EXPECT_EQ(recorder.messages.back(), "Расчет окончен");
    for (int column = 3; column <= 7; ++column)
        EXPECT_TRUE(FieldTextToNumber(Cell(column, 3).toStdString())) << column << " " << Cell(column, 3).toStdString();
}

}  // namespace
