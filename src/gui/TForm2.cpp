/*
 * A fixed-size dialog with a logo, a version line, a clickable web address and a description. It
 * closes one minute after it is created, when the description is clicked, or on a left click on
 * its free area. Clicking the address opens it in the system's handler. Each time it is shown, it
 * centres itself on the primary screen.
 */
#include "TForm2.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include "ProgramLogo.h"
#include "platform/Guarded.h"
#include "platform/UrlOpener.h"
#include "widgets/ClickableLabel.h"
#include "widgets/Named.h"

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    setObjectName("Form2");
    // No caption text. An empty title would make the window system show the
    // program's name instead, so the title is a single blank.
    setWindowTitle(" ");
    setFixedSize(579, 195);

    Image1 = Named<QLabel>("Image1");
    Image1->setPixmap(ProgramLogo());
    Image1->setFixedSize(150, 79);

    StaticText1 = Named<ClickableLabel>("StaticText1",
                                        "Программа для расчета наземных, воздушных и тропосферных\n"
                                        "радиоканалов и зон покрытия  в диапазоне 30 МГц..350 ГГц.");
    StaticText1->setStyleSheet("color: blue; font-weight: bold;");

    Label3 = Named<QLabel>("Label3", "Orvena v.3.00 от 22.11.2023. ");
    Label3->setStyleSheet("color: green; font-weight: bold;");

    // The same constant is shown here and opened by Label2Click.
    Label2 = Named<ClickableLabel>("Label2", QString::fromLatin1(kMakerWebAddress));
    Label2->setStyleSheet("color: blue; font-weight: bold; font-style: italic;");
    Label2->setCursor(Qt::PointingHandCursor);

    // Clicks on the logo and the version do nothing; only the free area closes the window.
    Image1->setAttribute(Qt::WA_NoMousePropagation);
    Label3->setAttribute(Qt::WA_NoMousePropagation);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Image1, 0, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(Label3, 0, 1, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(Label2, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(StaticText1, 2, 0, 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
    grid->setColumnStretch(1, 1);

    // A click on the description closes the window, just as a click on the free area does.
    Platform::BindHandler(StaticText1, &ClickableLabel::clicked, this, &TForm2::StaticText1Click);
    Platform::BindHandler(Label2, &ClickableLabel::clicked, this, &TForm2::Label2Click);

    // Counts from the window's creation; later ticks find it hidden and do nothing.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // 60000 ms, so the window closes one minute after it is created.
    Timer1->setInterval(60000);
    Platform::BindHandler(Timer1, &QTimer::timeout, this, &TForm2::Timer1Timer);
    Timer1->start();
}

void TForm2::Timer1Timer() { close(); }

void TForm2::StaticText1Click() { close(); }

void TForm2::Label2Click() { Platform::OpenUrl(QUrl(QString::fromLatin1(kMakerWebAddress))); }

void TForm2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centring uses the free area of the primary screen; with no screen, the window stays where it
    // is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TForm2::mouseReleaseEvent(QMouseEvent* event) {
    QDialog::mouseReleaseEvent(event);
    // Only the left button closes the window. Clicks on the logo and the version line are kept
    // from reaching this handler.
    if (event->button() == Qt::LeftButton) Platform::RunGuarded(this, [this] { Timer1Timer(); });
}
