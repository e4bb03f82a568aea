#include "platform/Messages.h"

#include <QMessageBox>

#include "platform/ScrolledMessageBox.h"

namespace Platform {
namespace {

// A message box grows with its text and has no bound of its own: a text too
// tall for the screen, such as a long list of tiles, scrolls in a bounded box.
void ShowBox(QWidget* parent, MessageKind kind, const QString& text) {
    const QMessageBox::Icon icon = kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information;
    if (!FitsMessageBox(parent, text)) {
        ShowScrolledMessage(parent, icon, text);
        return;
    }
    QMessageBox box(icon, QStringLiteral("Orvena"), text, QMessageBox::Ok, parent);
    box.exec();
}

MessageSink& Sink() {
    static MessageSink sink = ShowBox;
    return sink;
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& text) { Sink()(parent, MessageKind::Information, text); }

void ShowError(QWidget* parent, const QString& text) { Sink()(parent, MessageKind::Error, text); }

MessageSink SetMessageSink(MessageSink sink) {
    MessageSink previous = std::move(Sink());
    Sink() = sink ? std::move(sink) : MessageSink(ShowBox);
    return previous;
}

}  // namespace Platform
