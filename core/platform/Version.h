#pragma once

#include <string>

namespace velmora {

inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
// The build mark the long version carries after the short one.
inline constexpr const char* kVersionBuild = "22.11";

// "1.0"
inline std::string VersionText() { return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor); }

// "1.0/22.11", as the project file headers carry it.
inline std::string LongVersionText() { return VersionText() + "/" + kVersionBuild; }

// "Версия 1.0", as the start and about windows show it.
inline std::string VersionLabelText() { return "Версия " + VersionText(); }

}  // namespace velmora
