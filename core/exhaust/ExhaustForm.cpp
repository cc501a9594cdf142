/*
 * Holds the text and check state of every exhaust-page control and moves values between it and the
 * ExhInput record. The constructor writes the record's defaults into the edits. Two binding tables
 * map control names to members, so the page can bind its controls by name. The helpers copy room
 * size, fire-load masses and car-park smoke values from the record into the edits, or read the
 * room size typed in the edits into the record. Several edits show one record field, so the
 * helpers keep the panel of the current size mode in step with the record.
 */
#include "core/exhaust/ExhaustForm.h"

#include <cmath>

#include "core/exhaust/ExhInput.h"
#include "core/exhaust/ExhaustVariants.h"
#include "core/report/NumFormat.h"

namespace velmora {

namespace {
// Temperatures are shown in °C.
double Celsius(double kelvin) { return kelvin - kKelvinOffset; }
}  // namespace

// Some record fields fill two edits: RoomW and RoomH fill both size panels, NoSmkH both smoke-free
// height edits, and HeatK both heat-loss edits, so each pair starts with the same number.
ExhaustForm::ExhaustForm() {
    // The defaults of the record, written the way every number goes into a field.
    const ExhInput d;
    EditRoomLength = InputFieldText(d.RoomL);
    EditRoomWidth = InputFieldText(d.RoomW);
    EditRoomHeight = InputFieldText(d.RoomH);
    EditFloorAreaSH = InputFieldText(d.FloorA);
    EditRoomWidthSH = InputFieldText(d.RoomW);
    EditRoomHeightSH = InputFieldText(d.RoomH);
    for (int i = 0; i < kDoorCount; ++i) {
        sgDoorSizes[static_cast<size_t>(i)][0] = InputFieldText(d.Door[static_cast<size_t>(i)].W);
        sgDoorSizes[static_cast<size_t>(i)][1] = InputFieldText(d.Door[static_cast<size_t>(i)].H);
    }
    EditNoSmokeHeight = InputFieldText(d.NoSmkH);
    EditCrdrNoSmokeHeight = InputFieldText(d.NoSmkH);
    // AirTmp and OutAirTmp are held in kelvin; Celsius subtracts kKelvinOffset before the number
    // is formatted.
    EditRoomAirTemp = InputFieldText(Celsius(d.AirTmp));
    EditFireHeatPower = InputFieldText(d.FHPwr);
    for (int k = 0; k < kFireLoadSlotCount; ++k) EditFLMass(k) = InputFieldText(d.FLoad[static_cast<size_t>(k)].Mass);
    EditCorridorLength = InputFieldText(d.CrdrL);
    EditCorridorArea = InputFieldText(d.CrdrA);
    EditCrdrDoorArea = InputFieldText(d.DoorA);
    EditCrdrDoorHeight = InputFieldText(d.DoorH);
    EditCorridorHeight = InputFieldText(d.CrdrH);
    EditFirstFloorLevel = InputFieldText(d.Floor1Lvl);
    EditBurningFullness = InputFieldText(d.BurnK);
    EditHeatRadiation = InputFieldText(d.HeatK);
    EditInitSmkWidth = InputFieldText(d.ISmkW);
    EditGlrTopSmkBot = InputFieldText(d.GlrSmkH);
    EditGalleryTopHeight = InputFieldText(d.GTopH);
    EditParkMaxSmkPerim = InputFieldText(d.MaxSmkPerimeter);
    EditSmokeEquArea = InputFieldText(d.SmkEquA);
    EditParkHRadiation = InputFieldText(d.HeatK);
    EditOutsideAirTemp = InputFieldText(Celsius(d.OutAirTmp));
    EditWindSpeed = InputFieldText(d.WindSpeed);
    EditShaftConDuctResist = InputFieldText(d.ConDuctResist);
    EditExhaustGasSpeed = InputFieldText(d.ExhaustGasSpeed);
    // EditProjectName, EditSystemName, EditFireArea and EditRoomMaxSmkPerim stay empty.
}

std::string& ExhaustForm::EditFLMass(int slot) {
    // This overload runs on a non-const form, so casting the const away only restores access the
    // caller already has.
    return const_cast<std::string&>(static_cast<const ExhaustForm&>(*this).EditFLMass(slot));
}

const std::string& ExhaustForm::EditFLMass(int slot) const {
    switch (slot) {
        case 0: return EditFLMass0;
        case 1: return EditFLMass1;
        case 2: return EditFLMass2;
        case 3: return EditFLMass3;
        case 4: return EditFLMass4;
        case 5: return EditFLMass5;
        case 6: return EditFLMass6;
        case 7: return EditFLMass7;
        case 8: return EditFLMass8;
        // Any slot outside 0 to 8, negative ones included, maps to EditFLMass9.
        default: return EditFLMass9;
    }
}

int ExhaustForm::CheckedVariant() const {
    // Variants are scanned in kExhVariants order, so when more than one radio is checked the
    // earliest in the table wins.
    for (const ExhVariantSpec& v : kExhVariants)
        if (this->*v.radio) return v.code;
    return kVariantCorridor;
}

const std::vector<ExhaustEditBinding>& ExhaustFormEdits() {
    using F = ExhaustForm;
    static const std::vector<ExhaustEditBinding> table = {
        {"EditProjectName", &F::EditProjectName},
        {"EditSystemName", &F::EditSystemName},
        {"EditFireArea", &F::EditFireArea},
        {"EditRoomLength", &F::EditRoomLength},
        {"EditRoomWidth", &F::EditRoomWidth},
        {"EditRoomHeight", &F::EditRoomHeight},
        {"EditFloorAreaSH", &F::EditFloorAreaSH},
        {"EditRoomWidthSH", &F::EditRoomWidthSH},
        {"EditRoomHeightSH", &F::EditRoomHeightSH},
        {"EditNoSmokeHeight", &F::EditNoSmokeHeight},
        {"EditFireHeatPower", &F::EditFireHeatPower},
        {"EditRoomAirTemp", &F::EditRoomAirTemp},
        {"EditCorridorLength", &F::EditCorridorLength},
        {"EditCorridorArea", &F::EditCorridorArea},
        {"EditCrdrDoorArea", &F::EditCrdrDoorArea},
        {"EditCrdrDoorHeight", &F::EditCrdrDoorHeight},
        {"EditCorridorHeight", &F::EditCorridorHeight},
        {"EditCrdrNoSmokeHeight", &F::EditCrdrNoSmokeHeight},
        {"EditFirstFloorLevel", &F::EditFirstFloorLevel},
        {"EditRoomMaxSmkPerim", &F::EditRoomMaxSmkPerim},
        {"EditBurningFullness", &F::EditBurningFullness},
        {"EditHeatRadiation", &F::EditHeatRadiation},
        {"EditInitSmkWidth", &F::EditInitSmkWidth},
        {"EditGlrTopSmkBot", &F::EditGlrTopSmkBot},
        {"EditGalleryTopHeight", &F::EditGalleryTopHeight},
        {"EditParkMaxSmkPerim", &F::EditParkMaxSmkPerim},
        {"EditSmokeEquArea", &F::EditSmokeEquArea},
        {"EditParkHRadiation", &F::EditParkHRadiation},
        {"EditOutsideAirTemp", &F::EditOutsideAirTemp},
        {"EditWindSpeed", &F::EditWindSpeed},
        {"EditShaftConDuctResist", &F::EditShaftConDuctResist},
        {"EditExhaustGasSpeed", &F::EditExhaustGasSpeed},
    };
    return table;
}

const std::vector<ExhaustRadioBinding>& ExhaustFormRadios() {
    using F = ExhaustForm;
    static const std::vector<ExhaustRadioBinding> table = [] {
        // The variants' radio buttons come from the variant table (names are literals).
        std::vector<ExhaustRadioBinding> t;
        // Variant radios come first, in table order, followed by the building type, town,
        // sprinkler and shaft-end groups.
        for (const ExhVariantSpec& v : kExhVariants) t.push_back({v.radioName.data(), v.radio});
        t.insert(t.end(), {
            {"rbLivingBuilding", &F::rbLivingBuilding},
            {"rbPublicBuilding", &F::rbPublicBuilding},
            {"rbInTownBuilding", &F::rbInTownBuilding},
            {"rbOutTownBuilding", &F::rbOutTownBuilding},
            {"rbAUPTNo", &F::rbAUPTNo},
            {"rbAUPTSprinkler3x3", &F::rbAUPTSprinkler3x3},
            {"rbAUPTSprinkler4x4", &F::rbAUPTSprinkler4x4},
            {"rbEndExhaust", &F::rbEndExhaust},
            {"rbEndRoofFan", &F::rbEndRoofFan},
        });
        return t;
    }();
    return table;
}

void ParkingFireplaceFromRoom(ExhaustForm& form, ExhInput& in) {
    // Everything is read before anything changes, so a bad text changes nothing.
    double a = 0, b = 0, h = 0, f = 0, perimeter = 0;
    if (in.RSVrnt == 1) {
        f = ReadInputNum(form.EditFloorAreaSH);
        b = ReadInputNum(form.EditRoomWidthSH);
        h = ReadInputNum(form.EditRoomHeightSH);
        // The length is the area divided by the width, or 0 when the width is 0. The perimeter
        // below takes sides 4x and 3x, so the area is 12x² and the perimeter 14x with x =
        // sqrt(f/12): f = 48 gives sides 8 and 6 and a perimeter of 28. fabs keeps a negative area
        // from being passed to the root.
        a = b != 0 ? f / b : 0;
        // The perimeter of a 4 : 3 rectangle of that area.
        perimeter = 14 * std::sqrt(std::fabs(f) / 12);
    } else {
        a = ReadInputNum(form.EditRoomLength);
        b = ReadInputNum(form.EditRoomWidth);
        h = ReadInputNum(form.EditRoomHeight);
        f = b * a;
        // Mode 0 uses the real rectangle: 5 by 4 gives 18.
        perimeter = 2 * (a + b);
    }
    in.RoomL = a;
    in.RoomW = b;
    in.RoomH = h;
    in.FloorA = f;
    // The volume is always floor area times height, so in mode 1 it does not depend on the derived
    // length.
    in.RoomV = f * h;
    in.MaxSmkPerimeter = perimeter;
    in.SmkEquA = f;
    form.EditParkMaxSmkPerim = InputFieldText(in.MaxSmkPerimeter);
    form.EditSmokeEquArea = InputFieldText(in.SmkEquA);
    // HeatK is not changed here; its car-park edit only shows the record's current value.
    form.EditParkHRadiation = InputFieldText(in.HeatK);
}

void RoomSizeModeChange(ExhaustForm& form, ExhInput& in, int item) {
    form.cbRoomSizeVariant = item;
    // The combo keeps the raw item, but the record takes 1 only for item 1 and 0 for anything
    // else, -1 included.
    in.RSVrnt = item == 1 ? 1 : 0;
    // Only the panel of the new mode is refreshed from the record; the other panel keeps whatever
    // text it had.
    if (in.RSVrnt == 1) {
        form.EditFloorAreaSH = InputFieldText(in.FloorA);
        form.EditRoomWidthSH = InputFieldText(in.RoomW);
        form.EditRoomHeightSH = InputFieldText(in.RoomH);
    } else {
        form.EditRoomLength = InputFieldText(in.RoomL);
        form.EditRoomWidth = InputFieldText(in.RoomW);
        form.EditRoomHeight = InputFieldText(in.RoomH);
    }
}

void ShowFireLoadMass(ExhaustForm& form, const ExhInput& in, int slot) {
    // Slots out of range are ignored here rather than falling through to EditFLMass9.
    if (slot < 0 || slot >= kFireLoadSlotCount) return;
    form.EditFLMass(slot) = InputFieldText(in.FLoad[static_cast<size_t>(slot)].Mass);
}

std::string CrdrNoSmkHRangeText(const std::string& corridorHeightText) {
    const double h = ReadInputNum(corridorHeightText);
    // A height of 4 gives 0.4 * 4 = 1.6 and 0.5 * 4 = 2, each formatted by GeneralFormat.
    return "(от " + GeneralFormat(0.4 * h) + " до " + GeneralFormat(0.5 * h) + " м)";
}

}  // namespace velmora
