#include "core/exhaust/ExhaustFields.h"

#include <array>

#include "core/exhaust/ExhInput.h"

namespace velmora {

namespace {

struct Edit {
    const char* name;
    std::string ExhaustForm::*member;
};

#define VELMORA_EXHAUST_EDIT(name) Edit{#name, &ExhaustForm::name}
constexpr std::array kEdits = {
    VELMORA_EXHAUST_EDIT(EditFireArea),          VELMORA_EXHAUST_EDIT(EditRoomLength),
    VELMORA_EXHAUST_EDIT(EditRoomWidth),         VELMORA_EXHAUST_EDIT(EditRoomHeight),
    VELMORA_EXHAUST_EDIT(EditFloorAreaSH),       VELMORA_EXHAUST_EDIT(EditRoomWidthSH),
    VELMORA_EXHAUST_EDIT(EditRoomHeightSH),      VELMORA_EXHAUST_EDIT(EditNoSmokeHeight),
    VELMORA_EXHAUST_EDIT(EditFireHeatPower),     VELMORA_EXHAUST_EDIT(EditFLMass0),
    VELMORA_EXHAUST_EDIT(EditFLMass1),           VELMORA_EXHAUST_EDIT(EditFLMass2),
    VELMORA_EXHAUST_EDIT(EditFLMass3),           VELMORA_EXHAUST_EDIT(EditFLMass4),
    VELMORA_EXHAUST_EDIT(EditFLMass5),           VELMORA_EXHAUST_EDIT(EditFLMass6),
    VELMORA_EXHAUST_EDIT(EditFLMass7),           VELMORA_EXHAUST_EDIT(EditFLMass8),
    VELMORA_EXHAUST_EDIT(EditFLMass9),           VELMORA_EXHAUST_EDIT(EditRoomAirTemp),
    VELMORA_EXHAUST_EDIT(EditCorridorLength),    VELMORA_EXHAUST_EDIT(EditCorridorArea),
    VELMORA_EXHAUST_EDIT(EditCrdrDoorArea),      VELMORA_EXHAUST_EDIT(EditCrdrDoorHeight),
    VELMORA_EXHAUST_EDIT(EditCorridorHeight),    VELMORA_EXHAUST_EDIT(EditCrdrNoSmokeHeight),
    VELMORA_EXHAUST_EDIT(EditFirstFloorLevel),   VELMORA_EXHAUST_EDIT(EditRoomMaxSmkPerim),
    VELMORA_EXHAUST_EDIT(EditBurningFullness),   VELMORA_EXHAUST_EDIT(EditHeatRadiation),
    VELMORA_EXHAUST_EDIT(EditInitSmkWidth),      VELMORA_EXHAUST_EDIT(EditGlrTopSmkBot),
    VELMORA_EXHAUST_EDIT(EditGalleryTopHeight),  VELMORA_EXHAUST_EDIT(EditParkMaxSmkPerim),
    VELMORA_EXHAUST_EDIT(EditSmokeEquArea),      VELMORA_EXHAUST_EDIT(EditParkHRadiation),
    VELMORA_EXHAUST_EDIT(EditOutsideAirTemp),    VELMORA_EXHAUST_EDIT(EditWindSpeed),
    VELMORA_EXHAUST_EDIT(EditShaftConDuctResist), VELMORA_EXHAUST_EDIT(EditExhaustGasSpeed),
};
#undef VELMORA_EXHAUST_EDIT

}  // namespace

FieldRef ExhaustFieldOf(const ExhaustForm& form, const std::string* text) {
    for (const Edit& e : kEdits)
        if (&(form.*e.member) == text) return ControlField(e.name);
    for (size_t r = 0; r < form.sgDoorSizes.size(); ++r) {
        for (size_t c = 0; c < 2; ++c) {
            if (&form.sgDoorSizes[r][c] != text) continue;
            const std::string n = std::to_string(r + 1);
            FieldRef ref = ControlField("sgDoorSizes");
            ref.row = static_cast<int>(r);
            ref.column = static_cast<int>(c);
            ref.rule = c == 0 ? "sgDoorSizesW" : "sgDoorSizesH";
            ref.label = c == 0 ? "Ширина B" + n + ", м" : "Высота H" + n + ", м";
            return ref;
        }
    }
    return {};
}

std::vector<ProjectKeyControls> ExhaustProjectKeyControls(ExhaustForm& f) {
    const bool byArea = f.cbRoomSizeVariant == 1;
    std::vector<ProjectKeyControls> keys = {
        {"Room.FireA", {&f.EditFireArea}},
        {"Room.RoomL", {&f.EditRoomLength}},
        {"Room.RoomW", {byArea ? &f.EditRoomWidthSH : &f.EditRoomWidth}},
        {"Room.RoomH", {byArea ? &f.EditRoomHeightSH : &f.EditRoomHeight}},
        {"Room.FloorA", {&f.EditFloorAreaSH}},
    };
    for (size_t i = 0; i < f.sgDoorSizes.size(); ++i) {
        keys.push_back({"Room.Door" + std::to_string(i) + "W", {&f.sgDoorSizes[i][0]}});
        keys.push_back({"Room.Door" + std::to_string(i) + "H", {&f.sgDoorSizes[i][1]}});
    }
    keys.push_back({"Room.NoSmkH", {&f.EditNoSmokeHeight, &f.EditCrdrNoSmokeHeight}});
    keys.push_back({"Room.AirTmp", {&f.EditRoomAirTemp}});
    keys.push_back({"FLoad.FHPwr", {&f.EditFireHeatPower}});
    for (int i = 0; i < kFireLoadSlotCount; ++i) keys.push_back({"FLoad" + std::to_string(i) + ".Mass", {&f.EditFLMass(i)}});
    const std::pair<const char*, std::string ExhaustForm::*> rest[] = {
        {"Corridor.CrdrL", &ExhaustForm::EditCorridorLength},
        {"Corridor.CrdrA", &ExhaustForm::EditCorridorArea},
        {"Corridor.DoorA", &ExhaustForm::EditCrdrDoorArea},
        {"Corridor.DoorH", &ExhaustForm::EditCrdrDoorHeight},
        {"Corridor.CrdrH", &ExhaustForm::EditCorridorHeight},
        {"Corridor.Floor1Lvl", &ExhaustForm::EditFirstFloorLevel},
        {"FPlace.MaxSmkPerimeter", &ExhaustForm::EditRoomMaxSmkPerim},
        {"FPlace.BurnK", &ExhaustForm::EditBurningFullness},
        {"FPlace.HeatK", &ExhaustForm::EditHeatRadiation},
        {"FPlace.ISmkW", &ExhaustForm::EditInitSmkWidth},
        {"FPlace.GlrSmkH", &ExhaustForm::EditGlrTopSmkBot},
        {"FPlace.GTopH", &ExhaustForm::EditGalleryTopHeight},
        {"Outside.AirTmp", &ExhaustForm::EditOutsideAirTemp},
        {"Outside.WindSpeed", &ExhaustForm::EditWindSpeed},
        {"ShaftEnd.ConDuctResist", &ExhaustForm::EditShaftConDuctResist},
        {"ShaftEnd.ExhaustGasSpeed", &ExhaustForm::EditExhaustGasSpeed},
    };
    for (const auto& [key, member] : rest) keys.push_back({key, {&(f.*member)}});
    return keys;
}

}  // namespace velmora
