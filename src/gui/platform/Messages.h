#pragma once

#include <QString>
#include <functional>

class QWidget;

// Message boxes of the program. They go through one replaceable sink so that
// tests can record them instead of waiting for a click.
namespace Platform {

enum class MessageKind { Information, Error };

using MessageSink = std::function<void(QWidget* parent, MessageKind kind, const QString& text)>;

// A message box with an OK button; returns when it is closed.
void ShowMessage(QWidget* parent, const QString& text);
// The error dialog shown when a handler fails.
void ShowError(QWidget* parent, const QString& text);

// Replaces the sink and returns the previous one; an empty sink restores the message boxes.
MessageSink SetMessageSink(MessageSink sink);

}  // namespace Platform
