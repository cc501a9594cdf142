#pragma once

#include <string>

namespace velmora {

inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;

// "Версия 1.0", as the start and about windows show it.
inline std::string VersionLabelText() {
    return "Версия " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor);
}

}  // namespace velmora
