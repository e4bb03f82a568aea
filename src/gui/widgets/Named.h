#pragma once

#include <QString>
#include <utility>

// Creates a control with its designer name as object name.
template <class W, class... Args>
W* Named(const char* name, Args&&... args) {
    W* widget = new W(std::forward<Args>(args)...);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
