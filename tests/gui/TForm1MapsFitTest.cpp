/*
 * These tests check that the maps page refuses to use maps and coverage made for another station
 * 1, or coverage made for other inputs. The MapsFit fixture opens the maps (Button6) and runs a
 * transmit coverage (Button12) in SetUp, then clears the messages so later counts start at zero.
 * Each Station1Change moves station 1 in a different way. The parameterised test then tries each
 * use of the old maps and counts refusals by message prefix, before "Открыть" rebuilds the maps. A
 * second test makes only the coverage stale by changing station 2's power.
 */
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <fstream>
#include <functional>

#include "FileDialogFixture.h"
#include "MapsPageFixture.h"
#include "files/RadioLinkDataFile.h"
#include "pages/maps/MapRebuild.h"

namespace {

// Told matches messages by prefix, so these texts must begin the messages shown.
const QString kOtherStation1 = "Карты построены для другой станции 1, нажмите «Открыть»";
const QString kOtherInputs = "Покрытие рассчитано для других исходных данных";

// A way station 1 leaves the place the maps and their coverage were made for.
struct Station1Change {
    // Printed by PrintTo so that failures name the change.
    const char* Name;
    // Receives the form, the fixture's dialog answers (needed when a file is opened) and the test
    // folder to write into.
    std::function<void(TForm1&, DialogAnswers&, const std::filesystem::path& folder)> Apply;
};

void PrintTo(const Station1Change& change, std::ostream* os) { *os << change.Name; }

// Focus, text, then the exit handler, as when the user leaves the field.
void TypeLatitude(TForm1& form, DialogAnswers&, const std::filesystem::path&) {
    form.PageControl1->setCurrentIndex(0);
    form.Edit7->setFocus();
    form.Edit7->setText("55.45");
    form.Edit7Exit();
}

// Button18 swaps the stations, so station 1 takes station 2's place.
void SwapStations(TForm1& form, DialogAnswers&, const std::filesystem::path&) {
    form.PageControl1->setCurrentIndex(0);
    QTest::mouseClick(form.Button18, Qt::LeftButton);
}

// A flight point exported with the ground station at 50 N 30 E, then "Рассчитать".
void ExportFlightThenCalculate(TForm1& form, DialogAnswers&, const std::filesystem::path&) {
    GroundAirInput& air = form.state().AirIn;
    air.GroundLat = 50;
    air.GroundLon = 30;
    air.Ground = {.Freq = 0.395, .Power = 33, .AntHeight = 20, .TxLoss = 1, .RxLoss = 1, .TxGain = 5, .RxGain = 5, .Sens = -85};
    air.Air = air.Ground;
    air.Polarization = "V";
    air.Availability = 99.5;
    air.Azimuth = 45;
    air.ClimbAngle = 5;
    air.FlightAlt = 1000;
    air.ExportDist = 10;
    // Disabled Qt buttons ignore clicks, so the button is enabled by hand to reach its handler.
    form.Button15->setEnabled(true);
    QTest::mouseClick(form.Button15, Qt::LeftButton);
    QTest::mouseClick(form.Button2, Qt::LeftButton);
}

void OpenDataFile(TForm1& form, DialogAnswers& dialogs, const std::filesystem::path& folder) {
    // A copy of the current state with only Lat1 moved, written as a data file and opened through
    // the queued dialog answer.
    AppState elsewhere = form.state();
    elsewhere.LinkIn.Lat1 = 55.45;
    const std::filesystem::path file = folder / "elsewhere.dat";
    std::ofstream(file, std::ios::binary) << RadioLinkFileText(elsewhere);
    dialogs.answers = {QString::fromStdString(file.string())};
    form.MenuItem6->trigger();
}

void ApplyPreset(TForm1& form, DialogAnswers&, const std::filesystem::path&) { form.MenuItem13->trigger(); }  // "ДМВ"

const Station1Change kStation1Changes[] = {
    {"typed", TypeLatitude},
    {"swapped", SwapStations},
    {"exported from the aircraft page", ExportFlightThenCalculate},
    {"read from a data file", OpenDataFile},
    {"set by a preset", ApplyPreset},
};

// The maps page of MapsPage with the ITU-R maps, the maps opened and a
// transmitter coverage calculated on them.
class MapsFit : public MapsPage {
protected:
    void BeforeStart() override {
        MapsPage::BeforeStart();
        LinkItuMaps();
    }
    void SetUp() override {
        MapsPage::SetUp();
        QTest::mouseClick(form->Button6, Qt::LeftButton);
        QTest::mouseClick(form->Button12, Qt::LeftButton);
        // A valid coverage must exist, so that later refusals come from station 1 moving and not
        // from a missing coverage.
        ASSERT_TRUE(form->state().MapGrid.MarginValid);
        ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
        // Clears the messages so Told counts only those the test itself causes.
        recorder.messages.clear();
    }
    // Counts the messages starting with `start`; each match adds 1 as a bool.
    qsizetype Told(const QString& start) const {
        qsizetype n = 0;
        for (const QString& m : recorder.messages) n += m.startsWith(start);
        return n;
    }
    DialogAnswers dialogs;
};

class MapsFitAfterChange : public MapsFit, public ::testing::WithParamInterface<Station1Change> {};

TEST_P(MapsFitAfterChange, EveryUseOfTheOldMapsIsRefusedUntilTheyAreOpenedAgain) {
    GetParam().Apply(*form, dialogs, folder_.path());
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
    AppState& s = form->state();
    const double lat2 = s.LinkIn.Lat2, lon2 = s.LinkIn.Lon2;
    // Guards against a change that leaves station 1 at the map centre, which would test nothing.
    ASSERT_FALSE(s.LinkIn.Lat1 == s.MapGrid.CentreLat && s.LinkIn.Lon1 == s.MapGrid.CentreLon);
    EXPECT_TRUE(MapsNeedRebuild(s));  // what "Открыть" will decide
    // Snapshot proving that neither coverage button recalculates on the old maps.
    const MapGrids::Grid<double> margins = s.MapGrid.Margin;
    form->PageControl1->setCurrentIndex(1);
    // Any request logged after this would mean the export reached its file dialog.
    dialogs.requests.clear();

    // Both coverage buttons, the filter of the coverage, the pointer, the pick, the export.
    QTest::mouseClick(form->Button12, Qt::LeftButton);
    QTest::mouseClick(form->Button14, Qt::LeftButton);
    EXPECT_TRUE(s.MapGrid.Margin == margins);
    // Enabled by hand so the filter's handler runs and must refuse on its own.
    form->Button13->setEnabled(true);
    QTest::mouseClick(form->Button13, Qt::LeftButton);
    TickPick();
    form->Label91->setText("stale");
    QTest::mouseMove(form->Image1, QPoint(320, 280));
    // The pointer must not refresh the readout from the old maps.
    EXPECT_EQ(form->Label91->text(), "stale");
    ClickMapAt(form->Image1, 320, 280);
    EXPECT_EQ(s.LinkIn.Lat2, lat2);
    EXPECT_EQ(s.LinkIn.Lon2, lon2);
    form->MenuItem25->trigger();
    EXPECT_TRUE(dialogs.requests.empty());
    // Five refusals are expected from the actions above; the pointer move adds none.
    EXPECT_EQ(Told(kOtherStation1), 5) << recorder.messages.join(" | ").toStdString();

    // "Открыть" builds them anew around the new station 1; the coverage runs there.
    QTest::mouseClick(form->Button6, Qt::LeftButton);
    // "Открыть" recentres the grids on the new station 1.
    EXPECT_EQ(s.MapGrid.CentreLat, s.LinkIn.Lat1);
    EXPECT_EQ(s.MapGrid.CentreLon, s.LinkIn.Lon1);
    QTest::mouseClick(form->Button12, Qt::LeftButton);
    EXPECT_TRUE(s.MapGrid.MarginValid);
    // The count is unchanged: nothing is refused once the maps fit again.
    EXPECT_EQ(Told(kOtherStation1), 5);
    EXPECT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Station1, MapsFitAfterChange, ::testing::ValuesIn(kStation1Changes), CaseName());

// Changing station 2's power leaves the maps valid but makes the coverage stale.
TEST_F(MapsFit, ACoverageOfOtherInputsIsNotExportedOrFilteredButCalculatedAgain) {
    form->PageControl1->setCurrentIndex(0);
    EnterAndTab(form->Edit47, "30");  // station 2's power
    form->PageControl1->setCurrentIndex(1);
    form->MenuItem25->trigger();
    QTest::mouseClick(form->Button13, Qt::LeftButton);
    EXPECT_TRUE(dialogs.requests.empty());
    // The export and the filter each refuse once, and neither opens a dialog.
    EXPECT_EQ(Told(kOtherInputs), 2) << recorder.messages.join(" | ").toStdString();

    // The maps still fit: the coverage button runs, and the export goes ahead.
    QTest::mouseClick(form->Button14, Qt::LeftButton);
    dialogs.answers = {QString::fromStdString((folder_.path() / "cover.kml").string())};
    form->MenuItem25->trigger();
    EXPECT_EQ(dialogs.requests.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "cover.kml"));
    // Still only the two earlier refusals; the new coverage and the export add no messages.
    EXPECT_EQ(recorder.messages.size(), 2) << recorder.messages.join(" | ").toStdString();
}

}  // namespace
