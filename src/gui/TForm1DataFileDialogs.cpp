#include <QTabWidget>

#include "TForm1.h"
#include "files/DataFileBytes.h"
#include "files/Folders.h"
#include "files/WholeFile.h"
#include "platform/Messages.h"

void TForm1::SaveDataFile(int page, Platform::FileDialog& dialog, const std::string& proposedName,
                          const std::function<std::string()>& text) {
    PageControl1->setCurrentIndex(page);
    const std::optional<QString> chosen = dialog.Run(this, QString::fromStdString(proposedName));
    if (!chosen) return;
    const std::filesystem::path file = Platform::ToPath(*chosen);
    MakeFolder(file.parent_path());
    WriteWholeFile(file, text());
}

void TForm1::OpenDataFile(Platform::FileDialog& dialog, const std::function<void(std::string_view)>& read,
                          const std::function<void()>& refresh) {
    const std::optional<QString> chosen = dialog.Run(this);
    if (!chosen) return;
    const std::filesystem::path file = Platform::ToPath(*chosen);
    MakeFolder(file.parent_path());
    // One byte over the limit is enough to tell that the file is too large.
    const std::optional<std::string> bytes = ReadWholeFile(file, kMaxDataFileBytes + 1);
    if (!bytes) {
        Platform::ShowMessage(this, "Файл поврежден");
        return;
    }
    read(*bytes);  // all of the file or, when it throws, nothing
    refresh();
}
