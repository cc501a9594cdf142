#pragma once

#include <array>
#include <string>
#include <vector>

namespace velmora {

struct ExhInput;

// What the exhaust input page shows: one member per control, named as the
// control. A default-constructed form is what a new window shows (numbers in
// the input-field format with the current decimal separator).
struct ExhaustForm {
    ExhaustForm();

    // The active page of PageControlSmk; a run only starts on the start page.
    std::string PageControlSmk = "tshStart";

    std::string EditProjectName;
    std::string EditSystemName;

    bool rbCalcCorridor = true;
    bool rbCalcReserve = false;
    bool rbCalcRoom = false;
    bool rbCalcGallery = false;
    bool rbCalcParking = false;

    bool rbLivingBuilding = false;
    bool rbPublicBuilding = true;
    bool rbInTownBuilding = true;
    bool rbOutTownBuilding = false;

    bool rbAUPTNo = true;
    bool rbAUPTSprinkler3x3 = false;
    bool rbAUPTSprinkler4x4 = false;
    std::string EditFireArea;

    int cbRoomSizeVariant = 0;  // 0 "Длина + Ширина + Высота", 1 "Площадь пола + Ширина + Высота"
    std::string EditRoomLength;
    std::string EditRoomWidth;
    std::string EditRoomHeight;
    std::string EditFloorAreaSH;
    std::string EditRoomWidthSH;
    std::string EditRoomHeightSH;

    // The ten rows of the opening grid below its title row: [row - 1][column],
    // column 0 "Ширина Bi, м", column 1 "Высота Hi, м".
    std::array<std::array<std::string, 2>, 10> sgDoorSizes;

    std::string EditNoSmokeHeight;
    std::string EditFireHeatPower;
    std::string EditFLMass0, EditFLMass1, EditFLMass2, EditFLMass3, EditFLMass4;
    std::string EditFLMass5, EditFLMass6, EditFLMass7, EditFLMass8, EditFLMass9;
    std::string EditRoomAirTemp;

    std::string EditCorridorLength;
    std::string EditCorridorArea;
    std::string EditCrdrDoorArea;
    std::string EditCrdrDoorHeight;
    std::string EditCorridorHeight;
    std::string EditCrdrNoSmokeHeight;
    std::string EditFirstFloorLevel;

    std::string EditRoomMaxSmkPerim;
    std::string EditBurningFullness;
    std::string EditHeatRadiation;
    std::string EditInitSmkWidth;
    std::string EditGlrTopSmkBot;
    std::string EditGalleryTopHeight;

    std::string EditParkMaxSmkPerim;
    std::string EditSmokeEquArea;
    std::string EditParkHRadiation;

    std::string EditOutsideAirTemp;
    std::string EditWindSpeed;

    bool cbShaft = true;
    bool rbEndExhaust = true;
    bool rbEndRoofFan = false;
    std::string EditShaftConDuctResist;
    std::string EditExhaustGasSpeed;

    bool cbDetailed = true;  // "Подробно": the detailed network report
    bool cbChartsInReport = false;  // "Графики в отчёт": the charts appended to the report

    // EditFLMass0 ... EditFLMass9 by slot number.
    std::string& EditFLMass(int slot);
    const std::string& EditFLMass(int slot) const;

    // Variant code of the first checked variant radio button (0 when none).
    int CheckedVariant() const;
};

// Control name <-> form member for the page's edits and radio buttons, in page
// order; radio buttons group by group. The page binds its controls through
// these lists alone.
struct ExhaustEditBinding {
    const char* name;
    std::string ExhaustForm::*member;
};
struct ExhaustRadioBinding {
    const char* name;
    bool ExhaustForm::*member;
};
const std::vector<ExhaustEditBinding>& ExhaustFormEdits();
const std::vector<ExhaustRadioBinding>& ExhaustFormRadios();

// The car-park "Задать" button: the room size from the room-size panel of the
// current mode goes into the record (length, width, height, floor area, volume),
// and the smoke-layer perimeter and equivalent area derived from it are shown in
// the car-park edits with the heat-loss coefficient of the record.
void ParkingFireplaceFromRoom(ExhaustForm& form, ExhInput& in);

// The room-size combo: RSVrnt := 1 for item 1, else 0, and the edits of the
// panel of that mode show the room size last stored in the record.
void RoomSizeModeChange(ExhaustForm& form, ExhInput& in, int item);

// EditFLMass<slot> shows the slot's mass of the record.
void ShowFireLoadMass(ExhaustForm& form, const ExhInput& in, int slot);

// LabCrdrNoSmkHDiap for a corridor height text: "(от 2 до 2,5 м)", the
// recommended smoke-free height 0.4 to 0.5 of the corridor height.
std::string CrdrNoSmkHRangeText(const std::string& corridorHeightText);

}  // namespace velmora
