#pragma once

#include <atomic>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

// The projects of one building: every project file of a folder and its subfolders,
// each run as a new calculation window runs it after loading the file, one row each.

enum class ProjectKind { Exhaust, Inlet };

enum class RowStatus {
    Completed,  // «рассчитан»
    Stopped,    // «остановлен: <message>»: an input check stopped the run
    FileError,  // «ошибка файла: <message>»: the file could not be read as a project
};

struct ScheduleRow {
    std::string path;        // the file, UTF-8
    std::string file;        // relative to the folder, "/" between folders
    ProjectKind kind = ProjectKind::Exhaust;
    std::string systemName;  // EditSystemName after the load
    std::string variant;     // the calculation's variant, Russian
    RowStatus status = RowStatus::FileError;
    std::string message;     // the stop or error message, one line
    double fanFlow = 0;      // m³/h; meaningful when completed
    double fanPressure = 0;  // Pa
    std::vector<std::string> warnings;  // the run's plausibility warnings
    std::vector<std::string> notes;     // what the load took by default
    std::time_t modified = 0;           // the file's date
    // With reports asked for: the part of the single report below its header,
    // "\par ", the title row and the body, exactly as that report has them.
    std::string reportPart;

    bool completed() const { return status == RowStatus::Completed; }
};

// The project files under folder, relative, "/" between folders, in natural
// order (ДУ-2 before ДУ-10). Unreadable subfolders are skipped; FileError when
// the folder itself cannot be listed. A cancel flag set ends the search early
// (a folder picked by mistake may be a whole disk).
std::vector<std::string> FindProjectFiles(const std::string& folder, const std::atomic<bool>* cancel = nullptr);

// One project as a new window runs it: loads the file, calculates, takes the fan
// point, the status and the warnings; with report, also the report part. Never
// throws for a bad file: that is the row's status.
ScheduleRow SummariseProject(const std::string& path, const std::string& file, bool report = false);

// The projects of a folder, one row each, in the order of FindProjectFiles.
// progress is told (done, total) after every row; a cancel flag set stops
// before the next project, and the rows done so far are returned.
std::vector<ScheduleRow> SummariseFolder(const std::string& folder, bool report = false,
                                         const std::atomic<bool>* cancel = nullptr,
                                         const std::function<void(size_t, size_t)>& progress = {});

// Natural order of two names: runs of digits compare by their value.
bool NaturalLess(const std::string& a, const std::string& b);

// The texts of the columns.
std::string KindText(ProjectKind kind);
std::string StatusText(const ScheduleRow& row);
std::string FlowText(const ScheduleRow& row);      // whole m³/h; empty when not completed
std::string PressureText(const ScheduleRow& row);  // Pa, two decimals at most; empty when not completed
std::string FileDateText(std::time_t moment);      // short date and time of the region
std::string TodayText();                           // today's short date of the region

// Systems and the sum of fan flows of each kind (completed rows count their flow).
struct ScheduleTotals {
    int systems[2] = {0, 0};  // [ProjectKind]
    double flow[2] = {0, 0};
};
ScheduleTotals ComputeTotals(const std::vector<ScheduleRow>& rows);
// «Вытяжная: 3 системы, 24 150 м³/ч; приточная: ...»
std::string TotalsText(const ScheduleTotals& totals);

}  // namespace velmora
