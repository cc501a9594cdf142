#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

// The maker's fan-selection program lives in a folder beside our program's folder.
#ifdef _WIN32
inline constexpr char kPathDelimiter = '\\';
inline constexpr std::string_view kFanProgram = "Dorna_Fan\\Dorna_Fan.exe";
#else
inline constexpr char kPathDelimiter = '/';
inline constexpr std::string_view kFanProgram = "Dorna_Fan/Dorna_Fan";
#endif

// Which of the two calculations hands its duty point over.
enum class FanKind { Smoke, Supply };

inline constexpr const char* kFanModuleMissing = "Не удается найти модуль подбора вентиляторов.";

// The full path of the fan-selection program for a program started from
// executablePath, or empty when exists() says there is no such file. A program in
// the root folder has no parent folder, so the path is then relative.
std::string LocateFanModule(std::string_view executablePath, char delimiter,
                            std::string_view fanProgram,
                            const std::function<bool(const std::string&)>& exists);

// Whether a regular file (or a link to one) exists at the UTF-8 path.
bool FanModuleFileExists(const std::string& path);

// "<path> -F=Smk -L=<flow> -P=<pressure>", both numbers rounded half to even.
std::string FanCommandLine(const std::string& modulePath, FanKind kind, double flow,
                           double pressure);

}  // namespace velmora
