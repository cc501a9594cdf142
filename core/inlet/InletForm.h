#pragma once

#include <string>
#include <vector>

namespace velmora {

// Every edit of the inlet page, in page order. One list serves the form members,
// the binding table the window uses in both directions, and the tests.
#define VELMORA_INLET_EDITS(X)                                                          \
    /* project */                                                                       \
    X(EditProjectName) X(EditSystemName)                                                \
    /* above-ground stairwell: building */                                              \
    X(EditOGFloorQty) X(EditSecondFloorLevel) X(EditOGFloorHeight) X(EditOGStairWellQty) \
    /* underground stairwell: building */                                               \
    X(EditUGFloorQty) X(EditUGFloorHeight) X(EditUGStairWellQty)                        \
    /* stairwell air */                                                                 \
    X(EditGasMassExps) X(EditInsideAirTemp) X(EditOutsideAirTemp) X(EditWindSpeed)      \
    X(EditKoefWW) X(EditKoefW0)                                                         \
    /* stairwell */                                                                     \
    X(EditSWCuttingFloor) X(EditSWProjArea) X(EditSWKoefXis)                            \
    X(EditOutsideDoorArea) X(EditOutsideDoorHeight) X(EditOutDoorSeriesQty)             \
    X(EditOutsideDoorKoefXid) X(EditOutsideTambourKoefXir)                              \
    X(EditDoorwayArea) X(EditDoorwayHeight) X(EditClosedDoorSpecResist)                 \
    X(EditWinAirPenetration) X(EditWindowArea)                                          \
    X(EditOGH0Above) X(EditOGPdsAbove) X(EditOGH0Below) X(EditOGPdsBelow)               \
    X(EditUGH0Below) X(EditUGPdsBelow)                                                  \
    /* lift shaft */                                                                    \
    X(EditLiftOGFloorQty) X(EditLiftUGFloorQty) X(EditLiftSecondFloorLevel)             \
    X(EditLiftOGFloorHeight) X(EditLiftUGFloorHeight)                                   \
    X(EditLiftLevelStart) X(EditLiftLevelFinish) X(EditLiftShaftDoorArea)               \
    X(EditLiftHallDoorArea) X(EditLiftShaftDoorHeight) X(EditLiftCageQty)               \
    X(EditLiftHallDoorQty) X(EditLiftCageArea) X(EditLiftShaftArea)                     \
    X(EditLiftShaftDoorSpecResist) X(EditLiftHallDoorSpecResist)                        \
    X(EditLiftHallDoorKoefXid) X(EditLiftCageKoefXil)                                   \
    X(EditLiftOutsideAirTemp) X(EditLiftShaftAirTemp) X(EditLiftInsideAirTemp)          \
    X(EditLiftWindSpeed) X(EditLiftKoefWW) X(EditLiftKoefW0)                            \
    X(EditLiftH0Above) X(EditLiftPdlAbove) X(EditLiftOGExPress)                         \
    X(EditLiftH0Below) X(EditLiftPdlBelow) X(EditLiftUGExPress)                         \
    /* tambour-locks */                                                                 \
    X(EditTmbrSecondFloorLevel) X(EditTmbrOGFloorQty) X(EditTmbrOGFloorHeight)          \
    X(EditTmbrUGFloorQty) X(EditTmbrUGFloorHeight)                                      \
    X(EditTmbrOutsideAirTemp) X(EditTmbrInsideAirTemp)                                  \
    X(EditTmbrDoorArea) X(EditTmbrDoorHeight) X(EditTmbrDoorQty) X(EditTmbrDoorAirSpeed) \
    X(EditTmbrDoorSpecResist) X(EditTmbrShaftDoorArea) X(EditTmbrShaftDoorQty)          \
    X(EditTmbrShaftDoorSpecResist)                                                      \
    X(EditTmbrNozzleAirSpeed) X(EditTmbrNozzleLength) X(EditTmbrNozzleWidth)            \
    X(EditTmbrH0) X(EditTmbrPd) X(EditTmbrPh)                                           \
    /* safe zones */                                                                    \
    X(EditZoneOGFloorQty) X(EditZoneUGFloorQty) X(EditZoneSecondFloorLevel)             \
    X(EditZoneOGFloorHeight) X(EditZoneUGFloorHeight)                                   \
    X(EditZoneOutsideAirTemp) X(EditZoneSurAirTemp) X(EditZoneInsideAirTemp)            \
    X(EditZoneDoorAirSpeed) X(EditZoneEvacDoorArea) X(EditZoneEvacDoorHeight)           \
    X(EditZoneH0_1) X(EditZonePd_1) X(EditZonePh_1)                                     \
    X(EditZoneStayDoor1Qty) X(EditZoneStayDoor1Area) X(EditZoneStayDoor1Height)         \
    X(EditZoneStayDoor1SpecResist)                                                      \
    X(EditZoneH0_2) X(EditZonePd_2) X(EditZonePh_2)

// Every radio button of the inlet page with its state in a new window.
#define VELMORA_INLET_RADIOS(X)                                                    \
    /* variant group */                                                            \
    X(rbOverGndStair, true) X(rbUnderGndStair, false) X(rbLift, false)             \
    X(rbTambour, false) X(rbSafeZone, false)                                       \
    /* stairwell conditions */                                                     \
    X(rbSWJoinWall, false) X(rbSWNotJoinWall, true)                                \
    X(rbSWWithExit, true) X(rbSWWOExit, false)                                     \
    X(rbFirstFloorNotJoinSW, true) X(rbFirstFloorJoinSW, false)                    \
    X(rbExitsToSWViaDoor, true) X(rbExitsToSWViaTambour, false)                    \
    X(rbDoorIsOrdinary, true) X(rbDoorIsGasProof, false)                           \
    /* lift shaft conditions */                                                    \
    X(rbLiftOG, false) X(rbLiftOGUG, true) X(rbLiftUG, false)                      \
    X(rbLiftJoinWall, false) X(rbLiftNotJoinWall, true)                            \
    X(rbLiftMainFenceHall, true) X(rbLiftMainFenceHallNo, false)                   \
    X(rbLiftAboveFenceHall, false) X(rbLiftAboveFenceHallNo, true)                 \
    X(rbLiftBelowFenceHall, true) X(rbLiftBelowFenceHallNo, false)                 \
    /* tambour-lock kind */                                                        \
    X(rbTmbrVar0, true) X(rbTmbrVar1, false) X(rbTmbrVar2, false)                  \
    X(rbTmbrVar3, false) X(rbTmbrVar4, false) X(rbTmbrVar5, false)                 \
    X(rbTmbrVar6, false) X(rbTmbrVar7, false) X(rbTmbrVar8, false)                 \
    X(rbTmbrVar9, false)

// What the inlet input page shows: the text of every edit, the state of every
// radio button and the active page. A default-constructed form is the page of a
// new window (the defaults of InletInput in the general format, with the
// documented empty fields), written with the decimal separator current at
// construction.
struct InletForm {
    InletForm();

#define VELMORA_INLET_EDIT_MEMBER(name) std::string name;
    VELMORA_INLET_EDITS(VELMORA_INLET_EDIT_MEMBER)
#undef VELMORA_INLET_EDIT_MEMBER

#define VELMORA_INLET_RADIO_MEMBER(name, checked) bool name = checked;
    VELMORA_INLET_RADIOS(VELMORA_INLET_RADIO_MEMBER)
#undef VELMORA_INLET_RADIO_MEMBER

    // The active page of PageControlSmk; the calculation runs only on tshStart.
    std::string PageControlSmk = "tshStart";
    // "Графики в отчёт": the charts appended to the report (a check box of the frame)
    bool cbChartsInReport = false;

    // The control a run hands the input focus to (a value it refused); empty
    // when the run leaves the focus where it is.
    std::string FocusControl;
};

// Control name <-> form member, in page order.
struct InletEditBinding {
    const char* name;
    std::string InletForm::*member;
};
struct InletRadioBinding {
    const char* name;
    bool InletForm::*member;
};
const std::vector<InletEditBinding>& InletFormEdits();
const std::vector<InletRadioBinding>& InletFormRadios();

// Index of the first checked variant radio button (SW-OG, SW-UG, LIFT, TAMBOUR,
// ZONE); 0 when none is checked.
int VariantFromRadios(const InletForm& form);
// Checks the variant's radio button and unchecks the others (0 for an unknown index).
void CheckVariantRadio(InletForm& form, int variant);

// k when rbTmbrVar k is checked (the first one checked), 0 when none is.
int TmbrVariantFromRadios(const InletForm& form);
// Checks rbTmbrVar k for k = 1..9 and rbTmbrVar0 for any other value.
void CheckTmbrVariantRadio(InletForm& form, int tmbrVariant);

// 1 when rbLiftOG is checked, else 2 when rbLiftOGUG is, else 3.
int LiftTypeFromRadios(const InletForm& form);
// 1 checks rbLiftOG, 2 rbLiftOGUG, any other value rbLiftUG.
void CheckLiftTypeRadio(InletForm& form, int liftType);

// Checks one radio button of a true/false pair.
inline void CheckPair(InletForm& form, bool InletForm::*ifTrue, bool InletForm::*ifFalse, bool value) {
    form.*ifTrue = value;
    form.*ifFalse = !value;
}

}  // namespace velmora
