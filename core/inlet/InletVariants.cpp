// The one place that ties an inlet variant index to its code, text, radio button,
// project file keys, input sections and calculation; each variant's sections and
// calculation live in the variant's own files.
#include "core/inlet/InletVariants.h"

#include "core/inlet/LiftShaft.h"
#include "core/inlet/OverGndStair.h"
#include "core/inlet/SafeZones.h"
#include "core/inlet/TambourLocks.h"
#include "core/inlet/UnderGndStair.h"

namespace velmora {

using F = InletForm;

const std::array<InletVariantSpec, kInletVariantCount>& InletVariantTable() {
    static const std::array<InletVariantSpec, kInletVariantCount> kTable = {{
        // conditions and building; air and stairwell; exit, doors, windows, fan data
        {"SW-OG", "Подача воздуха в лестничную клетку надземной части", &F::rbOverGndStair, "rbOverGndStair",
         "в лестничную клетку надземной части", OverGndStairProjectKeys,
         {{OGConditionsSection, StairAirSection, StairDoorsSection}, OGStairCalc}},
        // conditions and underground building; air and stairwell; exit, doors, fan data
        {"SW-UG", "Подача воздуха в лестничную клетку подземной части", &F::rbUnderGndStair, "rbUnderGndStair",
         "в лестничную клетку подземной части", UnderGndStairProjectKeys,
         {{UGConditionsSection, StairAirSection, StairDoorsSection}, UGStairCalc}},
        // conditions and building; shaft; air and fan data
        {"LIFT", "Подача воздуха в лифтовую шахту", &F::rbLift, "rbLift", "в лифтовую шахту", LiftProjectKeys,
         {{LiftConditionsSection, LiftShaftSection, LiftAirSection}, LiftCalc}},
        // conditions; building and air; tambour-lock parameters
        {"TAMBOUR", "Подача воздуха в тамбур-шлюзы", &F::rbTambour, "rbTambour", "в тамбур-шлюзы",
         TambourProjectKeys, {{TmbrConditionsSection, TmbrBuildingSection, TmbrParamsSection}, TmbrCalc}},
        // building, air and room parameters
        {"ZONE", "Подача воздуха в помещения зон безопасности", &F::rbSafeZone, "rbSafeZone",
         "в помещения зон безопасности", SafeZoneProjectKeys, {{ZoneInputSection}, ZoneCalc}},
    }};
    return kTable;
}

const InletVariantSpec& InletVariantOf(int variant) {
    return InletVariantTable()[variant >= 0 && variant < kInletVariantCount ? variant : 0];
}

const InletVariantSteps& InletStepsOf(int variant) { return InletVariantOf(variant).steps; }

bool InletVariantAvailable(int variant) { return InletStepsOf(variant).calculation != nullptr; }

std::string VariantCode(int variant) { return std::string(InletVariantOf(variant).code); }

int VariantFromCode(std::string_view code) {
    std::string upper(code);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (int i = 0; i < kInletVariantCount; ++i)
        if (upper == InletVariantTable()[static_cast<size_t>(i)].code) return i;
    return 0;
}

std::string VariantText(int variant) { return std::string(InletVariantOf(variant).text); }

}  // namespace velmora
