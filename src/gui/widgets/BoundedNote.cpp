#include "widgets/BoundedNote.h"

#include <QPainter>
#include <QTextLayout>

BoundedNote::BoundedNote(int maxLines) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QMargins margins = contentsMargins();
    setMaximumHeight(maxLines * fontMetrics().lineSpacing() + margins.top() + margins.bottom());
}

void BoundedNote::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect box = contentsRect();
    const QFontMetrics metrics(font());
    const QString whole = text();
    int y = box.top();
    // Paragraph by paragraph, line by line; the last line with room takes the rest, cut.
    for (qsizetype start = 0; start <= whole.size();) {
        qsizetype end = whole.indexOf(QLatin1Char('\n'), start);
        if (end < 0) end = whole.size();
        QTextLayout layout(whole.mid(start, end - start), font());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(box.width());
            const qsizetype lineEnd = start + line.textStart() + line.textLength();
            const QPoint at(box.left(), y + metrics.ascent());
            if (lineEnd < whole.size() && y + 2 * metrics.lineSpacing() > box.bottom() + 1) {
                const QString rest = whole.mid(start + line.textStart()).replace(QLatin1Char('\n'), QLatin1Char(' '));
                painter.drawText(at, metrics.elidedText(rest, Qt::ElideRight, box.width()));
                layout.endLayout();
                return;
            }
            painter.drawText(at, whole.mid(start + line.textStart(), line.textLength()));
            y += metrics.lineSpacing();
        }
        layout.endLayout();
        start = end + 1;
    }
}
