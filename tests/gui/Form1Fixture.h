#pragma once

#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "TForm1.h"
#include "TestData.h"
#include "platform/Messages.h"

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// The name of a parameterised test: the letters and digits of its case's Name.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string name;
        for (const char* c = info.param.Name; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    }
};

// Records message boxes instead of showing them.
class MessageRecorder {
public:
    MessageRecorder() {
        previous_ = Platform::SetMessageSink(
            [this](QWidget*, Platform::MessageKind kind, const QString& text) {
                (kind == Platform::MessageKind::Error ? errors : messages).push_back(text);
            });
    }
    ~MessageRecorder() { Platform::SetMessageSink(previous_); }
    QStringList messages;
    QStringList errors;

private:
    Platform::MessageSink previous_;
};

// A main window shown and activated in a scratch working folder.
class Form1Test : public ::testing::Test {
protected:
    void SetUp() override {
        previousFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_.path());
        BeforeStart();
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override {
        form.reset();
        std::filesystem::current_path(previousFolder_);
    }
    virtual void BeforeStart() {}

    // Clicks into the field and replaces its text by typing (ASCII text).
    static void Type(QLineEdit* edit, const QString& text) {
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // Types into the field and leaves it with Tab.
    static void EnterAndTab(QLineEdit* edit, const QString& text) {
        Type(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    static QWidget* Focused() { return QApplication::focusWidget(); }
    // Puts the sample terrain tiles into the working folder and links the ITU-R maps there.
    static void PutSampleTilesAndMaps() {
        namespace fs = std::filesystem;
        fs::create_directories("GeoData/SRTM3");
        for (const char* name : {"N55W004.hgt.zip", "N55W003.hgt.zip"})
            fs::copy_file(SrtmDir() / name, fs::path("GeoData/SRTM3") / name);
        LinkItuMaps();
    }
    // Links the real ITU-R maps into the working folder.
    static void LinkItuMaps() {
        for (const auto& map : std::filesystem::directory_iterator(ItuDir()))
            std::filesystem::create_symlink(map.path(), map.path().filename());
    }

    ScratchDir folder_;
    MessageRecorder recorder;
    std::unique_ptr<TForm1> form;

private:
    std::filesystem::path previousFolder_;
};
