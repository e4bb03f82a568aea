#pragma once

#include <QLabel>

class QScreen;

// A wrapped note of at most a given number of lines: a longer text shows its
// first lines, the last of them cut with "…"; text() keeps the whole text.
// Its tooltip keeps to the screen it is shown on: at most half of it each
// way, wrapped, and when cut ended by the line `cutTipEnd`, which says where
// the whole text is; toolTip() keeps the whole text.
class BoundedNote : public QLabel {
public:
    BoundedNote(int maxLines, const QString& cutTipEnd);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The tooltip as it is shown on `screen`.
    QString ScreenTip(const QScreen& screen) const;

    QString cutTipEnd_;
};
