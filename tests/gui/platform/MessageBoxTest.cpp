/*
 * Shows a long note on missing tiles through Platform::ShowMessage. A timer polls every 20 ms
 * until the box is the active modal window. It then records the box's frame, clicks into the
 * widget showing the text, presses Ctrl+A and Ctrl+C, reads the clipboard and accepts the box. The
 * test requires the frame to fit the available screen area and the copied text to equal the whole
 * note, for 45 and for 1500 tiles.
 */
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "geodata/MissingTiles.h"
#include "platform/Messages.h"

namespace {

std::vector<std::string> Tiles(char kind, int count) {
    std::vector<std::string> names;
    // For example, k = 0 gives N10E100 and k = 361 gives N11E101, so every name in the list is
    // distinct.
    for (int k = 0; k < count; ++k) names.push_back(kind + std::to_string(10 + k / 360) + "E" + std::to_string(100 + k % 360));
    return names;
}

// The widget that shows `text` in the box, to be clicked into.
QWidget* TextIn(QWidget* box, const QString& text) {
    for (QLabel* label : box->findChildren<QLabel*>())
        if (label->text() == text) return label;
    for (QPlainTextEdit* edit : box->findChildren<QPlainTextEdit*>())
        if (edit->toPlainText() == text) return edit->viewport();
    return nullptr;
}

// What a user meets in the box of a note on missing tiles: where it stands and
// what a click into its text, Ctrl+A and Ctrl+C copy.
struct Seen {
    QRect frame;
    QString copied;
    bool textFound = false;
};

Seen ShowAndCopy(const QString& text) {
    Seen seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isActiveWindow()) return;  // keys go to the active window
        poll.stop();
        seen.frame = box->frameGeometry();
        if (QWidget* shown = TextIn(box, text)) {
            seen.textFound = true;
            QTest::mouseClick(shown, Qt::LeftButton, {}, QPoint(5, 5));
            // The clipboard is cleared first, so text left from an earlier copy cannot pass the
            // check.
            QApplication::clipboard()->clear();
            if (QWidget* focus = QApplication::focusWidget()) {
                QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
            }
            seen.copied = QApplication::clipboard()->text();
        }
        box->accept();
    });
    poll.start(20);
    Platform::ShowMessage(nullptr, text);
    return seen;
}

TEST(MessageBox, ANoteOnManyMissingTilesStaysOnTheScreenAndCopiesWhole) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const int tiles : {45, 1500}) {
        SCOPED_TRACE(tiles);
        // The second list is one tile longer and uses the other letter.
        const QString note = QString::fromStdString(MissingTilesNote(Tiles('N', tiles), Tiles('S', tiles + 1)));
        const Seen seen = ShowAndCopy(note);
        EXPECT_TRUE(seen.textFound);
        EXPECT_TRUE(screen.contains(seen.frame)) << seen.frame.height() << " of " << screen.height();
        EXPECT_TRUE(seen.copied == note) << seen.copied.size() << " of " << note.size() << " characters copied";
    }
}

}  // namespace
