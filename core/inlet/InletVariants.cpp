// The run order of every inlet variant: its input sections, then its calculation.
// Each variant's sections and calculation live in the variant's own files; this
// table is the one place that ties them to the variant index.
#include "core/inlet/InletVariants.h"

#include "core/inlet/LiftShaft.h"
#include "core/inlet/OverGndStair.h"
#include "core/inlet/SafeZones.h"
#include "core/inlet/UnderGndStair.h"
#include "core/inlet/TambourLocks.h"

namespace velmora {

const InletVariantSteps& InletStepsOf(int variant) {
    static const InletVariantSteps kSteps[kInletVariantCount] = {
        // 0 SW-OG: conditions and building; air and stairwell; exit, doors, windows, fan data
        {{OGConditionsSection, StairAirSection, StairDoorsSection}, OGStairCalc},
        // 1 SW-UG: conditions and underground building; air and stairwell; exit, doors, fan data
        {{UGConditionsSection, StairAirSection, StairDoorsSection}, UGStairCalc},
        // 2 LIFT: conditions and building; shaft; air and fan data
        {{LiftConditionsSection, LiftShaftSection, LiftAirSection}, LiftCalc},
        // 3 TAMBOUR: conditions; building and air; tambour-lock parameters
        {{TmbrConditionsSection, TmbrBuildingSection, TmbrParamsSection}, TmbrCalc},
        // 4 ZONE: building, air and room parameters
        {{ZoneInputSection}, ZoneCalc},
    };
    return kSteps[variant >= 0 && variant < kInletVariantCount ? variant : 0];
}

bool InletVariantAvailable(int variant) { return InletStepsOf(variant).calculation != nullptr; }

}  // namespace velmora
