#include "platform/FieldExit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "platform/Guarded.h"

namespace {

// Set while an exit handler or a focus hand-back runs: focus changes then are the program's own.
int g_handlingExit = 0;
// Set when a field handed the focus back since the last exit began.
bool g_fieldRejected = false;

struct HandlingExit {
    HandlingExit() { ++g_handlingExit; }
    ~HandlingExit() { --g_handlingExit; }
};

bool LeavesTheField(const QFocusEvent& event) {
    switch (event.reason()) {
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason:
            return false;
        default:
            return true;
    }
}

}  // namespace

// The press that moves the focus is delivered to the clicked control only after
// the field's exit has run. When the exit rejected the field, that press and its
// release are taken away here, so the control neither goes down nor acts.
class VoidedClick : public QObject {
public:
    ~VoidedClick() override { Stop(); }

    // Voids the press now being delivered; a press that does not follow before
    // the event loop turns (the focus left by other means) voids nothing.
    void Arm() {
        if (state_ == State::Idle) qApp->installEventFilter(this);
        state_ = State::Press;
        QMetaObject::invokeMethod(this, [this] { if (state_ == State::Press) Stop(); }, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (state_ != State::Press) return false;
                state_ = State::Release;
                return true;
            case QEvent::MouseButtonRelease:
                if (state_ != State::Release) return false;
                if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) Stop();
                return true;
            default:
                return false;
        }
    }

private:
    enum class State { Idle, Press, Release };
    void Stop() {
        if (state_ != State::Idle && qApp) qApp->removeEventFilter(this);
        state_ = State::Idle;
    }
    State state_ = State::Idle;
};

FieldExits::FieldExits(QWidget* owner)
    : QObject(nullptr), owner_(owner), voidedClick_(std::make_unique<VoidedClick>()) {}

FieldExits::~FieldExits() {
    for (auto& [edit, handler] : handlers_) edit->removeEventFilter(this);
}

void FieldExits::Bind(QLineEdit* edit, std::function<void()> handler) {
    handlers_[edit] = std::move(handler);
    edit->installEventFilter(this);
    // A text the program writes leaves the field unmodified; a long one would otherwise
    // show only its tail, with the cursor at the end.
    connect(edit, &QLineEdit::textChanged, edit, [edit] {
        if (!edit->isModified()) edit->setCursorPosition(0);
    });
    connect(edit, &QObject::destroyed, this, [this](QObject* gone) {
        handlers_.erase(gone);
        if (editing_ == gone) editing_ = nullptr;
    });
}

bool FieldExits::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        editing_ = static_cast<QLineEdit*>(watched);
    } else if (event->type() == QEvent::FocusOut && LeavesTheField(*static_cast<QFocusEvent*>(event))) {
        if (editing_ == watched) editing_ = nullptr;
        const bool rejected = g_handlingExit == 0 && RunExit(watched);
        if (rejected && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) voidedClick_->Arm();
    }
    return QObject::eventFilter(watched, event);
}

bool FieldExits::RunExit(QObject* edit) {
    const auto found = handlers_.find(edit);
    if (found == handlers_.end()) return false;
    HandlingExit guard;
    g_fieldRejected = false;
    Platform::RunGuarded(owner_, found->second);
    return g_fieldRejected;
}

bool FieldExits::FinishEdit() {
    if (g_handlingExit != 0 || !editing_ || !editing_->isModified()) return true;
    return !RunExit(editing_);
}

void RejectField(QLineEdit* edit) {
    if (!edit->isModified()) return;
    HandlingExit guard;
    g_fieldRejected = true;
    edit->setText(QStringLiteral(" "));
    edit->setFocus(Qt::OtherFocusReason);
}
