/*
 * Shows another copy's folder-lock waits over a window. ShowLockWaits adds a hidden note label to
 * the window and registers an observer; the note and the busy cursor live in a WaitShown that the
 * observer shares.
 */
#include "platform/LockWaitNote.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <memory>
#include <optional>
#include <string>

#include "files/FolderLock.h"
#include "platform/BusyCursor.h"

namespace Platform {

namespace {

// The window's note, and the busy cursor while a wait lasts.
struct WaitShown {
    // QPointer turns null once the window deletes the label, so the observer checks it before use.
    QPointer<QLabel> note;
    std::optional<BusyCursor> busy;
};

void ShowNote(QLabel& note) {
    // Repeated reports during one wait leave an already shown note where it is.
    if (note.isVisible()) return;
    const QWidget& window = *note.parentWidget();
    note.adjustSize();
    // The note is centred: for example, in an 800-pixel-wide window a 300-pixel note goes to x =
    // 250.
    note.move((window.width() - note.width()) / 2, (window.height() - note.height()) / 2);
    note.show();
    note.raise();
}

}  // namespace

void ShowLockWaits(QWidget& window) {
    auto* note = new QLabel(QString::fromStdString("Сохранение ждёт другую копию программы: она сохраняет файлы "
                                                   "в ту же папку (не дольше " +
                                                   std::to_string(kLockWait.count()) + " с)"),
                            &window);
    note->setObjectName("LockWaitNote");
    note->setFrameShape(QFrame::Box);
    note->setMargin(12);
    note->setAutoFillBackground(true);
    note->hide();
    auto shown = std::make_shared<WaitShown>();
    shown->note = note;
    ObserveLockWaits([shown](LockWait wait) {
        if (wait == LockWait::Ended) {
            if (shown->note) shown->note->hide();
            shown->busy.reset();
        } else {
            // Only the first report creates the cursor, so the single reset at Ended balances it.
            if (!shown->busy) shown->busy.emplace();
            if (shown->note) ShowNote(*shown->note);
        }
        // Repaints without running user input in the middle of the save.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

}  // namespace Platform
