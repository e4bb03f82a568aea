/*
 * Turns the results of pre-calculation checks into at most one message box, and tells the caller
 * through the return value whether to stop.
 */
#include "InputSetCheck.h"

#include "platform/Messages.h"

bool RefuseCalculation(QWidget* owner, const QStringList& problems) {
    if (problems.isEmpty()) return false;
    Platform::ShowMessage(owner, QStringLiteral("Расчет не выполнен, проверьте исходные данные:\n") +
                                     problems.join(QStringLiteral("\n")));
    return true;
}

bool RefuseRequest(QWidget* owner, const std::optional<std::string>& reason) {
    if (!reason) return false;
    Platform::ShowMessage(owner, QString::fromStdString(*reason));
    return true;
}
