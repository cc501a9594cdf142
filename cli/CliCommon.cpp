#include "cli/CliCommon.h"

#include <iostream>

#include "core/platform/Errors.h"
#include "core/platform/FileIO.h"

namespace velmora::cli {

int WorseStatus(int a, int b) {
    const auto rank = [](int status) { return status == kExitFailure ? 2 : status == kExitStopped ? 1 : 0; };
    return rank(a) >= rank(b) ? a : b;
}

void StderrPrompt::show(const std::string& text) {
    messages_.push_back(text);
    // Message parts are joined by a carriage return; a terminal wants lines.
    std::string line = text;
    for (char& c : line)
        if (c == '\r') c = '\n';
    std::cerr << line << '\n';
}

void StderrPrompt::warning(const std::string& text) { show(text); }
void StderrPrompt::error(const std::string& text) { show(text); }
bool StderrPrompt::confirm(const std::string&) { return false; }
PromptAnswer StderrPrompt::ask(const std::string&) { return PromptAnswer::No; }

void ReportLoadNotes(const CliOptions& options, const std::vector<std::string>& notes) {
    for (const std::string& n : notes) std::cerr << "velmora-calc: " << options.project << ": " << n << '\n';
    if (options.strict && !notes.empty())
        throw FileError(options.project, "не все значения прочитаны, с --strict расчёт не выполняется");
}

void WriteReport(const CliOptions& options, const std::string& bytes) {
    // The project would be lost under its own report (also through a link).
    for (const std::string* out : {&options.reportPath, &options.pdfPath})
        if (!out->empty() && SameFile(*out, options.project))
            throw FileError(*out, "это файл проекта, отчёт не записан поверх него");
    if (!options.reportPath.empty()) WriteFileAtomic(options.reportPath, bytes);
    if (!options.pdfPath.empty()) WritePdfReport(options.pdfPath, bytes);
}

}  // namespace velmora::cli
