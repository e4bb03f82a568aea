/*
 * Tests the main window's outer shell: what start-up leaves in place, the page order and fixed
 * size, the menu tree, the About text, the manual opened through a replaceable URL opener, exit,
 * and the modal start-up window. Form1Start puts leftovers into tmp/ in BeforeStart, so its tests
 * can check that activation clears them while keeping the window's own folder and lock. The other
 * tests use the plain Form1Test fixture. Walk flattens the whole menu bar into one line per leaf
 * action, so a single comparison covers the full tree.
 */
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <vector>

#include "Form1Fixture.h"
#include "TForm2.h"
#include "platform/UrlOpener.h"

namespace fs = std::filesystem;

namespace {

class Form1Start : public Form1Test {
protected:
    void BeforeStart() override {
        // A nested folder and a loose file: the activation test expects both gone from tmp/.
        fs::create_directories("tmp/old");
        std::ofstream("tmp/old/N55W003.hgt") << "x";
        std::ofstream("tmp/route1.bmp") << "x";
    }
};

TEST_F(Form1Start, FieldsStayEmptyWhileTheInputSetHoldsTheDefaults) {
    // The input set holds non-zero defaults, such as Lat1 1 and Lon2 2, while every one of the 23
    // line edits on the first page stays empty, so start-up does not copy the state into the
    // fields.
    const RadioLinkInput& in = form->state().LinkIn;
    EXPECT_EQ(in.Lat1, 1);
    EXPECT_EQ(in.Lon2, 2);
    EXPECT_EQ(in.St1.Freq, 0.395);
    EXPECT_EQ(in.PTime, 9.95);
    EXPECT_EQ(form->state().TropoIn.Availability, 99.5);
    const QList<QLineEdit*> edits = form->TabSheet1->findChildren<QLineEdit*>();
    EXPECT_EQ(edits.size(), 23);
    for (QLineEdit* edit : edits) EXPECT_EQ(edit->text(), "") << edit->objectName().toStdString();
    EXPECT_EQ(form->ComboBox1->currentText(), "круговая");  // what the empty polarisation counts as
    EXPECT_EQ(form->RadioGroup1Items->checkedId(), 0);
    EXPECT_EQ(form->PageControl1->currentIndex(), 0);
}

TEST_F(Form1Start, ActivationEmptiesTmpButKeepsItAndTheWindowsOwnFolder) {
    const fs::path own = form->ScratchFolder();
    EXPECT_EQ(own.parent_path(), fs::current_path() / "tmp");
    std::vector<fs::path> left;
    // The listing is sorted because directory order is unspecified; exactly the window's folder
    // and its ".lock" file may remain, and the folder must be empty.
    for (const fs::directory_entry& entry : fs::directory_iterator("tmp")) left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<fs::path>{own.filename(), own.filename().string() + ".lock"}));
    EXPECT_TRUE(fs::is_empty(own));
}

TEST_F(Form1Start, LaterActivationsKeepWhatTheUserTyped) {
    EnterAndTab(form->Edit7, "55.5");
    ASSERT_EQ(form->state().LinkIn.Lat1, 55.5);
    std::ofstream("tmp/tile.hgt") << "x";

    // Sending a deactivate and activate pair directly stands for switching away and back. Neither
    // the typed latitude nor a file put into tmp/ afterwards may be lost, so a later activation
    // neither resets input nor empties tmp/ again.
    QEvent deactivate(QEvent::WindowDeactivate), activate(QEvent::WindowActivate);
    QApplication::sendEvent(form.get(), &deactivate);
    QApplication::sendEvent(form.get(), &activate);

    EXPECT_EQ(form->state().LinkIn.Lat1, 55.5);
    EXPECT_TRUE(fs::exists("tmp/tile.hgt"));
}

TEST_F(Form1Test, FirstRefreshShowsTheDefaultsWithCircularPolarisationAndZeroAvailability) {
    // Leaving one field triggers the first refresh, which writes the defaults into the edits: Lat1
    // of 1 shows as "1.000000", and PTime goes from 9.95 to 1e-5.
    EnterAndTab(form->Edit39, "0.395");
    EXPECT_EQ(form->Edit7->text(), "1.000000");
    EXPECT_EQ(form->Edit16->text(), "2.000000");
    EXPECT_EQ(form->Edit44->text(), "-85");
    EXPECT_EQ(form->Edit17->text(), "0");
    EXPECT_EQ(form->Label46->text(), "525600");
    EXPECT_EQ(form->ComboBox1->currentText(), "круговая");
    EXPECT_DOUBLE_EQ(form->state().LinkIn.PTime, 1e-5);
}

TEST_F(Form1Test, PagesInOrder) {
    const QStringList expected{"Радиоканал", "Карты", "Тропосферный канал", "Канал ЗС-ЛА", "Трасса",
                               "Радиокалькулятор"};
    // Object names do not follow tab order: TabSheet3 is the second page and TabSheet2 the third.
    // Because minimum and maximum size are equal, the window cannot be resized.
    const QStringList names{"TabSheet1", "TabSheet3", "TabSheet2", "TabSheet4", "TabSheet5", "TabSheet7"};
    ASSERT_EQ(form->PageControl1->count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(form->PageControl1->tabText(i), expected[i]);
        EXPECT_EQ(form->PageControl1->widget(i)->objectName(), names[i]);
    }
    EXPECT_EQ(form->windowTitle(), "Orvena v3.00");
    EXPECT_EQ(form->size(), QSize(1280, 740));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
}

// The menu as "path > item [name]" lines in display order.
void Walk(const QList<QAction*>& actions, const QString& path, QStringList& out) {
    for (QAction* action : actions) {
        // Submenus recurse with the path extended by " > ", so only leaf actions add lines, for
        // example "Сохранить > Карту покрытия (.kml) > Полную [MenuItem25]".
        const QString here = path.isEmpty() ? action->text() : path + " > " + action->text();
        if (action->menu())
            Walk(action->menu()->actions(), here, out);
        else
            out << here + " [" + action->objectName() + "]";
    }
}

TEST_F(Form1Test, MainMenu) {
    QStringList items;
    Walk(form->menuBar()->actions(), "", items);
    const QStringList expected{
        "Открыть > ИД радиоканала [MenuItem6]",
        "Открыть > ИД тропосферного канала [MenuItem7]",
        "Открыть > ИД канала ЗС-ЛА [MenuItem8]",
        "Открыть > ИД трассы [MenuItem9]",
        "Открыть > .kml трассы [MenuItem10]",
        "Типовые ИД > Радиоканал > МВ [MenuItem12]",
        "Типовые ИД > Радиоканал > ДМВ [MenuItem13]",
        "Типовые ИД > Радиоканал > СМВ [MenuItem14]",
        "Типовые ИД > Радиоканал > ММВ [MenuItem15]",
        "Типовые ИД > Тропосферный канал > 470 - 625 МГц [MenuItem17]",
        "Типовые ИД > Тропосферный канал > 4.4 - 5 ГГц [MenuItem19]",
        "Типовые ИД > Канал ЗС - ЛА [MenuItem20]",
        "Типовые ИД > Трасса [MenuItem21]",
        "Сохранить > ИД радиоканала [MenuItem22]",
        "Сохранить > Карту покрытия (.kml) > Полную [MenuItem25]",
        "Сохранить > Карту покрытия (.kml) > Без воды и леса [MenuItem26]",
        "Сохранить > ИД тропосферного канала [MenuItem23]",
        "Сохранить > ИД канала ЗС-ЛА [MenuItem27]",
        "Сохранить > ИД трассы [MenuItem28]",
        "Отчет > Радиоканал [MenuItem29]",
        "Отчет > Тропосферный канал [MenuItem18]",
        "Отчет > Канал ЗС-ЛА [MenuItem1]",
        "Отчет > Трасса [MenuItem30]",
        "Справка > Краткое руководство [MenuItem72]",
        "Справка > О программе [MenuItem71]",
        "Выход [MenuItem44]",
    };
    // Comparing the whole list also checks order and object names, so moving, renaming or adding
    // an item fails here.
    EXPECT_EQ(items, expected);
}

TEST_F(Form1Test, AboutNamesTheRecommendationsWithACyrillicEr) {
    form->MenuItem71->trigger();
    ASSERT_EQ(recorder.messages.size(), 1);
    const QString text = recorder.messages[0];
    EXPECT_TRUE(text.startsWith("Orvena. Версия 3.00.\n\nВ программе использованы"));
    // The last prefix is Cyrillic Er (U+0420), not Latin P. That is why "P.1144" must be absent
    // and "P." must occur exactly five times.
    EXPECT_TRUE(text.endsWith("P.2001-4, P.837-6, P.838-3, P.835-6, P.676-9 и \u0420.1144-9."));
    EXPECT_FALSE(text.contains("P.1144"));
    EXPECT_EQ(text.count("P."), 5);  // the other five with a Latin P
}

TEST_F(Form1Test, ManualOpensAsAnAbsoluteFileUrlAndSaysWhereItIsWhenNothingOpens) {
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens);
        recorder.messages.clear();
        QUrl opened;
        // The opener is replaced by a lambda that records the URL and returns the chosen outcome.
        // It is restored before any assertion can return early, so later tests get the previous
        // opener back.
        const Platform::UrlOpenerFn previous = Platform::SetUrlOpener([&](const QUrl& url) {
            opened = url;
            return opens;
        });
        form->MenuItem72->trigger();
        Platform::SetUrlOpener(previous);
        ASSERT_TRUE(opened.isLocalFile());
        const fs::path manual = fs::current_path() / "help" / "manual.html";
        // In both cases the URL must be the absolute path to help/manual.html under the working
        // folder. Only a failed open adds a message, and that message names the path.
        EXPECT_EQ(fs::path(opened.toLocalFile().toStdString()), manual);
        if (opens) {
            EXPECT_TRUE(recorder.messages.isEmpty());
        } else {
            ASSERT_EQ(recorder.messages.size(), 1);
            EXPECT_EQ(recorder.messages[0], "Руководство находится в файле " + QString::fromStdString(manual.string()) +
                                                "; открыть его не удалось");
        }
    }
}

TEST_F(Form1Test, ExitClosesTheMainWindow) {
    form->MenuItem44->trigger();
    EXPECT_FALSE(form->isVisible());
}

TEST(Form1StartupWindow, OpensModallyOnceTheMainWindowIsShown) {
    ScratchDir folder;
    const fs::path previous = fs::current_path();
    // The working folder is a scratch folder, so whatever the window creates on disk stays out of
    // the test run's folder.
    fs::current_path(folder.path());
    {
        TForm1 form(true);
        bool wasModal = false;
        QTimer poll;
        // Polling every 20 ms: once Form2 is visible, the callback records whether it is the
        // active modal widget, stops the timer and calls StaticText1Click. After that Form2 is
        // expected to be hidden, which lets QTRY_VERIFY finish.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!form.Form2->isVisible()) return;
            wasModal = QApplication::activeModalWidget() == form.Form2;
            poll.stop();
            form.Form2->StaticText1Click();
        });
        poll.start(20);
        form.show();
        QTRY_VERIFY(wasModal);
        EXPECT_FALSE(form.Form2->isVisible());
    }
    // The working folder is restored only after the inner scope has destroyed the window.
    fs::current_path(previous);
}

}  // namespace
