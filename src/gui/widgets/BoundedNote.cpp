#include "widgets/BoundedNote.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>

namespace {

// The lines of `whole` wrapped to `width` pixels in `font`, paragraph by
// paragraph, at most `maxLines` of them: when more text follows, the last line
// takes the rest, cut with "…" (`cut` tells whether it was).
QStringList BoundedLines(const QString& whole, const QFont& font, int width, int maxLines, bool& cut) {
    const QFontMetrics metrics(font);
    QStringList lines;
    cut = false;
    for (qsizetype start = 0; start <= whole.size();) {
        qsizetype end = whole.indexOf(QLatin1Char('\n'), start);
        if (end < 0) end = whole.size();
        QTextLayout layout(whole.mid(start, end - start), font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            const qsizetype lineEnd = start + line.textStart() + line.textLength();
            if (lineEnd < whole.size() && lines.size() + 1 >= maxLines) {
                const QString rest = whole.mid(start + line.textStart()).replace(QLatin1Char('\n'), QLatin1Char(' '));
                lines << metrics.elidedText(rest, Qt::ElideRight, width);
                layout.endLayout();
                cut = true;
                return lines;
            }
            lines << whole.mid(start + line.textStart(), line.textLength());
        }
        layout.endLayout();
        start = end + 1;
    }
    return lines;
}

}  // namespace

BoundedNote::BoundedNote(int maxLines, const QString& cutTipEnd) : cutTipEnd_(cutTipEnd) {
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
    bool cut = false;
    const QStringList lines =
        BoundedLines(text(), font(), box.width(), std::max(1, box.height() / metrics.lineSpacing()), cut);
    int y = box.top();
    for (const QString& line : lines) {
        painter.drawText(QPoint(box.left(), y + metrics.ascent()), line);
        y += metrics.lineSpacing();
    }
}

QString BoundedNote::ScreenTip(const QScreen& screen) const {
    const QRect area = screen.availableGeometry();
    const QFont font = QToolTip::font();
    const int lineSpacing = QFontMetrics(font).lineSpacing();
    // Half the screen each way, so that the tip fits above or below the pointer
    // whole; a line of that height is left to the tip's frame, one to the end.
    const int maxLines = std::max(1, area.height() / 2 / lineSpacing - 2);
    bool cut = false;
    QStringList lines = BoundedLines(toolTip(), font, area.width() / 2, maxLines, cut);
    for (QString& line : lines) line = line.trimmed();
    if (cut) lines << cutTipEnd_;
    return lines.join(QLatin1Char('\n'));
}

bool BoundedNote::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip || toolTip().isEmpty()) return QLabel::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QScreen* screen = QGuiApplication::screenAt(help->globalPos());
    QToolTip::showText(help->globalPos(), ScreenTip(screen ? *screen : *this->screen()), this);
    return true;
}
