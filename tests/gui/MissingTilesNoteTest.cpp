#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <map>
#include <ostream>
#include <string>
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

// The tiles of a link some 2,500 km long, many more of each kind than the note names.
std::vector<std::string> Tiles(const char* kind) {
    std::vector<std::string> names;
    for (int k = 0; k < 40; ++k) names.push_back(std::string(kind) + "55E0" + std::to_string(10 + k));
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
        notice.Show(form.get(), note, Tiles("N"), Tiles("S"));
        QApplication::processEvents();
        ASSERT_EQ(recorder.messages.size(), 1);
        EXPECT_EQ(note->toolTip(), recorder.messages[0]);  // the whole list, as in the box
        EXPECT_TRUE(recorder.messages[0].contains("и ещё 28"));
        EXPECT_TRUE(note->isVisible());
        EXPECT_GE(note->height(), 2 * note->fontMetrics().lineSpacing());  // a note of a few lines stays readable
        EXPECT_EQ(form->size(), windowSize);
        const std::map<std::string, Placed> after = Inputs(page);
        for (const auto& [name, placed] : before) {
            EXPECT_EQ(after.at(name), placed) << name;
        }
        Platform::ClearMissingTilesNote(note);
        recorder.messages.clear();
    }
}

}  // namespace
