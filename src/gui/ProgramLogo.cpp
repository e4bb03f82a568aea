/*
 * Paints the program's logo into a new pixmap in layers, each drawn over the last: a sky gradient
 * in a rounded rectangle, a green hill, a mast with arcs spreading from its top, and the program
 * name in white on the right.
 */
#include "ProgramLogo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QPixmap ProgramLogo() {
    QPixmap logo(150, 79);
    // Filling with transparent first lets whatever lies beneath show through the rounded corners.
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, 79);
    sky.setColorAt(0, QColor(0x1e, 0x5a, 0xb4));
    sky.setColorAt(1, QColor(0x8c, 0xc8, 0xf0));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(0, 0, 150, 79, 8, 8);

    QPainterPath hill;
    hill.moveTo(0, 79);
    hill.cubicTo(30, 48, 70, 52, 100, 64);
    hill.cubicTo(120, 72, 140, 66, 150, 62);
    hill.lineTo(150, 79);
    hill.closeSubpath();
    p.setBrush(QColor(0x3c, 0x8c, 0x3c));
    p.drawPath(hill);

    // Mast on the hill top.
    p.setPen(QPen(QColor(0xf0, 0xf0, 0xf0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 58), QPointF(24, 20));
    p.drawLine(QPointF(24, 26), QPointF(16, 58));
    p.drawLine(QPointF(24, 26), QPointF(32, 58));

    // Waves towards the right.
    p.setBrush(Qt::NoBrush);
    // Draws three arcs of radius 7, 14 and 21 around the mast top (24, 20). Qt angles are in
    // sixteenths of a degree, so each arc runs from 50° below to 50° above the rightward
    // horizontal.
    for (int i = 1; i <= 3; ++i) {
        p.setPen(QPen(QColor(0xff, 0xd2, 0x3c), 2.5));
        const double r = 7.0 * i;
        p.drawArc(QRectF(24 - r, 20 - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
    }

    QFont font("Sans");
    font.setPixelSize(22);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // The text box starts at x 52, to the right of the widest arc (which reaches 45), and the name
    // is centred in it.
    p.drawText(QRectF(52, 4, 96, 36), Qt::AlignCenter, "Orvena");
    return logo;
}
