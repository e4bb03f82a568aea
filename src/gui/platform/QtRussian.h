#pragma once

class QCoreApplication;

// Puts Qt's own Russian texts into the application: the standard buttons and the
// file and message dialogs ("Сохранить как", "Отмена"). Returns false when the
// translation file is not installed; the program then runs with Qt's English texts.
bool InstallQtRussian(QCoreApplication& app);
