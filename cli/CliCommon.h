#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "core/charts/ChartData.h"
#include "core/platform/Prompt.h"

namespace velmora::cli {

// Exit statuses of velmora-calc.
enum ExitStatus : int {
    kExitCompleted = 0,
    kExitFailure = 1,  // a file or a number that cannot be read, a bad command line
    kExitStopped = 2,  // an input check stopped the run
};

struct CliOptions {
    std::string project;     // PROJECT
    std::string reportPath;  // -o REPORT; empty: no report file
    std::string pdfPath;     // --pdf FILE; empty: no PDF
    std::string chartPath;   // --chart FILE (.svg or .png); empty: no chart
    bool json = false;
    char separator = ',';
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

// Writes the assembled report (and its PDF) when a path was given; FileError otherwise.
void WriteReport(const CliOptions& options, const std::string& bytes);

// Writes the chart of the run when --chart was given: SVG or PNG by the file's
// extension, drawn by the core alone. A run that stopped gives the picture of
// an empty chart.
void WriteChart(const CliOptions& options, const ChartData& chart);
// Whether the name ends in .svg or .png (any case).
bool ChartPathSupported(const std::string& path);

// Whether this build can draw PDF reports (it needs the Qt report view).
bool PdfAvailable();
// The report drawn on A4 pages with page numbers, written atomically to path.
void WritePdfReport(const std::string& path, const std::string& rtf);

// The calculations, one file each; every one returns an ExitStatus.
int RunExhaustCommand(const CliOptions& options);
int RunInletCommand(const CliOptions& options);

}  // namespace velmora::cli
