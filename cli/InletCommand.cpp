#include <iostream>

#include "cli/CliCommon.h"

namespace velmora::cli {

// The inlet calculation is not yet wired to the command line.
int RunInletCommand(const CliOptions& options) {
    std::cerr << "Расчёт приточной противодымной вентиляции пока не поддерживается: " << options.project << '\n';
    return kExitFailure;
}

}  // namespace velmora::cli
