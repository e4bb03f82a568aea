#include "platform/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include "platform/Messages.h"

namespace Platform {
namespace {

// The name field reads text in double quotes as a list of names, "a" "b", and has
// no way to write a quote inside a name: a save under a name holding one would
// write another file, or replace one, unasked. Such a name is refused, and the dialog stays open.
class QuoteSafeFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const auto* name = findChild<QLineEdit*>("fileNameEdit");
        if (acceptMode() == AcceptSave && name && name->text().contains(u'"')) {
            ShowMessage(this, "В имени файла не должно быть кавычек (\"): введите имя без них");
            return;
        }
        QFileDialog::accept();
    }
};

std::optional<QString> RunQtDialog(QWidget* parent, const FileDialogRequest& request) {
    QuoteSafeFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (request.Kind == FileDialogKind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    // Never left to Qt, which would show the folder any dialog showed last: a
    // dialog without a folder, or whose folder is gone, shows the working folder.
    dialog.setDirectory(QFileInfo(request.Folder).isDir() ? request.Folder : QDir::currentPath());
    if (!request.ProposedName.isEmpty()) dialog.selectFile(request.ProposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

FileDialogRunner& Runner() {
    static FileDialogRunner runner = RunQtDialog;
    return runner;
}

}  // namespace

FileDialogRunner SetFileDialogRunner(FileDialogRunner runner) {
    FileDialogRunner previous = std::move(Runner());
    Runner() = runner ? std::move(runner) : FileDialogRunner(RunQtDialog);
    return previous;
}

std::optional<QString> FileDialog::Run(QWidget* parent, const QString& proposedName) {
    QString folder = lastFolder_;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = startFolder_.isEmpty() ? QString() : QDir::current().absoluteFilePath(startFolder_);
    std::optional<QString> chosen = Runner()(parent, {kind_, folder, proposedName});
    if (chosen && !chosen->isEmpty()) {
        lastFolder_ = QFileInfo(*chosen).absolutePath();
    } else {
        chosen.reset();
    }
    return chosen;
}

std::filesystem::path ToPath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

}  // namespace Platform
