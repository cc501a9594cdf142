#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/report/ReportRtf.h"

namespace velmora {

// What a run says when a number of its report or of its fan point came out
// NaN or infinite: the run is then not completed.
inline constexpr const char* kNonFiniteMessage =
    "Расчёт не выполнен: получено значение, не являющееся конечным числом "
    "(деление на ноль или переполнение). Проверьте исходные данные.";

// The one report line of a run that came out non-finite.
void ReportNonFinite(ReportBuffer& body);

// True when every value is a finite number.
bool AllFinite(std::initializer_list<double> values);

}  // namespace velmora
