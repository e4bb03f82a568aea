/*
 * Checks what the main window shows while a save waits for another copy of the program. The test
 * stands in for that copy by taking an exclusive flock on the target folder. A ChangeHook marks
 * the wait once the save tries to lock that folder while it is held. PaintWatch then watches
 * repaints of the main window. When the wait note is visible, it records whether the wait cursor
 * is set and releases the lock so the save can finish. Afterwards the note and the cursor must be
 * gone, and the file must hold the form's state.
 */
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <filesystem>
#include <functional>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "../FileDialogFixture.h"
#include "WriteFaults.h"
#include "files/RadioLinkDataFile.h"
#include "files/WholeFile.h"

namespace {

namespace fs = std::filesystem;

// Hands each widget about to be painted to `painted`, while it lives.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::function<void(QWidget&)> painted) : painted_(std::move(painted)) {
        QApplication::instance()->installEventFilter(this);
    }
    ~PaintWatch() override { QApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType()) painted_(*static_cast<QWidget*>(object));
        // Returning false lets every event reach its widget as usual.
        return false;
    }

private:
    std::function<void(QWidget&)> painted_;
};

const QString kWaitNote =
    "Сохранение ждёт другую копию программы: она сохраняет файлы в ту же папку (не дольше 10 с)";

bool NoteShown(const TForm1& form) {
    for (const QLabel* label : form.findChildren<QLabel*>())
        if (label->isVisible() && label->text() == kWaitNote) return true;
    return false;
}

using LockWaitNote = FileDialogTest;

TEST_F(LockWaitNote, AWindowWhoseSaveWaitsForAnotherCopyIsRepaintedAndSaysSo) {
    const fs::path folder = folder_.path() / "saved";
    fs::create_directory(folder);
    // Another copy is saving into the folder: it holds the folder's lock.
    int held = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // LOCK_NB makes the call fail at once instead of blocking when locking is not possible, and
    // the test is then skipped.
    if (::flock(held, LOCK_EX | LOCK_NB) != 0) {
        ::close(held);
        GTEST_SKIP() << "folders cannot be locked here";
    }
    const auto release = [&] {
        if (held >= 0) ::close(held);
        held = -1;
    };
    bool waiting = false;
    const ChangeHook locking([&](FileChange change, const fs::path& file) {
        if (change == FileChange::Lock && file == folder) waiting = held >= 0;
        return 0;
    });
    // The other copy is through once the window shows the wait: it then looks as the user sees it.
    int paints = 0;
    bool noteSeen = false, busy = false;
    const PaintWatch watch([&](QWidget& widget) {
        if (!waiting || widget.window() != form.get()) return;
        ++paints;
        if (!NoteShown(*form)) return;
        noteSeen = true;
        busy = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        waiting = false;
        release();
    });

    dialogs.answers = {InFolder("saved/ид.dat")};
    form->MenuItem22->trigger();
    // Releases the lock if no repaint while waiting did so.
    release();

    EXPECT_GT(paints, 0) << "the window was not repainted while the save waited";
    EXPECT_TRUE(noteSeen);
    EXPECT_TRUE(busy);
    EXPECT_FALSE(NoteShown(*form));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();
    EXPECT_EQ(ReadWholeFile(folder / "ид.dat"), RadioLinkFileText(form->state()));
}

}  // namespace
