/*
 * Helpers for saving and opening project files: the comment header at the top of a saved project,
 * the file name a save dialog proposes and then completes, the optional charts flag, and the
 * calculation kind taken from the extension. ProposedProjectFileName supplies the dialog's
 * starting name, and the chosen answer goes through ProjectPathWithExtension. ReadProjectFlag is
 * the general flag reader that the charts key uses.
 */
#include "core/platform/ProjectFile.h"

#include "core/platform/FileIO.h"
#include "core/platform/IniFile.h"
#include "core/platform/Regional.h"
#include "core/platform/Version.h"

namespace velmora {

// The first and last lines are a bare ";" framing two comment lines. The date text follows the
// regional patterns, so it changes after SetShortDateFormat or SetLongTimeFormat.
std::vector<std::string> ProjectFileHeader(std::string_view kind, const std::tm& moment) {
    return {";", "; " + std::string(kind) + " Smoke Removal Project",
            "; Created by Velmora, v. " + LongVersionText() + " (Kelmoor, QRT) on " + regional::DateTimeText(moment),
            ";"};
}

std::string ProposedProjectFileName(const std::string& projectName, const char* ext) {
    // An empty project name gives an empty proposal, not a bare extension.
    if (projectName.empty()) return {};
    return SafeFileName(projectName + ext);
}

std::string ProjectPathWithExtension(const std::string& chosen, const char* ext) {
    const size_t slash = chosen.find_last_of("/\\");
    const size_t dot = chosen.find_last_of('.');
    // A dot counts only after the last delimiter and only with a character after it. So
    // "C:\a.b\proj" and "proj." both get ext appended, while "proj.txt" is kept as chosen.
    const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash) &&
                        dot + 1 < chosen.size();
    return hasExt ? chosen : chosen + ext;
}

bool ReadProjectFlag(const IniFile& ini, std::string_view section, std::string_view key, bool def) {
    const std::optional<std::string> v = ini.Value(section, key);
    if (!v || v->empty()) return def;
    // Only the first character is looked at: "1", "10" and "1abc" read as true, and "0", "true"
    // and " 1" as false.
    return (*v)[0] == '1';
}

void WriteChartsInReportKey(IniFile& ini, bool on) {
    // Nothing is written when off, so the key stays absent and ReadChartsInReportKey falls back to
    // false.
    if (on) ini.WriteBool("Charts", "InReport", true);
}

bool ReadChartsInReportKey(const IniFile& ini) { return ReadProjectFlag(ini, "Charts", "InReport", false); }

ProjectKind ProjectKindOfPath(std::string_view path) {
    const auto endsWith = [path](std::string_view tail) {
        // Only the tail is compared, so "C:\X.EXHPRJ" is Exhaust. A path shorter than the
        // extension never matches and gives None.
        return path.size() >= tail.size() && EqualsNoCase(path.substr(path.size() - tail.size()), tail);
    };
    if (endsWith(".exhprj") || endsWith(".smkprj")) return ProjectKind::Exhaust;
    if (endsWith(".incprj") || endsWith(".isrprj")) return ProjectKind::Inlet;
    return ProjectKind::None;
}

}  // namespace velmora
