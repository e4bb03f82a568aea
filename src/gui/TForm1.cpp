/*
 * Builds the main window and handles its shell actions: start-up, the manual, the about message
 * and exit. The constructor adds the tab pages first, then fills each page, then creates the
 * secondary windows. Start-up work runs only once: event uses activated_ to run FormActivate on
 * the first activation, and showEvent uses shown_ to open the start-up window after the first
 * show.
 */
#include "TForm1.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

#include "StartupDefaults.h"
#include "TForm2.h"
#include "TForm3.h"
#include "platform/DecimalSeparator.h"
#include "platform/FieldExit.h"
#include "platform/Guarded.h"
#include "platform/LockWaitNote.h"
#include "platform/Messages.h"
#include "platform/ScratchFolders.h"
#include "platform/UrlOpener.h"
#include "widgets/Named.h"

TForm1::TForm1(bool showStartupWindow, QWidget* parent)
    : QMainWindow(parent), showStartupWindow_(showStartupWindow), fieldExits_(std::make_unique<FieldExits>(this)) {
    setObjectName("Form1");
    setWindowTitle("Orvena v3.00");
    setFixedSize(1280, 740);

    PageControl1 = Named<QTabWidget>("PageControl1");
    setCentralWidget(PageControl1);
    TabSheet1 = Named<QWidget>("TabSheet1");
    TabSheet3 = Named<QWidget>("TabSheet3");
    TabSheet2 = Named<QWidget>("TabSheet2");
    TabSheet4 = Named<QWidget>("TabSheet4");
    TabSheet5 = Named<QWidget>("TabSheet5");
    TabSheet7 = Named<QWidget>("TabSheet7");
    // Tab indexes follow this addTab order, not the TabSheet numbers: TabSheet3 is index 1 and
    // TabSheet2 is index 2.
    PageControl1->addTab(TabSheet1, "Радиоканал");
    PageControl1->addTab(TabSheet3, "Карты");
    PageControl1->addTab(TabSheet2, "Тропосферный канал");
    PageControl1->addTab(TabSheet4, "Канал ЗС-ЛА");
    PageControl1->addTab(TabSheet5, "Трасса");
    PageControl1->addTab(TabSheet7, "Радиокалькулятор");

    BuildMainMenu();
    BuildRadioLinkPage();
    BuildMapsPage();
    BuildAircraftPage();
    BuildCalculatorPage();
    BuildTropoPage();
    BuildRoutePage();
    PageControl1->setCurrentIndex(0);

    Form2 = new TForm2(this);
    Form3 = new TForm3(state_.Obstacles, this);
    Platform::ShowLockWaits(*this);

    // primaryScreen can be null when no screen is attached, and the window then keeps its
    // position. Centring uses the fixed 1280 x 740 size set above.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TForm1::~TForm1() = default;

bool TForm1::event(QEvent* event) {
    // The activation handler runs once, when the window first becomes active at
    // start-up: running it again on coming back from another program would reset
    // every input the user has typed since.
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        // The flag is set before the call, so a handler that fails is not run again on the next
        // activation.
        Platform::RunGuarded(this, [this] { FormActivate(); });
    }
    return QMainWindow::event(event);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;  // restoring a minimised window is no start-up
    shown_ = true;
    // Requesting activation here makes the first activation, and with it FormActivate, follow the
    // first show.
    activateWindow();
    // Opened from the event loop, so that the main window is painted under it.
    if (showStartupWindow_) QTimer::singleShot(0, this, [this] { Platform::RunGuarded(this, [this] { FormShow(); }); });
}

void TForm1::FormActivate() {
    UseDotDecimalSeparator();
    // The parent of this copy's scratch folder is tmp/, so the cleanup covers the other folders
    // there.
    Platform::EmptyUnownedScratch(ScratchFolder().parent_path());
    WriteStartupDefaults(state_);
}

// exec runs the start-up window modally, so FormShow returns only after that window is closed.
void TForm1::FormShow() { Form2->exec(); }

void TForm1::MenuItem72Click() {
    // The manual's path depends on the current working directory, not on the executable's folder.
    const QString manual = QDir::current().absoluteFilePath("help/manual.html");
    // When the file cannot be opened, the message gives its native path so the user can find it by
    // hand.
    if (!Platform::OpenUrl(QUrl::fromLocalFile(manual)))
        Platform::ShowMessage(this, "Руководство находится в файле " + QDir::toNativeSeparators(manual) +
                                        "; открыть его не удалось");
}

void TForm1::MenuItem71Click() {
    Platform::ShowMessage(this,
                          "Orvena. Версия 3.00.\n\n"
                          "В программе использованы Рекомендации Международного союза электросвязи (ITU-R): "
                          "P.2001-4, P.837-6, P.838-3, P.835-6, P.676-9 и \u0420.1144-9.");
}

// close() goes through the usual close handling, as when the window frame is closed.
void TForm1::MenuItem44Click() { close(); }
