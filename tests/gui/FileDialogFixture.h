#pragma once

#include <QString>
#include <QUrl>
#include <optional>
#include <vector>

#include "Form1Fixture.h"
#include "platform/FileDialogs.h"
#include "platform/UrlOpener.h"

// Answers the file dialogs with prepared paths (nothing: cancel) and records the requests.
class DialogAnswers {
public:
    DialogAnswers() {
        previous_ = Platform::SetFileDialogRunner([this](QWidget*, const Platform::FileDialogRequest& request) {
            requests.push_back(request);
            std::optional<QString> answer;
            if (!answers.empty()) {
                answer = answers.front();
                answers.erase(answers.begin());
            }
            return answer;
        });
    }
    ~DialogAnswers() { Platform::SetFileDialogRunner(previous_); }
    std::vector<std::optional<QString>> answers;
    std::vector<Platform::FileDialogRequest> requests;

private:
    Platform::FileDialogRunner previous_;
};

// Records what would be handed to the browser; `opens` says whether the desktop takes it.
class BrowserRecorder {
public:
    BrowserRecorder() {
        previous_ = Platform::SetUrlOpener([this](const QUrl& url) {
            opened.push_back(url);
            return opens;
        });
    }
    ~BrowserRecorder() { Platform::SetUrlOpener(previous_); }
    std::vector<QUrl> opened;
    bool opens = true;

private:
    Platform::UrlOpenerFn previous_;
};

// The main window with answered file dialogs and a recorded browser.
class FileDialogTest : public Form1Test {
protected:
    QString InFolder(const QString& name) const {
        return QString::fromStdString((folder_.path() / name.toStdString()).string());
    }
    DialogAnswers dialogs;
    BrowserRecorder browser;
};
