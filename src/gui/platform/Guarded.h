#pragma once

#include <QObject>
#include <functional>

class QWidget;

// The error boundary of every handler: an exception that escapes the handler is
// shown in the error dialog, and the program goes on with the state the handler left.
namespace Platform {

void RunGuarded(QWidget* owner, const std::function<void()>& handler);

// Connects a signal to a handler method of `receiver` through the error boundary.
// The signal's arguments are not passed; handlers read their controls themselves.
template <class Sender, class Signal, class Receiver>
QMetaObject::Connection BindHandler(Sender* sender, Signal signal, Receiver* receiver, void (Receiver::*handler)()) {
    return QObject::connect(sender, signal, receiver,
                            [receiver, handler] { RunGuarded(receiver, [&] { (receiver->*handler)(); }); });
}

}  // namespace Platform
