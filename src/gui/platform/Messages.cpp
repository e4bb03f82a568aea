#include "platform/Messages.h"

#include <QMessageBox>

namespace Platform {
namespace {

void ShowBox(QWidget* parent, MessageKind kind, const QString& text) {
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information,
                    QStringLiteral("Orvena"), text, QMessageBox::Ok, parent);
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
