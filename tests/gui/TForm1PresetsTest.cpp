/*
 * Tests the preset menu actions of the main window. Each kPresets case triggers one action, then
 * checks the page it selects, a few of the values it shows, and that every other page's inputs and
 * widgets are unchanged. Shown and SameInputs take the before-and-after snapshots. Further tests
 * check what the radio-link, troposcatter, aircraft and route presets keep or derive. PresetFiles
 * runs preset, save, open and save again for every preset, then compares the two saved files byte
 * for byte.
 */
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <optional>
#include <string>
#include <vector>

#include "FileDialogFixture.h"
#include "Form1Fixture.h"
#include "files/WholeFile.h"
#include "widgets/CanvasImage.h"

namespace {

// What a page shows in its edits, labels and boxes.
QStringList Shown(QWidget* page) {
    // Builds "name=text" entries for every descendant line edit and label, and "name=index"
    // entries for every combo box. Two lists taken from the same page therefore differ whenever
    // any shown text or selection changed.
    QStringList shown;
    for (const QLineEdit* edit : page->findChildren<QLineEdit*>()) shown << edit->objectName() + "=" + edit->text();
    for (const QLabel* label : page->findChildren<QLabel*>()) shown << label->objectName() + "=" + label->text();
    for (const QComboBox* box : page->findChildren<QComboBox*>())
        shown << box->objectName() + "=" + QString::number(box->currentIndex());
    return shown;
}

using Edit = QLineEdit* TForm1::*;

// One row of the preset table: a menu action reached through a pointer to a TForm1 member, so one
// loop can drive every preset on the same form.
struct PresetCase {
    const char* name;
    QAction* TForm1::* item;
    int page;                                      // the page it selects and fills
    // Each edit is named by a pointer to member, so the check reads it from the live form.
    std::vector<std::pair<Edit, QString>> fields;  // a few of the values shown
};

// Page numbers follow PageControl1: 0 is the radio link, 2 troposcatter, 3 the aircraft channel
// and 4 the route. No preset selects page 1 or page 5.
const PresetCase kPresets[] = {
    {"МВ", &TForm1::MenuItem12, 0,
     {{&TForm1::Edit8, "55.100200"}, {&TForm1::Edit16, "35.930487"}, {&TForm1::Edit41, "100"}, {&TForm1::Edit18, "Тест1МВ"}}},
    {"ДМВ", &TForm1::MenuItem13, 0, {{&TForm1::Edit46, "0.635"}, {&TForm1::Edit44, "-85"}, {&TForm1::Edit19, "Тест2ДМВ"}}},
    {"СМВ", &TForm1::MenuItem14, 0, {{&TForm1::Edit42, "10.7"}, {&TForm1::Edit48, "1"}, {&TForm1::Edit18, "Тест1CМВ"}}},
    {"ММВ", &TForm1::MenuItem15, 0, {{&TForm1::Edit17, "99.995"}, {&TForm1::Edit39, "72"}, {&TForm1::Edit55, "52"}}},
    {"470 - 625 МГц", &TForm1::MenuItem17, 2,
     {{&TForm1::Edit31, "51.239546"}, {&TForm1::Edit33, "50.033225"}, {&TForm1::Edit63, "6"}, {&TForm1::Edit36, "Тр_НЧ_Тест1"}}},
    {"4.4 - 5 ГГц", &TForm1::MenuItem19, 2,
     {{&TForm1::Edit53, "5"}, {&TForm1::Edit60, "16"}, {&TForm1::Edit70, "-100"}, {&TForm1::Edit37, "Тр_ВЧ_Тест2"}}},
    {"Канал ЗС - ЛА", &TForm1::MenuItem20, 3,
     {{&TForm1::Edit71, "56.228457"}, {&TForm1::Edit75, "2.7"}, {&TForm1::Edit81, "3"}, {&TForm1::Edit91, "1000"}}},
    {"Трасса", &TForm1::MenuItem21, 4,
     {{&TForm1::Edit93, "НЧ стац"}, {&TForm1::Edit112, "54.857200"}, {&TForm1::Edit96, "0.635"}, {&TForm1::Edit100, "3"}}},
};

class Presets : public Form1Test {
protected:
    // The pages in PageControl1 order and the input set each one shows.
    bool SameInputs(int page, const AppState& a, const AppState& b) const {
        // Pages 1 and 5 fall through to true here, so they are compared only through Shown.
        switch (page) {
            case 0: return a.LinkIn == b.LinkIn && a.Obstacles == b.Obstacles;
            case 2: return a.TropoIn == b.TropoIn;
            case 3: return a.AirIn == b.AirIn;
            case 4: return a.RouteIn == b.RouteIn;
        }
        return true;
    }
};

TEST_F(Presets, EachFillsItsOwnPageOnly) {
    for (const PresetCase& c : kPresets) {
        SCOPED_TRACE(c.name);
        // Page 5 is selected by no preset, so the later currentIndex check proves that the trigger
        // switched pages.
        form->PageControl1->setCurrentIndex(5);
        const AppState before = form->state();
        std::vector<QStringList> shownBefore;
        for (int p = 0; p < form->PageControl1->count(); ++p) shownBefore.push_back(Shown(form->PageControl1->widget(p)));

        (form.get()->*c.item)->trigger();
        ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
        EXPECT_EQ(form->PageControl1->currentIndex(), c.page);
        for (const auto& [edit, text] : c.fields) EXPECT_EQ((form.get()->*edit)->text(), text);
        for (int p = 0; p < form->PageControl1->count(); ++p) {
            // The maps page is left out for radio-link presets, since those presets clear the
            // maps.
            if (p == c.page || (p == 1 && c.page == 0)) continue;  // radio-link presets clear the maps
            EXPECT_TRUE(SameInputs(p, before, form->state())) << "page " << p;
            EXPECT_EQ(Shown(form->PageControl1->widget(p)), shownBefore[p]) << "page " << p;
        }
    }
}

TEST_F(Presets, RadioLinkPresetsKeepTheStationsAsDetectorsAndUnbuildTheMaps) {
    RadioLinkInput& in = form->state().LinkIn;
    MapGrids& grid = form->state().MapGrid;
    // Each value set here differs from what the preset writes, so the checks below can tell
    // whether the preset replaced or kept it.
    in.Season = 1;
    form->SetID();
    in.Lat1 = 10;
    grid.HgtValid = grid.LCValid = true;
    form->state().Obstacles.ObsHeight[3] = 7;
    form->Label30->setText("старый результат");

    form->MenuItem12->trigger();
    // PrevLat1 holds the Lat1 from before the preset, so it no longer matches the preset's
    // coordinates.
    EXPECT_EQ(in.PrevLat1, 10);  // the next calculation rebuilds the path
    EXPECT_FALSE(grid.HgtValid);
    EXPECT_FALSE(grid.LCValid);
    // A Zoom of 0.5 goes with the first size entry, 200 km.
    EXPECT_EQ(grid.Zoom, 0.5);
    EXPECT_EQ(form->ComboBox25->currentText(), "200x200 км");
    EXPECT_TRUE(form->RadioGroup1Items->button(0)->isChecked());  // "лето"
    EXPECT_TRUE(form->Label30->text().isEmpty());
    EXPECT_EQ(form->Image1->canvas().pixel(10, 10) & 0xFFFFFF, 0xFFFFFFu);  // blank until rebuilt
    EXPECT_EQ(form->state().Obstacles.ObsHeight[3], 7);
    EXPECT_EQ(in.Polarization, "V");
    // The expectation repeats the formula's arithmetic so that exact equality holds: 100 − (99.5 −
    // 0.0000099) gives about 0.5000099.
    EXPECT_EQ(in.QTime, 100 - (99.5 + (50 - 99.5) * 1e-5 / 50));

    form->MenuItem15->trigger();
    // The ММВ preset selects the last size, 12.5 km, with a Zoom of 8.
    EXPECT_EQ(grid.Zoom, 8);
    EXPECT_EQ(form->ComboBox25->currentIndex(), 4);
    // PrevLat2 takes the Lat2 left by the МВ preset, whose Edit8 showed 55.100200.
    EXPECT_EQ(in.PrevLat2, 55.1002);
    // "СМВ" is named with a Latin C.
    form->MenuItem14->trigger();
    // The \x43 escape spells the Latin C, which looks the same as the Cyrillic С in source.
    EXPECT_EQ(in.Name1, "Тест1\x43МВ");
}

TEST_F(Presets, TroposcatterGainsFollowTheDishes) {
    form->MenuItem17->trigger();
    const TropoInput& in = form->state().TropoIn;
    EXPECT_GT(in.St1.TxGain, 20);
    // Both dishes are equal, so the gains depend on frequency alone: station 1 transmits at 0.47
    // GHz and station 2 receives at the same frequency.
    EXPECT_EQ(in.St1.TxGain, in.St2.RxGain);  // equal dishes, 0.47 against 0.625 GHz
    EXPECT_NE(in.St1.TxGain, in.St2.TxGain);
    EXPECT_GT(in.TxBeam1, 0);
    EXPECT_EQ(in.PrevLat1, 1);  // the start-up station
    // With 95 the same formula gives 100 − (95 − 0.000009), about 5.000009.
    EXPECT_EQ(in.QTime, 100 - (95 + (50 - 95) * 1e-5 / 50));
}

TEST_F(Presets, AircraftAndRoutePresetsKeepWhatTheyDoNotSet) {
    // Values that neither preset sets; both must survive the trigger.
    form->state().AirIn.ExportDist = 42;
    form->state().RouteIn.PointCount = 17;
    form->MenuItem20->trigger();
    EXPECT_EQ(form->state().AirIn.ExportDist, 42);
    EXPECT_EQ(form->ComboBox3->currentText(), "V");

    // Fills the grid from RouteIn first, so the result cell written next exists and the preset has
    // to blank it.
    form->SetID_5();
    form->StringGrid1->item(0, 3)->setText("результат");
    form->MenuItem21->trigger();
    const RouteInput& in = form->state().RouteIn;
    EXPECT_EQ(in.PointCount, 17);
    // Exact equality: the preset places point 5 at 0.1 degree north of point 4.
    EXPECT_EQ(in.PtLat[5], in.PtLat[4] + 0.1);
    EXPECT_EQ(form->StringGrid1->item(4, 1)->text(), "55.3572");
    EXPECT_EQ(form->StringGrid1->item(4, 2)->text(), "36.53161");
    EXPECT_EQ(form->StringGrid1->item(5, 1)->text(), "0");
    EXPECT_EQ(form->StringGrid1->item(99, 2)->text(), "0");
    EXPECT_EQ(form->StringGrid1->item(0, 3)->text(), "");
}

}  // namespace

// Preset, save, open, save: the second file is the first, byte for byte.
class PresetFiles : public Presets {
protected:
    // Joins the name onto the fixture's folder as a filesystem path and turns it back into a
    // QString.
    QString InFolder(const QString& name) const {
        return QString::fromStdString((folder_.path() / name.toStdString()).string());
    }
    // Returns optionals, so a second file that cannot be read never compares equal to a readable
    // first one.
    std::optional<std::string> Bytes(const QString& file) const { return ReadWholeFile(Platform::ToPath(file)); }
    // File names handed to the file dialogs in order, one per dialog asked.
    DialogAnswers dialogs;
};

TEST_F(PresetFiles, EveryPresetReopensToTheSameFile) {
    using Value = double& (*)(AppState&);  // a value the file has to put back
    const Value linkLat = [](AppState& s) -> double& { return s.LinkIn.Lat1; };
    const Value tropoLat = [](AppState& s) -> double& { return s.TropoIn.Lat1; };
    const struct {
        const char* name;
        QAction* TForm1::* preset;
        QAction *TForm1::*save, *TForm1::*open;
        Value value;
    } cases[] = {
        {"МВ", &TForm1::MenuItem12, &TForm1::MenuItem22, &TForm1::MenuItem6, linkLat},
        {"ДМВ", &TForm1::MenuItem13, &TForm1::MenuItem22, &TForm1::MenuItem6, linkLat},
        {"СМВ", &TForm1::MenuItem14, &TForm1::MenuItem22, &TForm1::MenuItem6, linkLat},
        {"ММВ", &TForm1::MenuItem15, &TForm1::MenuItem22, &TForm1::MenuItem6, linkLat},
        {"470 - 625 МГц", &TForm1::MenuItem17, &TForm1::MenuItem23, &TForm1::MenuItem7, tropoLat},
        {"4.4 - 5 ГГц", &TForm1::MenuItem19, &TForm1::MenuItem23, &TForm1::MenuItem7, tropoLat},
        {"Канал ЗС - ЛА", &TForm1::MenuItem20, &TForm1::MenuItem27, &TForm1::MenuItem8,
         [](AppState& s) -> double& { return s.AirIn.GroundLat; }},
        {"Трасса", &TForm1::MenuItem21, &TForm1::MenuItem28, &TForm1::MenuItem9,
         [](AppState& s) -> double& { return s.RouteIn.PtLat[2]; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Putting the case name in the file names keeps the cases from overwriting each other's
        // files.
        const QString first = InFolder(QString("first-%1.dat").arg(c.name)), second = InFolder(QString("second-%1.dat").arg(c.name));
        (form.get()->*c.preset)->trigger();
        const double preset = c.value(form->state());
        dialogs.answers = {first};
        (form.get()->*c.save)->trigger();
        // Overwritten so that only opening the file can bring the preset value back.
        c.value(form->state()) = 10;
        // The open dialog takes the first file, and the save that follows takes the second.
        dialogs.answers = {first, second};
        (form.get()->*c.open)->trigger();
        EXPECT_EQ(c.value(form->state()), preset);
        (form.get()->*c.save)->trigger();
        ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
        // An empty queue shows that save, open and save each asked for a file.
        EXPECT_TRUE(dialogs.answers.empty());  // every dialog was asked
        ASSERT_TRUE(Bytes(first));
        EXPECT_EQ(Bytes(first), Bytes(second));
    }
}
