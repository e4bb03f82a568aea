#pragma once

#include <filesystem>
#include <string>

// The files of one report, named from a base path: the page base + ".htm",
// the chart picture base + ".bmp", and the folder base + "_files" that holds
// the pictures a report copies beside itself.
struct ReportFiles {
    std::filesystem::path Base;

    std::filesystem::path Page() const;
    std::filesystem::path Picture() const;
    std::filesystem::path PictureFolder() const;
};

// The files for the name chosen in a save dialog; a name that already ends in
// ".htm" (in any letter case) is the page itself and loses that ending in the base.
ReportFiles ReportFilesFor(const std::filesystem::path& chosen);

// A path as UTF-8 text, whatever the platform's narrow encoding.
std::string PathText(const std::filesystem::path& path);
