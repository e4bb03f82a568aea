#include "platform/WatchedStart.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include "platform/BusyCursor.h"

namespace Platform {

bool StartsWithoutError(const QString& program, const QStringList& arguments, std::chrono::milliseconds watch) {
    const BusyCursor busy;
    // Owned by the application, so that a program still running outlives this call.
    auto* process = new QProcess(QCoreApplication::instance());
    // What the program and whatever it starts print goes where ours goes, as with a detached start.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setInputChannelMode(QProcess::ForwardedInputChannel);
    QEventLoop loop;
    QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(watch, &loop, &QEventLoop::quit);
    process->start(program, arguments);
    if (process->state() != QProcess::NotRunning) loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (process->state() != QProcess::NotRunning) {
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    }
    const bool ended = process->error() != QProcess::FailedToStart && process->exitStatus() == QProcess::NormalExit &&
                       process->exitCode() == 0;
    delete process;
    return ended;
}

}  // namespace Platform
