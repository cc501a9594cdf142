#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/exhaust/ExhInput.h"
#include "core/exhaust/ExhaustForm.h"
#include "core/report/Derivation.h"

namespace velmora {

struct ExhaustRunContext;

// The inputs of the exhaust page that depend on the variant: a variant shows
// (or enables) the groups it reads, and its report has their lines.
enum ExhInputGroup : std::uint32_t {
    kGroupBuildingType = 1u << 0,  // the building type (ksm of the corridor's smoke flow)
    kGroupFireArea = 1u << 1,      // the fire area: sprinklers and a given area Fo
    kGroupDoorSizes = 1u << 2,     // the openings of the fire room
    kGroupNoSmokeHeight = 1u << 3, // the smoke-free height in the fire room
    kGroupFireLoads = 1u << 4,     // the ten fire-load slots
    kGroupFirePower = 1u << 5,     // a given heat release instead of fire loads
    kGroupCorridor = 1u << 6,      // the adjacent corridor
    kGroupFireplace = 1u << 7,     // the fire place in the room
    kGroupGallery = 1u << 8,       // the gallery inputs inside the fire place group
    kGroupParking = 1u << 9,       // the car-park fire place
};

// One calculation variant of the exhaust window: its code, its radio button,
// its line in the report, whether project files keep it, the input groups it
// uses, and what a run does for it besides the sections every variant runs.
struct ExhVariantSpec {
    std::int32_t code;
    bool ExhaustForm::*radio;      // the form member of its radio button
    std::string_view radioName;    // the radio button's control name (a literal: it ends in NUL)
    std::string_view caption;      // the radio button's caption
    std::string_view labelName;    // its clickable second caption line (a literal), empty: none
    std::string_view labelText;
    std::string_view tipButton;    // its tip button (a literal), empty: none
    std::string_view tip;          // the tip's text, lines ended by CR
    bool selectable;               // else the radio button is hidden and disabled
    std::string_view title;        // the "Вариант:" report line
    std::string_view titleMore;    // its continuation (notation), may be empty
    bool stored;                   // a project file keeps the code (else: corridor)
    std::uint32_t groups;          // the ExhInputGroup bits it uses
    bool (*inputs)(ExhaustRunContext&);      // its input section, nullptr: none
    void (*calc)(ExhInput&, Derivation&);    // its calculation, nullptr: none

    bool Uses(ExhInputGroup group) const { return (groups & group) != 0; }
};

// Every variant in the order of the radio buttons.
extern const std::array<ExhVariantSpec, 5> kExhVariants;

// The variant of a code; nullptr for a code that names none.
const ExhVariantSpec* FindExhVariant(std::int32_t code);

// Whether the variant of that code uses the group (false for no variant).
bool ExhVariantUses(std::int32_t code, ExhInputGroup group);

}  // namespace velmora
