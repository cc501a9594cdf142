#pragma once

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "core/platform/Prompt.h"
#include "core/report/FieldRules.h"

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
    bool json = false;
    char separator = ',';
    std::vector<std::pair<std::string, std::string>> sets;  // --set KEY=TEXT, in order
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
// when only one section has it, in any letter case. For an unknown key the
// message lists the keys of the project; answers kExitFailure then, else -1.
int ApplySets(const CliOptions& options, const std::vector<ProjectKeyControls>& keys);

// Writes the assembled report (and its PDF) when a path was given; FileError otherwise.
void WriteReport(const CliOptions& options, const std::string& bytes);

// Whether this build can draw PDF reports (it needs the Qt report view).
bool PdfAvailable();
// The report drawn on A4 pages with page numbers, written atomically to path.
void WritePdfReport(const std::string& path, const std::string& rtf);

// The calculations, one file each; every one returns an ExitStatus.
int RunExhaustCommand(const CliOptions& options);
int RunInletCommand(const CliOptions& options);

}  // namespace velmora::cli
