#include "platform/FieldExit.h"

#include <QFocusEvent>
#include <QLineEdit>

#include "platform/Guarded.h"

namespace {

// Set while an exit handler or a focus hand-back runs: focus changes then are the program's own.
int g_handlingExit = 0;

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

FieldExits::FieldExits(QWidget* owner) : QObject(nullptr), owner_(owner) {}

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
    connect(edit, &QObject::destroyed, this, [this](QObject* gone) { handlers_.erase(gone); });
}

bool FieldExits::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && g_handlingExit == 0 &&
        LeavesTheField(*static_cast<QFocusEvent*>(event))) {
        const auto found = handlers_.find(watched);
        if (found != handlers_.end()) {
            HandlingExit guard;
            Platform::RunGuarded(owner_, found->second);
        }
    }
    return QObject::eventFilter(watched, event);
}

void RejectField(QLineEdit* edit) {
    if (!edit->isModified()) return;
    HandlingExit guard;
    edit->setText(QStringLiteral(" "));
    edit->setFocus(Qt::OtherFocusReason);
}
