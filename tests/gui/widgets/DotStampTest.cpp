/*
 * Checks that DotStamp::Stamp changes an image exactly as PaintDotEllipse does for the same dots
 * and colours, including dots partly or wholly past the 600 by 600 edge.
 */
#include "widgets/DotStamp.h"

#include <gtest/gtest.h>

TEST(DotStamp, StampsWhatThePainterDraws) {
    const DotStamp stamp;
    QImage blank(600, 600, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::white);
    QImage painted = blank, stamped = blank;
    // Inside, at the edges and beyond the last visible row and column (600).
    const QPoint dots[] = {{300, 300}, {0, 0}, {4, 599}, {599, 8}, {600, 600}, {596, 600}};
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 128, 0)};
    int i = 0;
    for (const QPoint& dot : dots) {
        const QRgb colour = colours[i++ % 3];
        PaintDotEllipse(painted, dot.x(), dot.y(), colour);
        stamp.Stamp(stamped, dot.x(), dot.y(), colour);
    }
    // Rules out a pass where neither one drew anything.
    EXPECT_NE(painted, blank);
    EXPECT_EQ(stamped, painted);
}
