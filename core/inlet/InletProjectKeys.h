#pragma once

// The keys an inlet project file holds for a variant, in writing order: section and key,
// the control that shows the value, the record member that takes it, the default. The
// variant table (InletVariants.h) names each variant's list.
#include <cstdint>
#include <string>
#include <vector>

#include "core/inlet/InletForm.h"
#include "core/inlet/InletInput.h"

namespace velmora {

struct InletProjectKey {
    enum class Kind { Real, Int, Bool, LiftKind, TmbrKind };
    enum Flags : int {
        kPlain = 0,
        kAbsolute = 1,             // an underground storey height: saved as its absolute value
        kEmptyWhenZero = 2,        // DoorResist: an empty control means "computed"
        kEmptyUnlessPositive = 4,  // CutFloor: an empty control means "no cut"
    };

    const char* section;
    const char* key;
    Kind kind;
    std::string InletForm::*edit = nullptr;
    double InletInput::*real = nullptr;
    std::int32_t InletInput::*integer = nullptr;
    bool InletForm::*checked = nullptr;    // Bool: the radio button of "true"
    bool InletForm::*unchecked = nullptr;  // Bool: the radio button of "false"
    bool InletInput::*flag = nullptr;
    double def = 0;
    int flags = kPlain;
};

const std::vector<InletProjectKey>& OverGndStairProjectKeys();
const std::vector<InletProjectKey>& UnderGndStairProjectKeys();
const std::vector<InletProjectKey>& LiftProjectKeys();
const std::vector<InletProjectKey>& TambourProjectKeys();
const std::vector<InletProjectKey>& SafeZoneProjectKeys();

}  // namespace velmora
