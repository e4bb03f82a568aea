#pragma once

#include <string_view>

#include "files/ReportFiles.h"

class StagedFiles;

// Stages the report's page last, after its pictures, and marks for removal
// with the commit the files of the report's names that the new page does not
// link: the chart picture name.bmp and the picture folder name_files (unless
// it holds files of the user's) when none is staged, and the temporaries
// name.htm.partXXXXXX a former version left. After the commit only what the page links is left of the report.
void StageReportPage(StagedFiles& staged, const ReportFiles& files, std::string_view page);
