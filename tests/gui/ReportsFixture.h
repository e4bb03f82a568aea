#pragma once

#include <QString>
#include <QUrl>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "FileDialogFixture.h"
#include "files/WholeFile.h"

// The main window whose report and data-file menus save into the test's folder.
class Reports : public FileDialogTest {
protected:
    // A report folder whose name needs encoding in an address, and where it is moved to.
    static constexpr const char* kFolder = "Отчёты № 2 #5 %20 & к/";
    static constexpr const char* kMoved = "Перенесено/";
    // The addresses of the page's pictures, in their order.
    static std::vector<QString> PictureAddresses(const std::string& html) {
        std::vector<QString> addresses;
        const std::string open = "<img src=\"";
        for (auto at = html.find(open); at != std::string::npos; at = html.find(open, at + 1)) {
            const auto start = at + open.size();
            addresses.push_back(QString::fromStdString(html.substr(start, html.find('"', start) - start)));
        }
        return addresses;
    }
    // Three route points as a calculation of them leaves the state, without their pictures.
    void RecordThreePointRoute() {
        RouteInput& in = form->state().RouteIn;
        for (int k = 1; k <= 3; ++k) {
            in.PtLat[k] = 55.5 + k / 100.0;
            in.PtLon[k] = -3.5;
        }
        in.PointCount = 3;
        form->state().Calculated.RouteCalc = in;
        form->state().Calculated.RoutePointsDone = 3;
    }
    // Where a browser showing `page` looks for the picture at `address`.
    static QString Resolved(const QString& page, const QString& address) {
        return QUrl::fromLocalFile(page).resolved(QUrl(address, QUrl::StrictMode)).toLocalFile();
    }
};

// The files in the folder and their bytes, its subfolders' files included (a folder: empty).
inline std::map<std::string, std::string> Files(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files[std::filesystem::relative(entry.path(), folder).string()] =
            entry.is_regular_file() ? *ReadWholeFile(entry.path()) : "";
    return files;
}
