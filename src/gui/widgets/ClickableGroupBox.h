#pragma once

#include <QGroupBox>

// A group box with a click event on its own area (not on the controls inside it).
class ClickableGroupBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
