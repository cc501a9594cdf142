// The one place that ties a variant code to its radio button, report line,
// input groups, input section and calculation; each calculation lives in its
// own file.
#include "core/exhaust/ExhaustVariants.h"

#include "core/exhaust/ExhaustCorridor.h"
#include "core/exhaust/ExhaustRoom.h"
#include "core/exhaust/ExhaustSections.h"

namespace velmora {

using F = ExhaustForm;

// Each entry ends with its input groups, the input section the run calls after the common and
// fire-load sections, and the calculation. The run skips a null section or calculation. Room and
// gallery share one section and one calculation; the gallery group alone adds its three heights.
// Parking has the fire power group and no fire-load group, so it reads Q_{f} instead of the
// combustible loads. Only the corridor variant has the door-size group, which turns on the
// enclosure check. The reserve entry has neither section nor calculation.
const std::array<ExhVariantSpec, 5> kExhVariants = {{
    {kVariantCorridor, &F::rbCalcCorridor, "rbCalcCorridor", "из вестибюлей, холлов, коридоров, торговых моллов,",
     "LabCalcCorridor", "атриумов и т.п., смежных с горящим помещением", "sbTipCalcCorridor",
     "Объёмный пожар в одном из помещений, сообщающихся\rсо смежными с ними коридорами, вестибюлями, холлами,\r"
     "торговыми моллами, атриумами и другими, по которым\rпроходит путь эвакуации при пожаре.\r"
     "Определение расхода удаляемых продуктов горения из\rсмежных с горящим помещений с целью обеспечения\r"
     "заданной высоты незадымляемой зоны.",
     true, "Удаление дыма из вестибюлей, холлов, коридоров, торговых моллов,",
     "@p@t@tатриумов и т.п., смежных с горящим помещением", true,
     kGroupBuildingType | kGroupDoorSizes | kGroupFireLoads | kGroupCorridor, ExhCorridorInputs, ExhCorridorCalc},
    // Never selectable; a run of it reads the common inputs only.
    {kVariantReserve, &F::rbCalcReserve, "rbCalcReserve", "из Вестибюля", "", "", "", "", false, "", "", false,
     kGroupNoSmokeHeight | kGroupFireLoads, nullptr, nullptr},
    {kVariantRoom, &F::rbCalcRoom, "rbCalcRoom", "из зальных помещений различного назначения и", "LabCalcRoom1",
     "атриумов", "sbTipCalcRoom",
     "Локальный пожар в атриумах и других помещениях зального типа.\rОчаг пожара - на уровне основания посередине "
     "зала.\rОпределение расхода удаляемых продуктов горения из горящего\rпомещения с целью обеспечения заданной "
     "высоты незадымляемой зоны.",
     true, "Удаление дыма из зальных помещений различного назначения и", "@p@t@tатриумов", true,
     kGroupFireArea | kGroupNoSmokeHeight | kGroupFireLoads | kGroupFireplace, ExhFirePlaceInputs, ExhRoomCalc},
    {kVariantGallery, &F::rbCalcGallery, "rbCalcGallery", "из залов атриумов, при пожаре непосредственно",
     "LabCalcGallery", "под галереей на уровне основания атриума", "sbTipCalcGallery",
     "Локальный пожар в атриумах и других помещениях зального типа.\rОчаг пожара - под галереей, на уровне "
     "основания помещения.\rОпределение расхода удаляемых продуктов горения из горящего\rпомещения с целью "
     "обеспечения заданной высоты незадымляемой зоны.",
     true, "Удаление дыма из залов атриумов, при пожаре непосредственно",
     "@p@t@tпод галереей на уровне основания атриума", true,
     kGroupFireArea | kGroupNoSmokeHeight | kGroupFireLoads | kGroupFireplace | kGroupGallery, ExhFirePlaceInputs,
     ExhRoomCalc},
    {kVariantParking, &F::rbCalcParking, "rbCalcParking", "из закрытых надземных и подземных автостоянок", "", "",
     "sbTipCalcParking",
     "Возгорание и полный охват пламенем одного автомобиля на любом из\rпарковочных мест. В помещениях "
     "многоярусного хранения рассматривается\rохват пламенем автомобилей на всех ярусах одного из парковочных "
     "устройств.",
     true, "Удаление дыма из закрытых надземных и подземных автостоянок", "", true,
     kGroupNoSmokeHeight | kGroupFirePower | kGroupParking, ExhParkingInputs, ExhParkingCalc},
}};

const ExhVariantSpec* FindExhVariant(std::int32_t code) {
    // The table is searched linearly and the first entry with the code is returned. An unknown
    // code gives nullptr.
    for (const ExhVariantSpec& v : kExhVariants)
        if (v.code == code) return &v;
    return nullptr;
}

bool ExhVariantUses(std::int32_t code, ExhInputGroup group) {
    const ExhVariantSpec* v = FindExhVariant(code);
    // An unknown code answers false for every group, so each group-gated read is skipped.
    return v && v->Uses(group);
}

}  // namespace velmora
