/*
 * Finds the fan-selection program beside the program's parent folder and builds the command line
 * that hands it a duty point. The existence test is passed in, so LocateFanModule can be run on
 * made-up paths, while FanModuleFileExists is a test that reads the disk.
 */
#include "core/report/FanSelection.h"

#include <filesystem>
#include <system_error>

#include "core/platform/FileIO.h"
#include "core/report/NumFormat.h"

namespace velmora {

std::string LocateFanModule(std::string_view executablePath, char delimiter,
                            std::string_view fanProgram,
                            const std::function<bool(const std::string&)>& exists) {
    // The program's folder keeps its trailing delimiter; a path without any delimiter gives an
    // empty folder.
    const size_t cut = executablePath.rfind(delimiter);
    const std::string_view programFolder =
        cut == std::string_view::npos ? std::string_view() : executablePath.substr(0, cut + 1);
    std::string path = ParentFolder(programFolder, delimiter);
    path += fanProgram;
    return exists(path) ? path : std::string();
}

bool FanModuleFileExists(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports failure through ec instead of throwing, and a directory at
    // the path does not count.
    const auto status = std::filesystem::status(PathFromUtf8(path), ec);
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::string FanCommandLine(const std::string& modulePath, FanKind kind, double flow,
                           double pressure) {
    std::string line = modulePath;
    line += kind == FanKind::Smoke ? " -F=Smk" : " -F=Sup";
    line += " -L=" + RepRoundInt(flow);
    line += " -P=" + RepRoundInt(pressure);
    return line;
}

}  // namespace velmora
