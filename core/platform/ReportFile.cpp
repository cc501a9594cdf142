#include "core/platform/ReportFile.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/platform/Errors.h"
#include "core/platform/FileIO.h"
#include "core/platform/IniFile.h"

namespace velmora {

std::string ReportFileName(const std::string& chosen) {
    // Both delimiters count: the file dialog answers with "/" on every platform.
    const size_t lastDelimiter = chosen.find_last_of("/\\");
    const size_t nameStart = lastDelimiter == std::string::npos ? 0 : lastDelimiter + 1;
    if (chosen.find('.', nameStart) != std::string::npos) return chosen;
    return chosen + ".doc";
}

bool IsProjectFileName(const std::string& name) {
    for (const char* ext : {".exhprj", ".smkprj", ".incprj", ".isrprj"}) {
        const std::string_view e(ext);
        if (name.size() >= e.size() && EqualsNoCase(std::string_view(name).substr(name.size() - e.size()), e)) return true;
    }
    return false;
}

bool WritesOverProject(const std::string& path, const std::vector<std::string>& projects) {
    if (IsProjectFileName(path)) return true;
    try {
        if (IsProjectFileName(WriteTarget(path))) return true;
    } catch (const FileError&) {
        // A loop of links: the write itself fails on it and says so.
    }
    // A file that is not there yet is none of them (a batch checks every output
    // against every project: this spares it a pair of lookups per project).
    std::error_code ec;
    if (projects.empty() || !std::filesystem::exists(PathFromUtf8(path), ec)) return false;
    for (const std::string& project : projects)
        if (SameFile(path, project)) return true;
    return false;
}

void RefuseWriteOverProject(const std::string& path, const std::string& what, const std::vector<std::string>& projects) {
    if (!WritesOverProject(path, projects)) return;
    std::string target = path;
    try {
        target = WriteTarget(path);
    } catch (const FileError&) {
    }
    const std::string tail = ", запись " + what + " заменила бы его; ничего не записано, укажите другое имя";
    // A link is named with the project it leads to, which the user may not see.
    if (target != path) throw FileError(path, "это ссылка на файл проекта \"" + target + "\"" + tail);
    throw FileError(path, "это файл проекта" + tail);
}

}  // namespace velmora
