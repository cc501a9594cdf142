#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/charts/ChartData.h"
#include "core/platform/Prompt.h"
#include "core/report/FieldRules.h"
#include "core/report/SavedControlValues.h"
#include "core/report/RunWarnings.h"

namespace velmora::cli {

// Exit statuses of velmora-calc.
enum ExitStatus : int {
    kExitCompleted = 0,
    kExitFailure = 1,  // a file or a number that cannot be read, a bad command line
    kExitStopped = 2,  // an input check stopped the run
};

// The worse of two statuses: a failure over a stopped run over a completed one.
int WorseStatus(int a, int b);

// One run: the project and where its report goes.
struct CliOptions {
    std::string project;     // PROJECT
    std::string reportPath;  // -o REPORT; empty: no report file
    std::string pdfPath;     // --pdf FILE; empty: no PDF
    std::string chartPath;   // --chart FILE (.svg or .png); empty: no chart
    std::string savePath;    // --save-project FILE; empty: the project is not saved
    bool json = false;
    bool strict = false;  // --strict: a value the project file cannot give stops the run
    char separator = ',';
    std::vector<std::pair<std::string, std::string>> sets;  // --set KEY=TEXT, in order
};

// What one run gives the batch: its JSON line and the summary row.
struct RunOutcome {
    int status = kExitFailure;
    std::string kind;     // "exhaust", "inlet"; "error" when the project could not be run
    std::string variant;  // as the JSON writes it
    bool completed = false;
    double fanFlow = 0;      // m3/h
    double fanPressure = 0;  // Pa
    std::vector<std::string> messages;
    std::vector<std::string> warnings;  // what the load could not read, then the run's warnings
    std::string json;  // the JSON object, without the line end
};

// Messages of failed checks go to standard error and are kept for the JSON
// output; questions answer "no".
class StderrPrompt : public Prompt {
public:
    void warning(const std::string& text) override;
    void error(const std::string& text) override;
    bool confirm(const std::string& text) override;
    PromptAnswer ask(const std::string& text) override;
    const std::vector<std::string>& messages() const { return messages_; }

private:
    void show(const std::string& text);
    std::vector<std::string> messages_;
};

// Puts the TEXT of every --set into the edits its key fills, as if typed (the
// run then reads it by the field's rules). A key is "Section.Key", or "Key"
// when only one section has it, in any letter case. An unknown key throws
// std::invalid_argument whose message lists the keys of the project.
void ApplySets(const CliOptions& options, const std::vector<ProjectKeyControls>& keys);

// The plausibility warnings of a run on standard error as the window lists them:
// the worst first, a storey run in one line (the JSON keeps one a warning, in run order).
void PrintWarnings(const std::vector<RunWarning>& warnings);

// The load notes followed by the texts of the run's warnings: the JSON "warnings" list.
std::vector<std::string> WithWarnings(std::vector<std::string> notes, const std::vector<RunWarning>& warnings);
// The notes of a project load go to standard error, one line each; with
// --strict any note stops the project before it runs (FileError).
void ReportLoadNotes(const CliOptions& options, const std::vector<std::string>& notes);

// Writes the assembled report (and its PDF) when a path was given; FileError otherwise.
void WriteReport(const CliOptions& options, const std::string& bytes);

// Writes the chart of the run when --chart was given: SVG or PNG by the file's
// extension, drawn by the core alone (no Qt). A run that stopped gives the
// picture of an empty chart.
void WriteChart(const CliOptions& options, const ChartData& chart);
// --save-project: a text that a run reads no number from (letters given with
// --set to a field the run did not read) would be saved as some other number,
// so the project is not saved (FileError).
void RefuseUntypedTexts(const CliOptions& options, const UntypedControlTexts& untyped);

// Whether the name ends in .svg or .png (any case).
bool ChartPathSupported(const std::string& path);

// Whether PDF reports can be drawn: the Qt report view lives in a helper program
// beside velmora-calc, so that a run without --pdf never loads Qt.
bool PdfAvailable();
// The report drawn on A4 pages with page numbers, written atomically to path.
void WritePdfReport(const std::string& path, const std::string& rtf);

}  // namespace velmora::cli
