/*
 * Shared pieces of a velmora-calc run: how exit statuses rank, a Prompt that prints to standard
 * error and answers every question with no, applying --set keys to the project's controls,
 * printing notes and warnings, and guards that keep report files from replacing the project.
 */
#include "cli/CliCommon.h"

#include <iostream>
#include <stdexcept>

#include "core/platform/Errors.h"
#include "core/platform/FileIO.h"
#include "core/platform/IniFile.h"
#include "core/platform/ReportFile.h"
#include "core/report/WarningLines.h"

namespace velmora::cli {

int WorseStatus(int a, int b) {
    // Failure ranks 2, stopped 1, and any other value 0. On a tie the first argument wins, so
    // WorseStatus(kExitStopped, kExitCompleted) gives kExitStopped.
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
// Every question gets a negative answer, so a run never waits for input.
bool StderrPrompt::confirm(const std::string&) { return false; }
PromptAnswer StderrPrompt::ask(const std::string&) { return PromptAnswer::No; }

namespace {

std::string_view KeyName(std::string_view key) {
    const size_t dot = key.find('.');
    // A key without a dot is already a bare name and is returned whole.
    return dot == std::string_view::npos ? key : key.substr(dot + 1);
}

// Bare key names where they are unique, "Section.Key" where they are not.
std::string KeyList(const std::vector<ProjectKeyControls>& keys) {
    std::string list;
    for (const ProjectKeyControls& k : keys) {
        int same = 0;
        // The count includes k itself, so same == 1 means the name is unique. With "A.Flow" and
        // "B.Flow", both are listed in full.
        for (const ProjectKeyControls& o : keys) same += EqualsNoCase(KeyName(o.key), KeyName(k.key)) ? 1 : 0;
        if (!list.empty()) list += "\n";
        list += "  " + (same == 1 ? std::string(KeyName(k.key)) : k.key);
    }
    return list;
}

}  // namespace

void ApplySets(const CliOptions& options, const std::vector<ProjectKeyControls>& keys) {
    for (const auto& [key, text] : options.sets) {
        std::vector<const ProjectKeyControls*> found;
        for (const ProjectKeyControls& k : keys)
            if (EqualsNoCase(k.key, key)) found = {&k};
        if (found.empty())
            for (const ProjectKeyControls& k : keys)
                if (EqualsNoCase(KeyName(k.key), key)) found.push_back(&k);
        // No match or several bare matches throw, and the text is not written into any control.
        if (found.size() != 1)
            throw std::invalid_argument((found.empty() ? "неизвестный ключ " : "неоднозначный ключ ") + key +
                                        " в --set; ключи проекта этого вида:\n" + KeyList(keys));
        // The text goes into every text control the key fills.
        for (std::string* control : found.front()->texts) *control = text;
    }
}

void PrintWarnings(const std::vector<RunWarning>& warnings) {
    for (const std::string& line : WarningLines(warnings)) std::cerr << "предупреждение: " << line << '\n';
}

std::vector<std::string> WithWarnings(std::vector<std::string> notes, const std::vector<RunWarning>& warnings) {
    for (const std::string& w : WarningTexts(warnings)) notes.push_back(w);
    return notes;
}

void ReportLoadNotes(const CliOptions& options, const std::vector<std::string>& notes) {
    for (const std::string& n : notes) std::cerr << "velmora-calc: " << options.project << ": " << n << '\n';
    // All notes are printed before the --strict check, so the user sees every value that could not
    // be read.
    if (options.strict && !notes.empty())
        throw FileError(options.project, "не все значения прочитаны, с --strict расчёт не выполняется");
}

void RefuseUntypedTexts(const CliOptions& options, const UntypedControlTexts& untyped) {
    if (const std::string* text = untyped.firstNotBlank())
        throw FileError(options.savePath, "\"" + *text + "\" - не число, проект не записан");
}

void WriteReport(const CliOptions& options, const std::string& bytes) {
    // The project would be lost under its own report (also through a link).
    if (!options.reportPath.empty()) RefuseWriteOverProject(options.reportPath, "отчёта", {options.project});
    // Both targets are checked before either is written, so a refusal leaves neither file written.
    if (!options.pdfPath.empty()) RefuseWriteOverProject(options.pdfPath, "отчёта в PDF", {options.project});
    if (!options.reportPath.empty()) WriteFileAtomic(options.reportPath, bytes);
    if (!options.pdfPath.empty()) WritePdfReport(options.pdfPath, bytes);
}

}  // namespace velmora::cli
