/*
 * Turns the command line's PATH arguments into project paths, keeps one schedule row for each
 * project run, and then writes the summary table and the combined report from those rows.
 * ExpandProjectPaths gives the list of projects and the first folder, and that folder is later
 * passed to write. checkNames tests only the requested file names, so it can run before any
 * project does. add appends one row to rows_ for each run, and write reads every row, so it has to
 * come after the last add.
 */
#include "cli/BuildingOutputs.h"

#include <filesystem>
#include <iostream>

#include "cli/CliCommon.h"
#include "core/building/ScheduleExport.h"
#include "core/platform/FileIO.h"
#include "core/platform/IniFile.h"

namespace velmora::cli {

namespace {

// Case-insensitive suffix test, so "Plan.CSV" ends with ".csv". Because of ">=", a name that is
// exactly the suffix also matches.
bool EndsWith(const std::string& name, std::string_view tail) {
    return name.size() >= tail.size() && EqualsNoCase(std::string_view(name).substr(name.size() - tail.size()), tail);
}

// A folder's own name, also for "папка/" and ".".
std::string FolderName(const std::string& folder) {
    std::error_code ec;
    // After absolute and lexically_normal, "папка/" ends in a separator and has an empty filename.
    // "." becomes the current folder with a trailing separator. Stepping to parent_path in both
    // cases yields the folder's own name.
    std::filesystem::path p = std::filesystem::absolute(PathFromUtf8(folder), ec).lexically_normal();
    if (!p.has_filename()) p = p.parent_path();
    return Utf8FromPath(p.filename());
}

}  // namespace

std::vector<ProjectPath> ExpandProjectPaths(const std::vector<std::string>& args, std::string& folder) {
    std::vector<ProjectPath> out;
    folder.clear();
    for (const std::string& arg : args) {
        std::error_code ec;
        // Anything that is not an existing directory, including a path that does not exist, goes
        // through unchanged as its own project, with path and file both set to the argument.
        if (!std::filesystem::is_directory(PathFromUtf8(arg), ec)) {
            out.push_back({arg, arg});
            continue;
        }
        // Only the first folder argument is kept; later folders still add their projects.
        if (folder.empty()) folder = arg;
        for (const std::string& file : FindProjectFiles(arg))
            out.push_back({Utf8FromPath(PathFromUtf8(arg) / PathFromUtf8(file)), file});
    }
    return out;
}

std::string BuildingOutputs::checkNames() const {
    if (!schedulePath.empty() && !EndsWith(schedulePath, ".csv") && !EndsWith(schedulePath, ".doc") &&
        !EndsWith(schedulePath, ".rtf"))
        return "сводная таблица записывается в файл .csv или .doc: " + schedulePath;
    // An empty path skips its check. The first check that fails returns its message, so at most
    // one problem is reported per call.
    if (!combinedPath.empty() && !EndsWith(combinedPath, ".doc") && !EndsWith(combinedPath, ".rtf") &&
        !EndsWith(combinedPath, ".pdf"))
        return "сводный отчёт записывается в файл .doc или .pdf: " + combinedPath;
    // The PDF helper is looked for only when the combined name has already passed as ".pdf".
    if (EndsWith(combinedPath, ".pdf") && !PdfAvailable())
        return "эта сборка не умеет записывать PDF (рядом с velmora-calc нет программы velmora-pdf)";
    return {};
}

int BuildingOutputs::add(const ProjectPath& project, bool quiet) {
    // The row is summarised with combined-report content only when a combined file was asked for.
    // The reference to rows_.back() taken next is valid only until the next push_back.
    rows_.push_back(SummariseProject(project.path, project.file, !combinedPath.empty()));
    const ScheduleRow& row = rows_.back();
    // Completed rows print nothing; the others print their status text unless quiet.
    if (!row.completed() && !quiet) std::cerr << "velmora-calc: " << project.path << ": " << StatusText(row) << '\n';
    switch (row.status) {
    case RowStatus::Completed: return kExitCompleted;
    case RowStatus::Stopped: return kExitStopped;
    case RowStatus::FileError: return kExitFailure;
    }
    // Reached only by a status value outside the three listed.
    return kExitFailure;
}

void BuildingOutputs::write(const std::string& folder) {
    // Object name precedence is: --object first, then the folder argument's name, then the folder
    // of the first row. For example, a first row path of "dir/p" gives "dir".
    std::string object = objectName;
    if (object.empty() && !folder.empty()) object = FolderName(folder);
    if (object.empty() && !rows_.empty()) object = FolderName(Utf8FromPath(PathFromUtf8(rows_.front().path).parent_path()));
    // One date text is used for both files, so the schedule and the combined report carry the same
    // date.
    const std::string date = TodayText();
    if (!schedulePath.empty())
        WriteFileAtomic(schedulePath, EndsWith(schedulePath, ".csv") ? ScheduleCsv(rows_)
                                                                     : ScheduleRtf(rows_, object, date));
    if (!combinedPath.empty()) {
        const std::string rtf = CombinedReport(rows_, object, date);
        // The PDF is drawn from the same RTF text that a .doc or .rtf would contain.
        if (EndsWith(combinedPath, ".pdf")) WritePdfReport(combinedPath, rtf);
        else WriteFileAtomic(combinedPath, rtf);
    }
}

}  // namespace velmora::cli
