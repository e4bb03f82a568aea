#pragma once

#include <QLabel>

// A wrapped note of at most a given number of lines: a longer text shows its
// first lines, the last of them cut with "…"; text() keeps the whole text.
class BoundedNote : public QLabel {
public:
    explicit BoundedNote(int maxLines);

protected:
    void paintEvent(QPaintEvent* event) override;
};
