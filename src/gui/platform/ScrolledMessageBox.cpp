/*
 * Decides whether a text fits a message box, and otherwise shows it in a dialog of its own with an
 * icon, read-only scrolling text and an OK button. Both size by the available area of the parent's
 * screen, or of the primary screen without a parent, and by the same wrap width.
 */
#include "platform/ScrolledMessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace Platform {
namespace {

QRect ScreenArea(const QWidget* parent) {
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen->availableGeometry();
}

// The width a message box wraps its text at: half the screen, at most 500
// pixels, less its icon and margins.
int WrapWidth(const QRect& area) { return std::min(area.width() / 2, 500) - 100; }

}  // namespace

bool FitsMessageBox(const QWidget* parent, const QString& text) {
    const QRect area = ScreenArea(parent);
    QLabel probe(text);
    probe.setWordWrap(true);
    // Example: on a 1920×1080 area the text wraps at 400 pixels and fits up to 720 pixels high.
    return probe.heightForWidth(WrapWidth(area)) <= area.height() * 2 / 3;
}

void ShowScrolledMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QDialog box(parent);
    box.setWindowTitle(QStringLiteral("Orvena"));
    auto* grid = new QGridLayout(&box);

    auto* iconLabel = new QLabel;
    const QStyle::StandardPixmap pixmap =
        icon == QMessageBox::Critical ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxInformation;
    const int iconSize = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    iconLabel->setPixmap(box.style()->standardIcon(pixmap, nullptr, &box).pixmap(iconSize, iconSize));
    grid->addWidget(iconLabel, 0, 0, Qt::AlignTop);

    auto* textBox = new QPlainTextEdit(text);
    textBox->setReadOnly(true);
    // Adding keyboard selection to the read-only default lets Ctrl+A and Ctrl+C work.
    textBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    grid->addWidget(textBox, 0, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    grid->addWidget(buttons, 1, 0, 1, 2);

    const QRect area = ScreenArea(parent);
    // 200 pixels wider than the wrap width, for the icon and margins; on 1920×1080 the dialog is
    // 600×720.
    box.resize(WrapWidth(area) + 200, area.height() * 2 / 3);
    box.exec();
}

}  // namespace Platform
