#include "core/platform/ReportFile.h"

namespace velmora {

std::string ReportFileName(const std::string& chosen) {
    // Both delimiters count: the file dialog answers with "/" on every platform.
    const size_t lastDelimiter = chosen.find_last_of("/\\");
    const size_t nameStart = lastDelimiter == std::string::npos ? 0 : lastDelimiter + 1;
    if (chosen.find('.', nameStart) != std::string::npos) return chosen;
    return chosen + ".doc";
}

}  // namespace velmora
