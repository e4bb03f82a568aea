/*
 * Queues, for the save's commit, the removal of report names the new page leaves unlinked: a chart
 * picture not staged again, a picture folder holding only picture saves, and regular files left as
 * former temporaries of the page. Then it adds the page last, so its rename is the commit's last.
 */
#include "files/StagedReport.h"

#include <system_error>

#include "files/EndedSaves.h"
#include "files/Folders.h"
#include "files/SaveFolderNames.h"
#include "files/StagedFiles.h"

namespace fs = std::filesystem;

void StageReportPage(StagedFiles& staged, const ReportFiles& files, std::string_view page) {
    std::error_code ec;
    const fs::path picture = files.Picture(), pictures = files.PictureFolder();
    // symlink_status does not follow links, so a symbolic link at the picture's name is not a
    // regular file and stays.
    if (!staged.Holds(picture) && fs::is_regular_file(fs::symlink_status(picture, ec))) staged.RemoveOnCommit(picture);
    if (!staged.HasPictures() && fs::is_directory(fs::symlink_status(pictures, ec)) && HoldsOnlyPictureSaves(pictures))
        staged.RemoveOnCommit(pictures);
    const fs::path pageFile = files.Page();
    const fs::path folder = FolderOf(pageFile);
    const std::string pageName = pageFile.filename().string();
    // A listing error ends the scan early; the page is still added below.
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec))
        if (IsFormerTemporaryOf(entry->path().filename().string(), pageName) &&
            fs::is_regular_file(entry->symlink_status(ec)))
            staged.RemoveOnCommit(entry->path());
    staged.Add(pageFile, page);
}
