#pragma once

#include "core/exhaust/ExhaustForm.h"
#include "core/report/FieldRules.h"

namespace velmora {

// The text controls of the exhaust page by their members of ExhaustForm: the
// edits, the fire-load masses and each cell of the opening grid (its row in
// the label, "Ширина B1, м").
const FormFields& ExhaustFormFields();

}  // namespace velmora
