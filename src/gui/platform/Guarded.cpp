#include "platform/Guarded.h"

#include <exception>

#include "platform/Messages.h"

namespace Platform {

void RunGuarded(QWidget* owner, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        ShowError(owner, QString::fromUtf8(e.what()));
    } catch (...) {
        ShowError(owner, QStringLiteral("Unknown error"));
    }
}

}  // namespace Platform
