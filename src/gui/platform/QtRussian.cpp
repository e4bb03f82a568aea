/*
 * Installs Qt's Russian catalogue from Qt's translations folder.
 */
#include "platform/QtRussian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallQtRussian(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        // Owned by app, it would otherwise linger unused until the application ends.
        delete translator;
        return false;
    }
    return true;
}
