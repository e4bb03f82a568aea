#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <unordered_map>

class QLineEdit;
class QWidget;
class VoidedClick;

// Exit handlers of edit fields: a field's handler runs every time the keyboard
// focus leaves it for another control of its window (Tab, click, a control taking
// the focus), also when its text did not change. Return does not leave a field,
// nor do popups, menus or switching to another window.
//
// A handler that rejects its field's text calls RejectField, which blanks the field
// and gives it the focus back, but only when the user has edited the text since the
// program last wrote it: a value the page wrote itself never holds the focus. The other field that the user was moving to loses the
// focus again by that; this is not an exit of that field, so two rejected fields can
// never hand the focus back and forth. Exits that happen while a handler runs are
// not handlers' business either and are ignored. A click that left a field which
// then took the focus back does nothing else: the button, grid or box clicked
// does not act on it, so nothing is calculated, saved or exported with the value
// the field went back to.
//
// A command that takes no focus (a menu item) finishes the field's edit first with
// FinishEdit, so that it never acts on a value the field would refuse.
//
// The owner keeps the object as its last member, so no handler runs once the owner
// is being destroyed.
class FieldExits : public QObject {
public:
    explicit FieldExits(QWidget* owner);
    ~FieldExits() override;

    // Runs `handler` (through the error boundary) on every exit of `edit`. Whatever
    // the program writes into the field is shown from its start.
    void Bind(QLineEdit* edit, std::function<void()> handler);

    // Runs the handler of the field being edited, as leaving it would, when the user
    // has edited its text since the program last wrote it; the focus stays where it
    // is. False when the handler rejected the text: the field then holds the focus
    // and shows the rejection, and the command that asked must not act.
    bool FinishEdit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs the exit handler of `edit`, if it has one; true when it rejected the text.
    bool RunExit(QObject* edit);

    QWidget* owner_;
    std::unordered_map<QObject*, std::function<void()>> handlers_;
    // The bound field that has the focus, also while a menu or another window has it
    // for a moment: none of them leaves the field.
    QLineEdit* editing_ = nullptr;
    std::unique_ptr<VoidedClick> voidedClick_;
};

// Blanks a rejected field (a single blank) and gives it the keyboard focus back;
// a field whose text the user has not edited since it was written is left alone.
void RejectField(QLineEdit* edit);
