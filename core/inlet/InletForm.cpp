/*
 * Builds the inlet page of a new window and converts between its radio buttons and the integer
 * choices the calculation uses. The constructor fills every edit from a default InletInput,
 * writing each shared value into every variant's own copy of that control. The binding tables turn
 * the X-macro lists into name-to-member pairs. The radio helpers read and set the variant, the
 * tambour-lock kind and the lift type through member pointers, and each setter leaves exactly one
 * button of its group checked.
 */
#include "core/inlet/InletForm.h"

#include <string>

#include "core/inlet/InletInput.h"
#include "core/inlet/InletVariants.h"
#include "core/report/NumFormat.h"

namespace velmora {

namespace {
// Real turns a double into edit text through InputFieldText. Int writes an integer in plain
// decimal.
std::string Real(double x) { return InputFieldText(x); }
std::string Int(int x) { return std::to_string(x); }
}  // namespace

InletForm::InletForm() {
    // A default InletInput, so every edit starts at the new-window value of its field.
    const InletInput d;
    // A shared field goes into the control of every variant that has one.
    EditOGFloorQty = EditLiftOGFloorQty = EditTmbrOGFloorQty = EditZoneOGFloorQty = Int(d.OGFloorQty);
    EditSecondFloorLevel = EditLiftSecondFloorLevel = EditTmbrSecondFloorLevel = EditZoneSecondFloorLevel =
        Real(d.Floor2L);
    EditOGFloorHeight = EditLiftOGFloorHeight = EditTmbrOGFloorHeight = EditZoneOGFloorHeight = Real(d.OGFloorH);
    EditOGStairWellQty = Int(d.SWQty);
    EditUGFloorQty = EditLiftUGFloorQty = EditTmbrUGFloorQty = EditZoneUGFloorQty = Int(d.UGFloorQty);
    EditUGFloorHeight = EditLiftUGFloorHeight = EditTmbrUGFloorHeight = EditZoneUGFloorHeight = Real(d.UGFloorH);
    EditUGStairWellQty = Int(d.UGSWQty);

    EditKoefWW = EditLiftKoefWW = Real(d.KWW);
    EditKoefW0 = EditLiftKoefW0 = Real(d.KW0);
    EditInsideAirTemp = EditLiftInsideAirTemp = EditTmbrInsideAirTemp = EditZoneInsideAirTemp = Real(d.AirTempI);
    EditOutsideAirTemp = EditLiftOutsideAirTemp = EditTmbrOutsideAirTemp = EditZoneOutsideAirTemp =
        Real(d.AirTempO);
    EditWindSpeed = EditLiftWindSpeed = Real(d.WindSpeed);
    EditGasMassExps = Real(d.GasMExps);
    EditLiftShaftAirTemp = Real(d.AirTempShaft);
    EditZoneSurAirTemp = Real(d.AirTempS);

    EditSWCuttingFloor.clear();  // no cut
    EditSWProjArea = Real(d.ProjArea);
    EditSWKoefXis = Real(d.XIs);
    EditOutsideDoorArea = Real(d.ODoorArea);
    EditOutsideDoorHeight = Real(d.ODoorH);
    EditOutDoorSeriesQty = Int(d.ODoorSQty);
    EditOutsideDoorKoefXid = Real(d.ODoorXid);
    EditOutsideTambourKoefXir = Real(d.OTambXir);
    EditDoorwayArea = Real(d.DoorwayArea);
    EditDoorwayHeight = Real(d.DoorwayH);
    EditClosedDoorSpecResist.clear();  // computed from the door type
    EditWinAirPenetration = Real(d.WinAirPenet);
    EditWindowArea = Real(d.WindowArea);
    EditOGH0Above = Real(d.H0Above);
    EditOGH0Below = Real(d.H0Below);
    EditOGPdsAbove = Real(d.PdsAbove);
    EditOGPdsBelow = Real(d.PdsBelow);
    EditUGH0Below = Real(d.UGH0Below);
    EditUGPdsBelow = Real(d.UGPdsBelow);

    EditLiftLevelStart = Int(d.LLvlStart);
    EditLiftLevelFinish = Int(d.LLvlFinish);
    EditLiftShaftDoorArea = Real(d.LShaftDoorA);
    EditLiftHallDoorArea = Real(d.LHallDoorA);
    EditLiftShaftDoorHeight = Real(d.LShaftDoorH);
    EditLiftCageQty = Int(d.LCageQty);
    EditLiftHallDoorQty = Int(d.LHallDoorQty);
    EditLiftCageKoefXil.clear();  // computed
    EditLiftHallDoorKoefXid = Real(d.LHallDoorXid);
    EditLiftCageArea = Real(d.LCageA);
    EditLiftShaftArea = Real(d.LShaftA);
    EditLiftShaftDoorSpecResist.clear();  // computed
    EditLiftHallDoorSpecResist.clear();   // computed
    EditLiftH0Above = Real(d.LiftH0Above);
    EditLiftH0Below = Real(d.LiftH0Below);
    EditLiftPdlAbove = Real(d.PdlAbove);
    EditLiftPdlBelow = Real(d.PdlBelow);
    EditLiftOGExPress = Real(d.OGExPress);
    EditLiftUGExPress = Real(d.UGExPress);

    EditTmbrDoorArea = Real(d.TmbrDoorA);
    EditTmbrDoorHeight = Real(d.TmbrDoorH);
    EditTmbrDoorQty = Int(d.TmbrDoorQty);
    EditTmbrDoorAirSpeed = Real(d.TmbrDoorAS);
    EditTmbrDoorSpecResist = Real(d.TmbrDoorSR);  // "0", unlike the stairwell's
    EditTmbrShaftDoorArea = Real(d.TmbrShaftDoorA);
    EditTmbrShaftDoorQty = Int(d.TmbrShaftDoorQty);
    EditTmbrShaftDoorSpecResist = Real(d.TmbrShaftDoorSR);
    EditTmbrNozzleAirSpeed = Real(d.TmbrNozzleAS);
    EditTmbrNozzleLength = Real(d.TmbrNozzleL);
    EditTmbrNozzleWidth = Real(d.TmbrNozzleW);
    EditTmbrH0 = Real(d.TmbrH0);
    EditTmbrPd = Real(d.TmbrPd);
    EditTmbrPh = Real(d.TmbrPh);

    EditZoneDoorAirSpeed = Real(d.ZoneDoorAS);
    EditZoneEvacDoorArea = Real(d.ZoneEDoorA);
    EditZoneEvacDoorHeight = Real(d.ZoneEDoorH);
    EditZoneStayDoor1Qty = Int(d.ZoneStayDoor1Qty);
    EditZoneStayDoor1Area = Real(d.ZoneStayDoor1A);
    EditZoneStayDoor1Height = Real(d.ZoneStayDoor1H);
    EditZoneStayDoor1SpecResist = Real(d.ZoneStayDoor1SR);
    EditZoneH0_1 = Real(d.ZoneH0_1);
    EditZonePd_1 = Real(d.ZonePd_1);
    EditZonePh_1 = Real(d.ZonePh_1);
    EditZoneH0_2 = Real(d.ZoneH0_2);
    EditZonePd_2 = Real(d.ZonePd_2);
    EditZonePh_2 = Real(d.ZonePh_2);
}

const std::vector<InletEditBinding>& InletFormEdits() {
    // Built on the first call as a function-local static from the same X-macro list that declares
    // the members. Every edit therefore gets one row, in page order, and its name string is the
    // member's own spelling.
    static const std::vector<InletEditBinding> table = {
#define VELMORA_INLET_EDIT_ROW(name) {#name, &InletForm::name},
        VELMORA_INLET_EDITS(VELMORA_INLET_EDIT_ROW)
#undef VELMORA_INLET_EDIT_ROW
    };
    return table;
}

const std::vector<InletRadioBinding>& InletFormRadios() {
    // The same for the radio buttons. The macro's default checked state is dropped here, because
    // the table only pairs names with members.
    static const std::vector<InletRadioBinding> table = {
#define VELMORA_INLET_RADIO_ROW(name, checked) {#name, &InletForm::name},
        VELMORA_INLET_RADIOS(VELMORA_INLET_RADIO_ROW)
#undef VELMORA_INLET_RADIO_ROW
    };
    return table;
}

namespace {
// Member pointers to the ten tambour-lock buttons, indexed by kind, so that reading and setting
// them can be a loop over k.
bool InletForm::*const kTmbrRadios[10] = {
    &InletForm::rbTmbrVar0, &InletForm::rbTmbrVar1, &InletForm::rbTmbrVar2, &InletForm::rbTmbrVar3,
    &InletForm::rbTmbrVar4, &InletForm::rbTmbrVar5, &InletForm::rbTmbrVar6, &InletForm::rbTmbrVar7,
    &InletForm::rbTmbrVar8, &InletForm::rbTmbrVar9};
}  // namespace

// Walks the variants in index order through InletVariantOf(i).radio. If two buttons are checked,
// the lower index wins. If none is checked, the result is 0.
int VariantFromRadios(const InletForm& form) {
    for (int i = 0; i < kInletVariantCount; ++i)
        if (form.*InletVariantOf(i).radio) return i;
    return 0;
}

void CheckVariantRadio(InletForm& form, int variant) {
    // An index outside 0..kInletVariantCount-1 falls back to 0. For example, 7 checks the first
    // variant's button and clears the other four.
    if (variant < 0 || variant >= kInletVariantCount) variant = 0;
    for (int i = 0; i < kInletVariantCount; ++i) form.*InletVariantOf(i).radio = i == variant;
}

int TmbrVariantFromRadios(const InletForm& form) {
    // The first checked button wins. With none checked the result is 0, the same as when
    // rbTmbrVar0 is checked.
    for (int k = 0; k < 10; ++k)
        if (form.*kTmbrRadios[k]) return k;
    return 0;
}

void CheckTmbrVariantRadio(InletForm& form, int tmbrVariant) {
    // Only 1..9 are kept. A negative value, 10 or 12 becomes 0, so rbTmbrVar0 ends up checked.
    if (tmbrVariant < 1 || tmbrVariant > 9) tmbrVariant = 0;
    for (int k = 0; k < 10; ++k) form.*kTmbrRadios[k] = k == tmbrVariant;
}

int LiftTypeFromRadios(const InletForm& form) {
    // rbLiftUG is never read. Any state where neither of the first two buttons is checked,
    // including none checked at all, reads as 3.
    if (form.rbLiftOG) return 1;
    if (form.rbLiftOGUG) return 2;
    return 3;
}

void CheckLiftTypeRadio(InletForm& form, int liftType) {
    // Any value other than 1 or 2, for example 0 or 5, checks rbLiftUG. Reading the group back
    // then gives 3, not the value that was passed in.
    form.rbLiftOG = liftType == 1;
    form.rbLiftOGUG = liftType == 2;
    form.rbLiftUG = liftType != 1 && liftType != 2;
}

}  // namespace velmora
