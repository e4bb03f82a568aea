#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

// The main window's open and save dialogs: no filter, no default extension, no
// overwrite question. They go through one replaceable runner so that tests can
// answer them without a window.
namespace Platform {

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind Kind;
    QString Folder;        // absolute, or empty for the platform's default folder (the working folder)
    QString ProposedName;  // save dialogs: the file name offered
};

// Returns the chosen file's path, or nothing when the dialog is cancelled.
using FileDialogRunner = std::function<std::optional<QString>(QWidget* parent, const FileDialogRequest& request)>;

// Replaces the runner and returns the previous one; an empty runner restores the real dialogs.
FileDialogRunner SetFileDialogRunner(FileDialogRunner runner);

// One dialog of the window. After a file has been chosen in it, it starts in the
// folder of that file (for the rest of the run) while that is a folder;
// otherwise in its start folder (relative to the working directory, or none).
class FileDialog {
public:
    FileDialog(FileDialogKind kind, QString startFolder) : kind_(kind), startFolder_(std::move(startFolder)) {}
    std::optional<QString> Run(QWidget* parent, const QString& proposedName = {});

private:
    FileDialogKind kind_;
    QString startFolder_;
    QString lastFolder_;  // absolute; empty before a file has been chosen
};

// A path from a dialog as a file-system path.
std::filesystem::path ToPath(const QString& path);

}  // namespace Platform
