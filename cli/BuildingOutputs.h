#pragma once

#include <string>
#include <vector>

#include "core/building/BuildingSchedule.h"

namespace velmora::cli {

// A PATH of the command line: a project file as given, or one found in a folder.
struct ProjectPath {
    std::string path;  // as the run opens it
    std::string file;  // as the schedule names it: relative to its folder, else as given
};

// The project files of the PATH arguments in order: a folder gives the projects
// in it and its subfolders (natural order); a file stands for itself.
// folder is set to the first folder given (empty: none). FileError for a
// folder that cannot be listed.
std::vector<ProjectPath> ExpandProjectPaths(const std::vector<std::string>& args, std::string& folder);

// --schedule FILE.csv|FILE.doc and --combined FILE.doc|FILE.pdf: the rows of
// the runs and, at the end, the two files.
class BuildingOutputs {
public:
    std::string schedulePath;
    std::string combinedPath;
    std::string objectName;  // --object; default: the folder's name

    bool wanted() const { return !schedulePath.empty() || !combinedPath.empty(); }
    // The message for a file name of a kind that cannot be written; empty when both are fine.
    std::string checkNames() const;
    // One project's row (its run as a new window's after the load); the status the
    // command line gives it, its message on standard error unless quiet (another run says it).
    int add(const ProjectPath& project, bool quiet);
    // Writes the files (FileError); the object name defaults to that of folder, else
    // to the folder of the first project.
    void write(const std::string& folder);

private:
    std::vector<ScheduleRow> rows_;
};

}  // namespace velmora::cli
