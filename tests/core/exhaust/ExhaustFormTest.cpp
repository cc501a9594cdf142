/*
 * These tests check the exhaust window's form and model right after construction, and the routines
 * that move values between the edits' texts and the input record. The defaults test is
 * parameterised over both separators: expected texts are written with a comma and passed through
 * WithDS. ParkingFireplaceFromRoom derives the car-park edits and the room volume.
 * RoomSizeModeChange switches the size mode and refills that mode's edits from stored values. A
 * small or large value written into an edit has no exponent and reads back exactly, and text that
 * cannot be converted throws before anything changes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/exhaust/ExhInput.h"
#include "core/exhaust/ExhaustForm.h"
#include "core/platform/Errors.h"
#include "core/report/NumFormat.h"
#include "tests/core/TestSupport.h"

using namespace velmora;
using velmora::test::ScopedDS;
using velmora::test::WithDS;

// The suite's char parameter is the decimal separator, and it is instantiated with ',' and '.'.
class ExhaustFormBothDS : public ::testing::TestWithParam<char> {};
INSTANTIATE_TEST_SUITE_P(DS, ExhaustFormBothDS, ::testing::Values(',', '.'));

TEST_P(ExhaustFormBothDS, NewFormShowsTheDefaults) {
    const char ds = GetParam();
    ScopedDS scoped(ds);
    const ExhaustForm f;
    EXPECT_EQ(f.PageControlSmk, "tshStart");
    EXPECT_TRUE(f.rbCalcCorridor);
    EXPECT_FALSE(f.rbCalcRoom || f.rbCalcGallery || f.rbCalcParking || f.rbCalcReserve);
    EXPECT_EQ(f.CheckedVariant(), 0);
    EXPECT_TRUE(f.rbPublicBuilding && !f.rbLivingBuilding);
    EXPECT_TRUE(f.rbInTownBuilding && !f.rbOutTownBuilding);
    EXPECT_TRUE(f.rbAUPTNo && !f.rbAUPTSprinkler3x3 && !f.rbAUPTSprinkler4x4);
    EXPECT_TRUE(f.cbShaft && f.rbEndExhaust && !f.rbEndRoofFan && f.cbDetailed);
    EXPECT_EQ(f.cbRoomSizeVariant, 0);

    for (const std::string* empty : {&f.EditProjectName, &f.EditSystemName, &f.EditFireArea, &f.EditRoomMaxSmkPerim})
        EXPECT_EQ(*empty, "");

    struct Case { const std::string& text; const char* expected; };
    const Case cases[] = {
        {f.EditRoomLength, "5"}, {f.EditRoomWidth, "4"}, {f.EditRoomHeight, "3,9"},
        {f.EditFloorAreaSH, "20"}, {f.EditRoomWidthSH, "4"}, {f.EditRoomHeightSH, "3,9"},
        {f.sgDoorSizes[0][0], "1"}, {f.sgDoorSizes[0][1], "2,1"}, {f.sgDoorSizes[9][0], "0"}, {f.sgDoorSizes[9][1], "0"},
        {f.EditNoSmokeHeight, "2,5"}, {f.EditCrdrNoSmokeHeight, "2,5"}, {f.EditRoomAirTemp, "20"},
        {f.EditFireHeatPower, "5000"}, {f.EditFLMass0, "500"}, {f.EditFLMass1, "0"}, {f.EditFLMass9, "0"},
        {f.EditCorridorLength, "30"}, {f.EditCorridorArea, "90"}, {f.EditCrdrDoorArea, "2"},
        {f.EditCrdrDoorHeight, "2"}, {f.EditCorridorHeight, "5"}, {f.EditFirstFloorLevel, "0"},
        {f.EditBurningFullness, "0,85"}, {f.EditHeatRadiation, "0,75"}, {f.EditInitSmkWidth, "2"},
        {f.EditGlrTopSmkBot, "9"}, {f.EditGalleryTopHeight, "3"},
        {f.EditParkMaxSmkPerim, "18"}, {f.EditSmokeEquArea, "20"}, {f.EditParkHRadiation, "0,75"},
        {f.EditOutsideAirTemp, "26"}, {f.EditWindSpeed, "2"}, {f.EditShaftConDuctResist, "100"},
        {f.EditExhaustGasSpeed, "20"},
    };
    // Expected texts are written with a comma. WithDS gives the form expected under the separator
    // in force.
    for (const Case& c : cases) EXPECT_EQ(c.text, WithDS(c.expected, ds));
    // EditFLMass(7) returns a reference to the field EditFLMass7 itself, which the address
    // comparison proves.
    EXPECT_EQ(&f.EditFLMass(7), &f.EditFLMass7);
}

TEST(ExhaustModel, NewWindowRecord) {
    const ExhaustModel m;
    const ExhInput& in = m.In;
    EXPECT_EQ(in.Variant, 0);
    EXPECT_FALSE(in.Living);
    EXPECT_TRUE(in.InTown);
    EXPECT_EQ(in.AUPT, 0);
    EXPECT_EQ(in.FireA, 0);
    EXPECT_EQ(in.Door[0].W, 1);
    EXPECT_EQ(in.Door[0].H, 2.1);
    // Only door 0 has a size. Doors 1 to 9 are 0 x 0.
    for (size_t i = 1; i < in.Door.size(); ++i) EXPECT_TRUE(in.Door[i].W == 0 && in.Door[i].H == 0);
    EXPECT_EQ(in.FLoad[0].Indx, 19);
    EXPECT_EQ(in.FLoad[0].Mass, 500);
    // Fire-load slots after the first hold Indx -1 and Mass 0.
    for (size_t k = 1; k < in.FLoad.size(); ++k) EXPECT_TRUE(in.FLoad[k].Indx == -1 && in.FLoad[k].Mass == 0);
    // 293 and 299 are the 20 and 26 °C of the default edits plus 273.
    EXPECT_EQ(in.AirTmp, 293);
    EXPECT_EQ(in.OutAirTmp, 299);
    // The car-park values that "Задать" derives from the 5 x 4 x 3.9 m room.
    EXPECT_EQ(in.MaxSmkPerimeter, 18);
    // SmkEquA is the 5 x 4 floor, 20.
    EXPECT_EQ(in.SmkEquA, 20);
    // RoomV is 5 * 4 * 3.9 = 78.
    EXPECT_DOUBLE_EQ(in.RoomV, 78);
    ASSERT_EQ(in.Segments.size(), 2u);
    ASSERT_EQ(m.SegmentsSaved.size(), 2u);
    EXPECT_EQ(in.Segments[0].ValveW, 800);
    EXPECT_EQ(in.Segments[1].ValveF, 0.363);
    EXPECT_EQ(m.SegmentsSaved[1].ValveH, 600);
    EXPECT_EQ(m.Loads.UserCount(), 0);
}

TEST(ExhaustForm, ParkingFireplaceFromRoom) {
    ScopedDS scoped(',');
    {
        // "Задать" on a new window changes nothing: the defaults were derived this way.
        ExhaustForm f;
        ExhInput in;
        ParkingFireplaceFromRoom(f, in);
        EXPECT_EQ(f.EditParkMaxSmkPerim, "18");
        EXPECT_EQ(f.EditSmokeEquArea, "20");
        EXPECT_EQ(f.EditParkHRadiation, "0,75");
        EXPECT_DOUBLE_EQ(in.RoomV, 78);
    }
    {
        // Mode 1: area 120, width 0, height 4 -> length 0, volume 480, perimeter 14 * sqrt(10).
        ExhaustForm f;
        ExhInput in;
        in.RSVrnt = 1;
        in.HeatK = 0.6;
        f.EditFloorAreaSH = "120";
        f.EditRoomWidthSH = "";
        f.EditRoomHeightSH = "4";
        ParkingFireplaceFromRoom(f, in);
        EXPECT_EQ(in.RoomL, 0);
        EXPECT_EQ(in.RoomV, 480);
        EXPECT_EQ(in.FloorA, 120);
        EXPECT_NEAR(in.MaxSmkPerimeter, 44.2718872423573, 1e-12);
        EXPECT_EQ(in.SmkEquA, 120);
        // The perimeter text carries 15 significant digits with the comma separator.
        EXPECT_EQ(f.EditParkMaxSmkPerim, "44,2718872423573");
        EXPECT_EQ(f.EditSmokeEquArea, "120");
        // HeatK 0.6 is copied into EditParkHRadiation.
        EXPECT_EQ(f.EditParkHRadiation, "0,6");
    }
    {
        // A tiny room: the area goes into the field without an exponent and reads back.
        ExhaustForm f;
        ExhInput in;
        f.EditRoomLength = "0,001";
        f.EditRoomWidth = "0,001";
        ParkingFireplaceFromRoom(f, in);
        // 0.001 * 0.001 = 1e-6 is written as "0,000001", which reads back as exactly the stored
        // SmkEquA.
        EXPECT_EQ(f.EditSmokeEquArea, "0,000001");
        EXPECT_EQ(ReadInputNum(f.EditSmokeEquArea), in.SmkEquA);
    }
    {
        // A text that is no number changes nothing.
        ExhaustForm f;
        ExhInput in;
        in.RoomL = 7;
        f.EditRoomWidth = ",";
        // The text "," cannot be converted, so ConversionError is thrown. RoomL keeps 7 and the
        // perimeter edit keeps "18".
        EXPECT_THROW(ParkingFireplaceFromRoom(f, in), ConversionError);
        EXPECT_EQ(in.RoomL, 7);
        EXPECT_EQ(f.EditParkMaxSmkPerim, "18");
    }
}

// RoomSizeModeChange stores the mode in RSVrnt and the combo index. It overwrites the chosen
// mode's edits ("999" included) from the input record and leaves the other mode's edits as they
// were.
TEST(ExhaustForm, RoomSizeModeShowsTheStoredValues) {
    ScopedDS scoped(',');
    ExhaustForm f;
    ExhInput in;
    in.FloorA = 1e-6;  // stored by an earlier run: shown without an exponent
    in.RoomW = 4.5;
    f.EditFloorAreaSH = "999";
    RoomSizeModeChange(f, in, 1);
    EXPECT_EQ(in.RSVrnt, 1);
    EXPECT_EQ(f.cbRoomSizeVariant, 1);
    EXPECT_EQ(f.EditFloorAreaSH, "0,000001");
    EXPECT_EQ(ReadInputNum(f.EditFloorAreaSH), 1e-6);
    EXPECT_EQ(f.EditRoomWidthSH, "4,5");
    EXPECT_EQ(f.EditRoomWidth, "4");  // the other panel keeps its text
    // 1.2345678901234567e19 is written with all its digits and no exponent, and it reads back
    // equal.
    in.RoomL = 12345678901234567e3;
    RoomSizeModeChange(f, in, 0);
    EXPECT_EQ(in.RSVrnt, 0);
    EXPECT_EQ(f.EditRoomLength, "12345678901234567000");
    EXPECT_EQ(ReadInputNum(f.EditRoomLength), in.RoomL);
    EXPECT_EQ(f.EditRoomWidth, "4,5");

    // ShowFireLoadMass writes only slot 2's mass, again in plain decimals.
    in.FLoad[2].Mass = 0.0000125;
    ShowFireLoadMass(f, in, 2);
    EXPECT_EQ(f.EditFLMass2, "0,0000125");

    EXPECT_EQ(CrdrNoSmkHRangeText("5"), "(от 2 до 2,5 м)");
    // An empty height text gives zero bounds rather than an error.
    EXPECT_EQ(CrdrNoSmkHRangeText(""), "(от 0 до 0 м)");
}
