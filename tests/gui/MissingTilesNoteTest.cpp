#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QToolTip>
#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Form1Fixture.h"
#include "platform/MissingTilesMessage.h"

namespace {

using MissingTilesNoteRoom = Form1Test;

// Where each input of the page stands and whether it shows.
struct Placed {
    QRect geometry;
    bool visible;
    friend bool operator==(const Placed&, const Placed&) = default;
};

void PrintTo(const Placed& p, std::ostream* os) {
    *os << p.geometry.x() << "," << p.geometry.y() << " " << p.geometry.width() << "x" << p.geometry.height()
        << (p.visible ? " shown" : " hidden");
}

std::map<std::string, Placed> Inputs(QWidget* page) {
    std::map<std::string, Placed> inputs;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QAbstractButton*>(w) &&
            !qobject_cast<QGroupBox*>(w))
            continue;
        const std::string name = (w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString()) +
                                 " " + std::to_string(inputs.size());
        inputs[name] = {QRect(w->mapTo(page, QPoint(0, 0)), w->size()), w->isVisible()};
    }
    return inputs;
}

// As many tiles as a link some 2,500 km long misses, many more than the note's lines hold.
std::vector<std::string> Tiles(const char* kind, int count) {
    std::vector<std::string> names;
    for (int k = 0; k < count; ++k) names.push_back(std::string(kind) + "55E0" + std::to_string(10 + k));
    return names;
}

TEST_F(MissingTilesNoteRoom, TheLongestNoteTakesNoRoomFromThePagesInputs) {
    const struct {
        int page;
        QLabel* TForm1::*note;
    } pages[] = {
        {0, &TForm1::LinkTilesNote},
        {1, &TForm1::MapsTilesNote},
        {2, &TForm1::TropoTilesNote},
        {4, &TForm1::RouteTilesNote},
    };
    const QSize windowSize = form->size();
    for (const auto& p : pages) {
        QLabel* note = form.get()->*p.note;
        SCOPED_TRACE(note->objectName().toStdString());
        form->PageControl1->setCurrentIndex(p.page);
        QWidget* page = form->PageControl1->currentWidget();
        QApplication::processEvents();
        const std::map<std::string, Placed> before = Inputs(page);

        Platform::MissingTilesNotice notice;
        const std::vector<std::string> hgt = Tiles("N", 44), lcv = Tiles("S", 46);
        notice.Show(form.get(), note, hgt, lcv);
        QApplication::processEvents();
        ASSERT_EQ(recorder.messages.size(), 1);
        EXPECT_EQ(note->toolTip(), recorder.messages[0]);  // the whole list, as in the box
        for (const std::vector<std::string>* names : {&hgt, &lcv}) {
            for (const std::string& name : *names) EXPECT_TRUE(recorder.messages[0].contains(name.c_str())) << name;
        }
        EXPECT_TRUE(note->isVisible());
        // Three lines in the window's own print, within the page and clear of every input.
        EXPECT_EQ(note->font().toString(), form->font().toString());
        EXPECT_GE(note->height(), 3 * note->fontMetrics().lineSpacing());
        const QRect noteBox(note->mapTo(page, QPoint(0, 0)), note->size());
        EXPECT_TRUE(page->rect().contains(noteBox));
        EXPECT_EQ(form->size(), windowSize);
        const std::map<std::string, Placed> after = Inputs(page);
        for (const auto& [name, placed] : before) {
            EXPECT_EQ(after.at(name), placed) << name;
            EXPECT_FALSE(placed.visible && placed.geometry.intersects(noteBox)) << name;
        }
        Platform::ClearMissingTilesNote(note);
        recorder.messages.clear();
    }
}

// `count` distinct tile names of the hemisphere `kind`, west to east and then south to north.
std::vector<std::string> ManyTiles(char kind, int count) {
    std::vector<std::string> names;
    for (int k = 0; k < count; ++k)
        names.push_back(QString::asprintf("%c%02dE%03d", kind, 10 + k / 180, k % 180).toStdString());
    return names;
}

// The tooltip shown while the pointer rests on `widget`, none if none shows.
QLabel* RestingTip(QWidget* widget) {
    const QPoint at = widget->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible()) return qobject_cast<QLabel*>(top);
    return nullptr;
}

QString WithoutBlanks(QString text) { return text.remove(QRegularExpression("\\s")); }

// The tooltip of a note on the screen, cut for a path of 16,878 km (4,964
// characters) with a pointer to the box, whole for a short one.
TEST_F(MissingTilesNoteRoom, TheTooltipStaysOnTheScreen) {
    const struct {
        const char* Name;
        int hgt, lcv;
        bool cut;
    } cases[] = {{"16,878 km", 263, 262, true}, {"a few tiles", 3, 4, false}};
    const QString pointer = "Полный список — в окне сообщения о недостающих тайлах.";
    const std::pair<int, QLabel*> notes[] = {
        {0, form->LinkTilesNote}, {1, form->MapsTilesNote}, {2, form->TropoTilesNote}, {4, form->RouteTilesNote}};
    for (const auto& [page, note] : notes) {
        form->PageControl1->setCurrentIndex(page);
        for (const auto& c : cases) {
            SCOPED_TRACE(note->objectName().toStdString() + ", " + c.Name);
            Platform::MissingTilesNotice notice;
            notice.Show(form.get(), note, ManyTiles('N', c.hgt), ManyTiles('S', c.lcv));
            ASSERT_EQ(recorder.messages.size(), 1);
            const QString box = recorder.messages.takeFirst();
            QLabel* tip = RestingTip(note);
            ASSERT_TRUE(tip);
            const QRect screen = note->screen()->availableGeometry();
            // Whole above or below the pointer.
            EXPECT_LE(tip->height(), screen.height() / 2);
            const QRect placed = tip->geometry();
            EXPECT_TRUE(screen.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                                 << placed.height();
            const QString shown = tip->text();
            if (c.cut) {
                // The first names, in order, then "…", and where the rest is.
                EXPECT_TRUE(shown.startsWith("Нет тайлов высот в GeoData/SRTM3: N10E000, N10E001,")) << shown.toStdString();
                EXPECT_TRUE(shown.endsWith("…\n" + pointer)) << shown.toStdString();
                const QString head = WithoutBlanks(shown.left(shown.indexOf("…")));
                EXPECT_TRUE(WithoutBlanks(box).startsWith(head));
                EXPECT_GT(head.size(), 1000);
            } else {
                EXPECT_EQ(WithoutBlanks(shown), WithoutBlanks(box));
                EXPECT_FALSE(shown.contains("…"));
            }
            QToolTip::hideText();
            Platform::ClearMissingTilesNote(note);
        }
    }
}

// The main window in a working folder with the sample terrain tiles and the ITU-R maps.
class LongPathNote : public Form1Test {
protected:
    void BeforeStart() override { PutSampleTilesAndMaps(); }
};

// The tile names a line of the note gives, in its order.
std::vector<QString> NamedTiles(const QString& line) {
    std::vector<QString> names;
    for (const QRegularExpressionMatch& m : QRegularExpression("[NS]\\d\\d[EW]\\d\\d\\d").globalMatch(line))
        names.push_back(m.captured());
    return names;
}

// South to north, then west to east.
bool SouthWestOf(const QString& a, const QString& b) {
    const auto place = [](const QString& name) {
        const int lat = name.mid(1, 2).toInt() * (name[0] == 'S' ? -1 : 1);
        const int lon = name.mid(4, 3).toInt() * (name[3] == 'W' ? -1 : 1);
        return std::tuple(lat, lon);
    };
    return place(a) < place(b);
}

TEST_F(LongPathNote, TheBoxAndTheTooltipNameEveryMissingTileInOrder) {
    form->MenuItem13->trigger();  // "ДМВ"
    EnterAndTab(form->Edit7, "55.95");  // station 1 in Scotland: a path of 2,500 km to station 2 near Moscow
    EnterAndTab(form->Edit15, "-3.2");
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();
    ASSERT_EQ(recorder.messages.size(), 1);
    const QString box = recorder.messages[0];
    EXPECT_EQ(form->LinkTilesNote->toolTip(), box);
    EXPECT_EQ(form->LinkTilesNote->text(), box);

    const QStringList lines = box.split('\n');
    ASSERT_EQ(lines.size(), 2);
    const std::vector<QString> hgt = NamedTiles(lines[0]), lcv = NamedTiles(lines[1]);
    EXPECT_EQ(hgt.size(), 44);
    EXPECT_EQ(lcv.size(), 46);
    for (const std::vector<QString>* names : {&hgt, &lcv}) {
        // Each name once, in order.
        EXPECT_TRUE(std::adjacent_find(names->begin(), names->end(), [](const QString& a, const QString& b) {
                        return !SouthWestOf(a, b);
                    }) == names->end());
    }
    // Only the two sample tiles ship, with heights alone.
    std::vector<QString> lcvWithoutSamples = lcv;
    std::erase_if(lcvWithoutSamples, [](const QString& name) { return name == "N55W004" || name == "N55W003"; });
    EXPECT_EQ(lcvWithoutSamples, hgt);
    EXPECT_EQ(lines[0], "Нет тайлов высот в GeoData/SRTM3: " + QStringList(hgt.begin(), hgt.end()).join(", ") +
                            ". Высота в них принята равной 0 м.");
    EXPECT_EQ(lines[1], "Нет тайлов подстилающей поверхности в GeoData/LCV: " +
                            QStringList(lcv.begin(), lcv.end()).join(", ") + ". В них принято «Нет данных».");
}

}  // namespace
