#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <functional>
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

// Lets the real file dialogs open, and acts on the next one once it is shown as the
// active modal window (from inside its own event loop).
class RealDialogs {
public:
    RealDialogs() {
        previous_ = Platform::SetFileDialogRunner({});
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            poll_.stop();
            act_(*dialog);
        });
    }
    ~RealDialogs() { Platform::SetFileDialogRunner(previous_); }
    void Next(std::function<void(QFileDialog&)> act) {
        act_ = std::move(act);
        poll_.start(10);
    }

private:
    Platform::FileDialogRunner previous_;
    std::function<void(QFileDialog&)> act_;
    QTimer poll_;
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
