#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/exhaust/ExhInput.h"
#include "core/exhaust/ExhaustForm.h"
#include "core/report/ReportRtf.h"

namespace velmora {

struct ExhaustRunContext;

// One calculation variant of the exhaust window: its code, its radio button,
// its line in the report, whether project files keep it, and what a run does
// for it besides the sections every variant runs.
struct ExhVariantSpec {
    std::int32_t code;
    bool ExhaustForm::*radio;      // the form member of its radio button
    std::string_view radioName;    // the radio button's control name (a literal: it ends in NUL)
    std::string_view title;        // the "Вариант:" report line
    std::string_view titleMore;    // its continuation (RTF), may be empty
    bool stored;                   // a project file keeps the code (else: corridor)
    bool (*inputs)(ExhaustRunContext&);      // its input section, nullptr: none
    void (*calc)(ExhInput&, ReportBuffer&);  // its calculation, nullptr: none
};

// Every variant in the order of the radio buttons.
extern const std::array<ExhVariantSpec, 5> kExhVariants;

// The variant of a code; nullptr for a code that names none.
const ExhVariantSpec* FindExhVariant(std::int32_t code);

}  // namespace velmora
