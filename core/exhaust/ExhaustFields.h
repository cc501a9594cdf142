#pragma once

#include <string>
#include <vector>

#include "core/exhaust/ExhaustForm.h"
#include "core/report/FieldRules.h"

namespace velmora {

// The control of the exhaust page a form text belongs to (the cell of the
// opening grid, with its row in the label); an empty control for any other text.
FieldRef ExhaustFieldOf(const ExhaustForm& form, const std::string* text);

}  // namespace velmora
