/*
 * Offsets and sizes the value label by the caption font's widths of two UTF-8 texts; top-left
 * alignment keeps their lines level.
 */
#include "widgets/CaptionValue.h"

#include <QLabel>

void PlaceValueInCaption(QLabel* caption, QLabel* value, const char* before, const char* room) {
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    value->move(caption->fontMetrics().horizontalAdvance(QString::fromUtf8(before)), 0);
    value->setFixedWidth(caption->fontMetrics().horizontalAdvance(QString::fromUtf8(room)));
}
