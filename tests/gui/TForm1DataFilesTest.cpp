/*
 * Tests the save and open menu items for the troposcatter, ground-to-aircraft and route pages, and
 * how some fields and route files are taken in. Most tests walk kFiles: they fill the state with
 * sample inputs, show them through the page's refresh method and trigger the page's menu actions
 * through member pointers. The file dialog is answered from the queued dialogs.answers, and
 * messages and errors are collected in recorder. The checks cover a save-and-open round trip,
 * writes that fail, opens that fail, line ends in name fields, and route points whose latitude is
 * out of range.
 */
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <cerrno>
#include <fstream>
#include <functional>

#include "FileDialogFixture.h"
#include "WriteFaults.h"
#include "files/GroundAirDataFile.h"
#include "files/RouteDataFile.h"
#include "files/TropoDataFile.h"
#include "files/WholeFile.h"
#include "pages/route/RoutePoints.h"

namespace {

namespace fs = std::filesystem;

// One page's input-data file as the window offers it.
struct PageFile {
    // Used in SCOPED_TRACE and in the names of the test's own files.
    const char* Name;
    // The PageControl1 index that both actions switch to and that Shown reads.
    int Page;
    // Member pointers to the form's menu actions, triggered through DataFiles::Trigger.
    QAction* TForm1::*Save;
    QAction* TForm1::*Open;
    const char* StartFolder;  // empty: the platform's default folder
    // The save dialog's proposed name must start with this text.
    const char* ProposedStart;
    // It is 1-based: OpenThatFailsChangesNothing skips NumberLine - 1 line ends to reach it.
    int NumberLine;  // a line that holds a number
    std::function<void(AppState&)> Fill;  // sample inputs
    // The file text for the state's inputs, used both as the expected bytes and to compare states.
    std::function<std::string(const AppState&)> Text;
    // The page's refresh, which shows the state's inputs in its widgets.
    void (TForm1::*Refresh)();
};

// One entry per page, each with inputs different from a fresh AppState, so that opening visibly
// changes the page.
const PageFile kFiles[] = {
    {"troposcatter", 2, &TForm1::MenuItem23, &TForm1::MenuItem7, "_Tropo", "ТропоКанал-Т1-Т2_", 4,
     [](AppState& s) {
         TropoInput& in = s.TropoIn;
         in.Name1 = "Т1";
         in.Name2 = "Т2";
         in.Lat1 = 55.7;
         in.Lon1 = 37.3;
         in.Lat2 = 57.9;
         in.Lon2 = 33.1;
         in.St1 = {4.7, 60, 30, 2, 2.5, 0, 0, -110};
         in.St2 = {4.8, 59, 25, 1.5, 2, 0, 0, -109.5};
         in.TxDiam1 = in.TxDiam2 = in.RxDiam1 = in.RxDiam2 = 4.5;
         in.Availability = 99.9;
         in.Polarization = "H";
     },
     [](const AppState& s) { return TropoFileText(s.TropoIn); }, &TForm1::SetID_},
    {"ground to aircraft", 3, &TForm1::MenuItem27, &TForm1::MenuItem8, "", "Канал_ЗС-ЛА_", 2,
     [](AppState& s) {
         GroundAirInput& in = s.AirIn;
         in.GroundLat = 55.97;
         in.GroundLon = 37.41;
         in.Ground = {1.2, 40, 10, 1, 1.5, 12, 11, -100};
         in.Air = {1.25, 37, 0, 0.5, 0.7, 3, -2, -98};
         in.Polarization = "H";
         in.Availability = 99.99;
         in.Azimuth = 270;
         in.ClimbAngle = 5;
         in.FlightAlt = 9000;
         in.ReflMod = 0.3;
         in.ReflPhase = 0.5;
     },
     [](const AppState& s) { return GroundAirFileText(s.AirIn); }, &TForm1::SetID_4},
    {"route", 4, &TForm1::MenuItem28, &TForm1::MenuItem9, "_Trace", "КаналыТрассы-База-Машина_", 2,
     [](AppState& s) {
         RouteInput& in = s.RouteIn;
         in.FixedName = "База";
         in.MobileName = "Машина";
         in.Fixed = {0.45, 40, 30, 1, 1, 8, 8, -105};
         in.Mobile = {0.46, 37, 2, 0.5, 0.5, 2, -1, -100};
         in.Season = 1;
         in.Availability = 99;
         in.Polarization = "V";
         // Seven points, 0 to 6, each with its own coordinates, so every grid row differs.
         for (int i = 0; i <= 6; ++i) {
             in.PtLat[i] = 55.9 + 0.01 * i;
             in.PtLon[i] = -3.2 - 0.013 * i;
         }
     },
     [](const AppState& s) { return RouteFileText(s.RouteIn); }, &TForm1::SetID_5},
};

// Adds to FileDialogTest the helpers that snapshot a page and call the form's members through the
// pointers in PageFile.
class DataFiles : public FileDialogTest {
protected:
    // Everything a page shows in its fields, boxes and grid.
    QStringList Shown(int page) const {
        // Edits and boxes give their name and text, and grid cells give their text in row order,
        // skipping cells with no item. The order follows findChildren, so two snapshots are
        // comparable only while the page's widgets are the same.
        QStringList shown;
        QWidget* sheet = form->PageControl1->widget(page);
        for (QLineEdit* edit : sheet->findChildren<QLineEdit*>()) shown << edit->objectName() + "=" + edit->text();
        for (QComboBox* box : sheet->findChildren<QComboBox*>()) shown << box->objectName() + "=" + box->currentText();
        for (QTableWidget* grid : sheet->findChildren<QTableWidget*>())
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c)
                    if (const QTableWidgetItem* item = grid->item(r, c)) shown << item->text();
        return shown;
    }
    void Show(const PageFile& f) { (form.get()->*f.Refresh)(); }
    void Trigger(QAction* TForm1::*item) { (form.get()->*item)->trigger(); }
};

TEST_F(DataFiles, SavedFileOpensAgainToExactlyWhatThePageShowed) {
    for (const PageFile& f : kFiles) {
        SCOPED_TRACE(f.Name);
        // Cleared so that requests[0] and requests[1] are this page's save and open.
        dialogs.requests.clear();
        f.Fill(form->state());
        Show(f);
        const std::string savedText = f.Text(form->state());
        const QStringList shown = Shown(f.Page);

        // The file goes where the user chose, under the name typed into the dialog.
        const QString chosen = InFolder(QString("saved/%1 мой.dat").arg(f.Name));
        dialogs.answers = {chosen};
        Trigger(f.Save);
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(dialogs.requests[0].Kind, Platform::FileDialogKind::Save);
        // An empty StartFolder must reach the dialog as an empty folder, not as a path.
        EXPECT_EQ(dialogs.requests[0].Folder,
                  *f.StartFolder ? QDir::current().absoluteFilePath(f.StartFolder) : QString());
        EXPECT_TRUE(dialogs.requests[0].ProposedName.startsWith(QString::fromUtf8(f.ProposedStart)))
            << dialogs.requests[0].ProposedName.toStdString();
        EXPECT_EQ(form->PageControl1->currentIndex(), f.Page);
        EXPECT_EQ(ReadWholeFile(Platform::ToPath(chosen)), savedText);
        // Exactly one entry in the folder: the saved file, with nothing else left beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(Platform::ToPath(InFolder("saved"))), fs::directory_iterator()), 1);

        // Another page's input, then the file again.
        form->state() = AppState{};
        Show(f);
        form->PageControl1->setCurrentIndex(0);
        dialogs.answers = {chosen};
        Trigger(f.Open);
        EXPECT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
        ASSERT_EQ(dialogs.requests.size(), 2u);
        EXPECT_EQ(dialogs.requests[1].Kind, Platform::FileDialogKind::Open);
        EXPECT_EQ(dialogs.requests[1].Folder,
                  *f.StartFolder ? QDir::current().absoluteFilePath(f.StartFolder) : QString());
        EXPECT_EQ(form->PageControl1->currentIndex(), f.Page);
        EXPECT_EQ(Shown(f.Page), shown);
        EXPECT_EQ(f.Text(form->state()), savedText);
        // Removed so that the next page's count of one entry holds again.
        fs::remove_all(Platform::ToPath(InFolder("saved")));
    }
}

TEST_F(DataFiles, SaveThatFailsKeepsTheOldFileAndNamesTheCause) {
    // While readOnly is in scope, the test expects saving over старый.dat to fail with the cause
    // that EROFS names.
    const FailingWrites readOnly("старый.dat", EROFS);
    for (const PageFile& f : kFiles) {
        SCOPED_TRACE(f.Name);
        recorder.errors.clear();
        const fs::path file = Platform::ToPath(InFolder("папка/старый.dat"));
        fs::create_directories(file.parent_path());
        // An existing file whose content must survive the failed save.
        std::ofstream(file) << "old";
        dialogs.answers = {InFolder("папка/старый.dat")};
        Trigger(f.Save);
        EXPECT_EQ(recorder.errors, QStringList{QString::fromStdString(
                                       "Ошибка ввода-вывода: не удалось записать файл " + file.string() +
                                       " (файловая система доступна только для чтения)")});
        EXPECT_EQ(ReadWholeFile(file), "old");
        // One entry means the failed save left no other file beside the old one.
        EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
    }
}

TEST_F(DataFiles, OpenThatFailsChangesNothing) {
    for (const PageFile& f : kFiles) {
        SCOPED_TRACE(f.Name);
        f.Fill(form->state());
        Show(f);
        const std::string before = f.Text(form->state());
        const QStringList shown = Shown(f.Page);

        std::string damaged = before;
        std::size_t line = 0;
        for (int k = 1; k < f.NumberLine; ++k) line = damaged.find('\n', line) + 1;
        damaged.replace(line, 1, "x");
        const QString damagedFile = InFolder(QString("%1-damaged.dat").arg(f.Name));
        WriteWholeFile(Platform::ToPath(damagedFile), damaged);
        const QString largeFile = InFolder(QString("%1-large.dat").arg(f.Name));
        std::string large = before;
        // Padding with blanks to 2 MiB makes the size the only difference, so only the size error
        // is expected.
        large.resize(2 * 1024 * 1024, ' ');
        WriteWholeFile(Platform::ToPath(largeFile), large);

        recorder.errors.clear();
        recorder.messages.clear();
        // In order: a cancelled dialog, a missing file, the damaged file and the large file.
        // Together they must give exactly one message and two errors.
        dialogs.answers = {std::nullopt, InFolder("no-such.dat"), damagedFile, largeFile};
        for (int k = 0; k < 4; ++k) Trigger(f.Open);
        EXPECT_EQ(recorder.messages, QStringList({"Файл поврежден"}));
        ASSERT_EQ(recorder.errors.size(), 2);
        EXPECT_TRUE(recorder.errors[0].contains(QString("строке %1 \"x").arg(f.NumberLine)))
            << recorder.errors[0].toStdString();
        EXPECT_TRUE(recorder.errors[1].contains("больше 1 МБ")) << recorder.errors[1].toStdString();
        // After all four, the state and every widget on the page are as they were before.
        EXPECT_EQ(f.Text(form->state()), before);
        EXPECT_EQ(Shown(f.Page), shown);
    }
}

// Each name field's exit turns every line-end character into one blank. "\r\n" therefore becomes
// two blanks, giving "Стан ция  ", and the field and the state hold the same text.
TEST_F(DataFiles, NameFieldsTurnLineEndsIntoBlanks) {
    const struct {
        QLineEdit* TForm1::*Edit;
        void (TForm1::*Exit)();
        std::function<std::string(const AppState&)> Stored;
    } cases[] = {
        {&TForm1::Edit18, &TForm1::Edit18Exit, [](const AppState& s) { return s.LinkIn.Name1; }},
        {&TForm1::Edit19, &TForm1::Edit19Exit, [](const AppState& s) { return s.LinkIn.Name2; }},
        {&TForm1::Edit36, &TForm1::Edit36Exit, [](const AppState& s) { return s.TropoIn.Name1; }},
        {&TForm1::Edit37, &TForm1::Edit37Exit, [](const AppState& s) { return s.TropoIn.Name2; }},
        {&TForm1::Edit93, &TForm1::Edit93Exit, [](const AppState& s) { return s.RouteIn.FixedName; }},
        {&TForm1::Edit94, &TForm1::Edit94Exit, [](const AppState& s) { return s.RouteIn.MobileName; }},
    };
    for (const auto& c : cases) {
        (form.get()->*c.Edit)->setText("Стан\nция\r\n");
        (form.get()->*c.Exit)();
        EXPECT_EQ(c.Stored(form->state()), "Стан ция  ");
        EXPECT_EQ((form.get()->*c.Edit)->text(), "Стан ция  ");
    }
}

// Points 0 to 5 lie within range except point 3, whose latitude each case sets. Latitudes outside
// -72 to 82 end the route at two points and the user is told. The bounds themselves keep all five
// points in use. -90 and 0 also end it at two points, but without a message.
TEST_F(DataFiles, ARoutePointOutsideTheLatitudesEndsTheRouteAndTheUserIsTold) {
    const struct {
        const char* name;
        double lat3;  // of point 3, in a list of points 0 to 5
        int route;    // the points in use
        const char* told;
    } cases[] = {
        {"south of -72", -80, 2,
         "Трасса кончается перед точкой 3: ее широта -80 лежит вне диапазона от -72 до 82 градусов. "
         "Точка 3 и следующие за ней не рассчитываются."},
        {"north of 82", 82.25, 2,
         "Трасса кончается перед точкой 3: ее широта 82.25 лежит вне диапазона от -72 до 82 градусов. "
         "Точка 3 и следующие за ней не рассчитываются."},
        {"on the southern bound", -72, 5, nullptr},
        {"on the northern bound", 82, 5, nullptr},
        {"the list's end at -90", -90, 2, nullptr},
        {"the list's end at 0", 0, 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RouteInput in;
        for (int i = 0; i <= 5; ++i) {
            in.PtLat[i] = 55.9 + 0.01 * i;
            in.PtLon[i] = -3.2;
        }
        in.PtLat[3] = c.lat3;
        const QString file = InFolder("route.dat");
        WriteWholeFile(Platform::ToPath(file), RouteFileText(in));
        dialogs.answers = {file};
        recorder.messages.clear();
        QStringList shownWhenTold;  // the page and point 3's latitude as the message comes
        // The sink is swapped in only for the trigger and restored afterwards. Besides the text,
        // it records the page index and the grid cell (2, 1) at the moment the message arrives.
        const Platform::MessageSink previous =
            Platform::SetMessageSink([&](QWidget*, Platform::MessageKind, const QString& text) {
                recorder.messages << text;
                shownWhenTold << QString::number(form->PageControl1->currentIndex())
                              << form->StringGrid1->item(2, 1)->text();
            });
        form->MenuItem9->trigger();
        Platform::SetMessageSink(previous);
        EXPECT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
        EXPECT_EQ(CountRoutePoints(form->state().RouteIn), c.route);  // the file is taken as it was
        if (c.told) {
            EXPECT_EQ(recorder.messages, QStringList{c.told});
            // The message comes with page 4 already shown and the grid already showing point 3's
            // latitude.
            EXPECT_EQ(shownWhenTold, QStringList({"4", QString::number(c.lat3)}));
        } else {
            EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join("; ").toStdString();
        }
    }
}

}  // namespace
