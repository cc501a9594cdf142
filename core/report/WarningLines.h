#pragma once

#include <string>
#include <vector>

#include "core/report/RunWarnings.h"

namespace velmora {

// The run's warnings as a person reads them, in the window's list and on
// velmora-calc's standard error: the fan point first, then the values farthest
// past their limit; one warning repeated on several storeys (or network
// segments) is one line with their range ("Этажи 25–40: перепад давления на
// двери лестничной клетки от 151,2 до 420,00 Па больше 150 Па").
// The warnings themselves stay one a storey, in run order, for the charts and JSON.
std::vector<std::string> WarningLines(const std::vector<RunWarning>& warnings);

}  // namespace velmora
