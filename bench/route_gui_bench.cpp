// Figures for "Расчет" on the "Трасса" page over real terrain tiles: the whole
// handler for 100 route points, the grid and the 100 profile pictures included,
// first with the tiles read and then repeated; wall time against the 2 s a user
// may wait, peak resident memory and what 1,000 more points leave resident.
// Runs offscreen in a scratch working folder with the sample tiles, the ITU-R
// maps and land-cover tiles (BenchLandCovers), once for each kind of land
// cover; with --keep the folders and their pictures are left for a look.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchFigures.h"
#include "BenchLandCover.h"
#include "TForm1.h"
#include "platform/Messages.h"

namespace {

namespace fs = std::filesystem;

void EnterRoute(TForm1& form) {
    struct Field {
        QLineEdit* edit;
        void (TForm1::*exit)();
        const char* text;
    };
    const Field fields[] = {
        {form.Edit112, &TForm1::Edit112Exit, "55.7"}, {form.Edit113, &TForm1::Edit113Exit, "-3.2"},
        {form.Edit95, &TForm1::Edit95Exit, "2.4"},    {form.Edit96, &TForm1::Edit96Exit, "2.5"},
        {form.Edit97, &TForm1::Edit97Exit, "40"},     {form.Edit98, &TForm1::Edit98Exit, "30"},
        {form.Edit99, &TForm1::Edit99Exit, "30"},     {form.Edit100, &TForm1::Edit100Exit, "2"},
        {form.Edit103, &TForm1::Edit103Exit, "15"},   {form.Edit104, &TForm1::Edit104Exit, "3"},
        {form.Edit105, &TForm1::Edit105Exit, "15"},   {form.Edit106, &TForm1::Edit106Exit, "3"},
        {form.Edit109, &TForm1::Edit109Exit, "-100"}, {form.Edit110, &TForm1::Edit110Exit, "-105"},
        {form.Edit111, &TForm1::Edit111Exit, "99.9"},
    };
    for (const Field& field : fields) {
        field.edit->setText(field.text);
        (form.*field.exit)();
    }
    // A winding road from the south-west across both sample tiles.
    for (int k = 1; k <= 100; ++k) {
        const double t = (k - 1) / 99.0;
        const double lat = 55.45 + 0.45 * t + 0.04 * std::sin(9 * t);
        const double lon = -3.75 + 1.45 * t;
        form.StringGrid1->item(k - 1, 1)->setText(QString::number(lat, 'f', 5));
        form.StringGrid1->item(k - 1, 2)->setText(QString::number(lon, 'f', 5));
    }
}

void Measure(TForm1& form, const char* what) {
    ResetPeak();
    const double ms = Milliseconds([&] { form.Button17Click(); });
    std::printf("  %-28s %8.0f ms   peak %6.1f MB   resident %6.1f MB   (target <= 2000 ms)\n", what, ms,
                PeakMegabytes(), ResidentMegabytes());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Platform::SetMessageSink([](QWidget*, Platform::MessageKind, const QString&) {});
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const bool keep = argc > 1 && std::string(argv[1]) == "--keep";
    for (const BenchLandCover& cover : BenchLandCovers()) {
        const fs::path folder = EnterWorkingFolder(cover);
        {
            TForm1 form;
            form.show();
            if (!QTest::qWaitForWindowActive(&form)) return 1;  // start-up defaults are written on activation
            form.PageControl1->setCurrentWidget(form.TabSheet5);
            EnterRoute(form);
            std::printf("Route of 100 points from 55.70 N 3.20 W (2.4 / 2.5 GHz):\n");
            Measure(form, "first run (tiles read)");
            for (int i = 0; i < 3; ++i) Measure(form, "repeated run");
            // Ten more runs, 1,000 points and pictures: the memory held must not grow.
            const double settled = ResidentMegabytes();
            for (int i = 0; i < 10; ++i) form.Button17Click();
            std::printf("  1,000 more points: resident %.1f MB before, %.1f MB after (%+.1f MB)\n", settled,
                        ResidentMegabytes(), ResidentMegabytes() - settled);
            const QImage picture(QString::fromStdString((form.ScratchFolder() / "100.bmp").string()));
            std::printf("  last picture %d x %d, last margins %s / %s dB\n", picture.width(), picture.height(),
                        form.StringGrid1->item(99, 3)->text().toUtf8().constData(),
                        form.StringGrid1->item(99, 4)->text().toUtf8().constData());
            if (keep) fs::copy(form.ScratchFolder(), folder / "pictures");  // the window's own folder goes with it
        }
        fs::current_path(fs::temp_directory_path());
        if (keep)  // the pictures stay for a look
            std::printf("  pictures kept in %s\n\n", (folder / "pictures").c_str());
        else
            fs::remove_all(folder);
    }
    return 0;
}
