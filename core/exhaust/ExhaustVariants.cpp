// The one place that ties a variant code to its radio button, report line,
// input section and calculation; each calculation lives in its own file.
#include "core/exhaust/ExhaustVariants.h"

#include "core/exhaust/ExhaustCorridor.h"
#include "core/exhaust/ExhaustRoom.h"
#include "core/exhaust/ExhaustSections.h"

namespace velmora {

using F = ExhaustForm;

const std::array<ExhVariantSpec, 5> kExhVariants = {{
    {kVariantCorridor, &F::rbCalcCorridor, "rbCalcCorridor",
     "Удаление дыма из вестибюлей, холлов, коридоров, торговых моллов,",
     R"(\par\tab\tab атриумов и т.п., смежных с горящим помещением)", true, ExhCorridorInputs, ExhCorridorCalc},
    // Never selectable; a run of it reads the common inputs only.
    {kVariantReserve, &F::rbCalcReserve, "rbCalcReserve", "", "", false, nullptr, nullptr},
    {kVariantRoom, &F::rbCalcRoom, "rbCalcRoom", "Удаление дыма из зальных помещений различного назначения и",
     R"(\par\tab\tab атриумов)", true, ExhFirePlaceInputs, ExhRoomCalc},
    {kVariantGallery, &F::rbCalcGallery, "rbCalcGallery", "Удаление дыма из залов атриумов, при пожаре непосредственно",
     R"(\par\tab\tab под галереей на уровне основания атриума)", true, ExhFirePlaceInputs, ExhRoomCalc},
    {kVariantParking, &F::rbCalcParking, "rbCalcParking", "Удаление дыма из закрытых надземных и подземных автостоянок",
     "", true, ExhParkingInputs, ExhParkingCalc},
}};

const ExhVariantSpec* FindExhVariant(std::int32_t code) {
    for (const ExhVariantSpec& v : kExhVariants)
        if (v.code == code) return &v;
    return nullptr;
}

}  // namespace velmora
