/*
 * Runs a handler and turns any exception escaping it into an error dialog over owner.
 */
#include "platform/Guarded.h"

#include <exception>
#include <new>

#include "platform/Messages.h"

namespace Platform {

void RunGuarded(QWidget* owner, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::bad_alloc&) {
        ShowError(owner, QStringLiteral("Не хватает памяти"));
    } catch (const std::exception& e) {
        ShowError(owner, QString::fromUtf8(e.what()));
    } catch (...) {
        ShowError(owner, QStringLiteral("Неизвестная ошибка"));
    }
}

}  // namespace Platform
