#include <QAction>
#include <QDir>
#include <QTest>
#include <fstream>
#include <string>

#include "FileDialogFixture.h"
#include "files/WholeFile.h"

namespace {

namespace fs = std::filesystem;

// The window with the desktop's own opener, which the test replaces by a script
// "xdg-open" of its own, first on the search path. The script keeps the address
// it was given in the file "asked" of the working folder.
class BrowserOpener : public Form1Test {
protected:
    void SetUp() override {
        Form1Test::SetUp();
        fs::create_directories("opener");
        qputenv("PATH", QFile::encodeName(QDir::current().absoluteFilePath("opener")) + ':' + path_);
    }
    void TearDown() override {
        qputenv("PATH", path_);
        Form1Test::TearDown();
    }
    static void UseOpener(const std::string& rest) {
        std::ofstream("opener/xdg-open") << "#!/bin/sh\nprintf '%s' \"$1\" > asked\n" << rest << "\n";
        fs::permissions("opener/xdg-open", fs::perms::owner_all);
        fs::remove("asked");
    }
    static QString Asked() { return QString::fromStdString(ReadWholeFile("asked").value_or("(not asked)")); }

    DialogAnswers dialogs;

private:
    const QByteArray path_ = qgetenv("PATH");
};

// Ends once the test makes the file "release" (or after 30 s), then leaves "ended".
constexpr const char* kStaysRunning =
    "i=0\nwhile [ ! -e release ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\n: > ended";

TEST_F(BrowserOpener, AReportWhoseOpenerFailsSaysWhereItIs) {
    const struct {
        const char* name;
        const char* opener;
        bool opens;
    } cases[] = {
        {"fails", "exit 4", false},
        {"opens and ends", "exit 0", true},
        {"still running after a while", kStaysRunning, true},
    };
    const QString page = QDir::current().absoluteFilePath("Отчёт линк.htm");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseOpener(c.opener);
        recorder.messages.clear();
        dialogs.answers = {page};
        form->MenuItem29->trigger();
        ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
        EXPECT_EQ(Asked(), QString::fromLatin1(QUrl::fromLocalFile(page).toEncoded()));
        if (c.opens) {
            EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join("; ").toStdString();
        } else {
            EXPECT_EQ(recorder.messages, QStringList{"Отчет сохранен: " + page + "; открыть его не удалось"});
        }
    }
    // The opener left running goes on without the window and ends when it will.
    std::ofstream("release").close();
    QTRY_VERIFY_WITH_TIMEOUT(fs::exists("ended"), 30000);
}

TEST_F(BrowserOpener, TheManualWhoseOpenerFailsSaysWhereItIs) {
    const QString manual = QDir::current().absoluteFilePath("help/manual.html");
    for (const bool opens : {false, true}) {
        SCOPED_TRACE(opens);
        UseOpener(opens ? "exit 0" : "exit 4");
        recorder.messages.clear();
        form->MenuItem72->trigger();
        EXPECT_EQ(Asked(), QString::fromLatin1(QUrl::fromLocalFile(manual).toEncoded()));
        if (opens) {
            EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join("; ").toStdString();
        } else {
            EXPECT_EQ(recorder.messages,
                      QStringList{"Руководство находится в файле " + manual + "; открыть его не удалось"});
        }
    }
}

}  // namespace
