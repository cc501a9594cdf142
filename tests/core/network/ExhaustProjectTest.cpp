/*
 * These tests cover exhaust-project files. ExhaustProjectText turns a form and model into INI text
 * headed by a timestamp. ExhaustProjectLoad fills a form and model from a file path or from parsed
 * INI text, and ExhaustProjectSave writes to a path. Byte-level comparisons depend on a fixed
 * decimal separator (ScopedDS), fixed date and time formats (RussianDates) and a fixed moment. The
 * tests check round trips, defaults when keys or sections are missing, user fire loads, material
 * letters, the damper size table, how errors leave the inputs, and the file-name helpers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/exhaust/ExhaustProject.h"
#include "core/exhaust/SegmentList.h"
#include "core/platform/Errors.h"
#include "core/platform/FileIO.h"
#include "core/platform/IniFile.h"
#include "core/platform/Regional.h"
#include "tests/core/TestSupport.h"

namespace velmora {
namespace {

using test::ScopedDS;

// These set the regional short-date format to day.month.year and the long-time format to 24-hour
// clock time, so the header timestamp has one known spelling.
struct RussianDates {
    RussianDates() {
        regional::SetShortDateFormat("dd.MM.yyyy");
        regional::SetLongTimeFormat("HH:mm:ss");
    }
};

// This builds a fixed calendar moment with the given clock time. The tm fields follow the C
// convention: years are counted from 1900 and months from zero.
std::tm Moment(int h, int m, int s) {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 16;
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = s;
    return t;
}

std::string DataFile(const char* name) { return std::string(VELMORA_TEST_DATA) + "/" + name; }

// Loads a project text into a new window's form and model.
void LoadText(const std::string& text, ExhaustForm& form, ExhaustModel& model) {
    ExhaustProjectLoad(IniFile::Parse(text), form, model);
}

// The file of a new window, written out by hand from the key table.
TEST(ExhaustProjectTest, NewWindowFileByteForByte) {
    ScopedDS ds(',');
    RussianDates dates;
    ExhaustForm form;
    ExhaustModel model;
    const std::string text = ExhaustProjectText(form, model, Moment(10, 5, 7));
    EXPECT_EQ(text, ReadWholeFile(DataFile("exhaust_new_window.exhprj")));
    // With no user fire loads, no UFLoad section is written.
    EXPECT_EQ(text.find("UFLoad"), std::string::npos);

    // Loaded into a new window and saved again: the same file.
    ExhaustForm loadedForm;
    ExhaustModel loadedModel;
    ExhaustProjectLoad(DataFile("exhaust_new_window.exhprj"), loadedForm, loadedModel);
    EXPECT_EQ(ExhaustProjectText(loadedForm, loadedModel, Moment(10, 5, 7)), text);
    EXPECT_EQ(loadedModel.In.Segments.size(), 2u);
    // The damper area is not read from the file as such, yet it comes back equal to a new
    // window's.
    EXPECT_EQ(loadedModel.In.Segments[1].ValveF, model.In.Segments[1].ValveF);
    EXPECT_EQ(loadedForm.EditWindSpeed, form.EditWindSpeed);

    const std::string midnight = ExhaustProjectText(form, model, Moment(0, 0, 0));
    // At midnight the header ends with the date alone: the date is followed directly by the line
    // break, with no time after it.
    EXPECT_NE(midnight.find("(Kelmoor, QRT) on 16.12.2026\r\n;\r\n[Project]"), std::string::npos);
}

TEST(ExhaustProjectTest, RoundTripReproducesTheInputs) {
    ScopedDS ds(',');
    RussianDates dates;
    ExhaustForm form;
    ExhaustModel model;
    form.EditProjectName = "Дом";
    form.rbCalcCorridor = false;
    form.rbCalcGallery = true;
    form.rbAUPTNo = false;
    form.rbAUPTSprinkler4x4 = true;
    // A negative fire area is stored as 0 in the model, and on loading it shows as an empty field.
    form.EditFireArea = "-3";  // saved as 0
    form.EditRoomMaxSmkPerim = "12,5";
    form.sgDoorSizes[3] = {"0,9", "2"};
    form.EditNoSmokeHeight = "2,2";
    form.EditFLMass3 = "40";
    model.In.FLoad[3].Indx = 1001;
    model.Loads.AddUserLoad();
    model.Loads.AddUserLoad();
    form.rbEndExhaust = false;
    form.rbEndRoofFan = true;
    model.In.Segments.resize(3);
    model.In.Segments[2].Storey = "Кровля";
    model.In.Segments[2].VMtrl = "Кирпич";
    model.In.Segments[2].VMtrlIdx = 3;
    model.In.Segments[0].ValveDO = true;
    model.In.Segments[0].HL = 2.25;
    // This spreads segment 0's settings to segment 1, as the later checks on HL and ValveF show.
    PropagateFirstSegment(model.In.Segments);

    const std::string text = ExhaustProjectText(form, model, Moment(12, 0, 0));
    EXPECT_EQ(model.In.FireA, 0);
    // The model's code for the 4 x 4 sprinkler is 2, but the file writes AUPT=4.
    EXPECT_EQ(model.In.AUPT, 2);
    EXPECT_NE(text.find("[Room]\r\nVariant=3\r\n"), std::string::npos);
    EXPECT_NE(text.find("AUPT=4\r\n"), std::string::npos);
    EXPECT_NE(text.find("[UFLoad1]\r\nActual=1\r\n"), std::string::npos);
    // Materials are saved as their first letter only, and the letter is expanded back to the full
    // name on load.
    EXPECT_NE(text.find("VMtrl=К\r\n"), std::string::npos);

    ExhaustForm f2;
    ExhaustModel m2;
    m2.SegmentsSaved.clear();
    LoadText(text, f2, m2);
    EXPECT_TRUE(m2.SegmentsSaved.empty());  // the shaft option's copy stays
    EXPECT_EQ(ExhaustProjectText(f2, m2, Moment(12, 0, 0)), text);
    EXPECT_TRUE(f2.rbCalcGallery);
    EXPECT_FALSE(f2.rbCalcCorridor);
    EXPECT_TRUE(f2.rbAUPTSprinkler4x4);
    EXPECT_EQ(f2.EditFireArea, "");
    EXPECT_EQ(f2.EditRoomMaxSmkPerim, "12,5");
    EXPECT_EQ(f2.sgDoorSizes[3][0], "0,9");
    EXPECT_EQ(f2.sgDoorSizes[5][0], "");  // a 0 x 0 opening shows empty cells
    // The value saved from EditNoSmokeHeight loads into the corridor field EditCrdrNoSmokeHeight.
    EXPECT_EQ(f2.EditCrdrNoSmokeHeight, "2,2");
    EXPECT_EQ(m2.In.FLoad[3].Indx, 1001);
    EXPECT_EQ(f2.EditFLMass3, "40");
    ASSERT_EQ(m2.Loads.UserCount(), 2);
    EXPECT_EQ(m2.Loads.UserFireLoads[1].FLName, model.Loads.UserFireLoads[1].FLName);
    EXPECT_TRUE(f2.rbEndRoofFan);
    ASSERT_EQ(m2.In.Segments.size(), 3u);
    EXPECT_EQ(m2.In.Segments[2].Storey, "Кровля");
    EXPECT_EQ(m2.In.Segments[2].VMtrl, "Кирпич");
    EXPECT_EQ(m2.In.Segments[1].HL, 2.25);
    // Damper rebuilt from the table: 800 x 600 with the drive outside.
    EXPECT_EQ(m2.In.Segments[0].ValveF, 0.453);
    EXPECT_EQ(m2.In.Segments[1].ValveF, 0.453);  // propagated
    EXPECT_EQ(m2.In.Segments[2].ValveF, 0.363);
    EXPECT_EQ(m2.In.Segments[2].ValveZ, 0.28);
}

TEST(ExhaustProjectTest, ReservedVariantIsSavedAsCorridor) {
    ScopedDS ds(',');
    ExhaustForm form;
    ExhaustModel model;
    form.rbCalcCorridor = false;
    form.rbCalcReserve = true;
    const std::string text = ExhaustProjectText(form, model, Moment(12, 0, 0));
    // The reserved variant is written as the corridor's Variant=0.
    EXPECT_NE(text.find("Variant=0\r\n"), std::string::npos);
    ExhaustForm f2;
    f2.rbCalcCorridor = false;
    f2.rbCalcParking = true;
    ExhaustModel m2;
    // Variant=1 in a file also selects the corridor radio, clearing the parking radio set just
    // before.
    LoadText("[Room]\r\nVariant=1\r\n", f2, m2);
    EXPECT_TRUE(f2.rbCalcCorridor);
    EXPECT_FALSE(f2.rbCalcParking);
}

TEST(ExhaustProjectTest, EitherSeparatorLoads) {
    for (char ds : {',', '.'}) {
        ScopedDS scoped(ds);
        // Both separators parse whatever the current one is. The form then shows the value with
        // the current separator.
        for (const char* value : {"3.75", "3,75"}) {
            ExhaustForm form;
            ExhaustModel model;
            LoadText(std::string("[Room]\r\nRoomH=") + value + "\r\n[Shaft0]\r\nHL=" + value + "\r\n", form, model);
            EXPECT_EQ(model.In.RoomH, 3.75);
            EXPECT_EQ(form.EditRoomHeight, test::WithDS("3,75", ds));
            ASSERT_EQ(model.In.Segments.size(), 1u);
            EXPECT_EQ(model.In.Segments[0].HL, 3.75);
        }
    }
}

TEST(ExhaustProjectTest, ReadDefaultsDifferFromANewWindow) {
    ScopedDS ds(',');
    ExhaustForm form;
    ExhaustModel model;
    LoadText("[Shaft0]\r\nStorey=1\r\n[Shaft1]\r\n[Shaft3]\r\nStorey=lost\r\n", form, model);
    // A file without WindSpeed loads 4.9, whereas a new window has 2.
    EXPECT_EQ(model.In.WindSpeed, 4.9);
    EXPECT_EQ(form.EditWindSpeed, "4,9");
    // Shaft0 and Shaft1 load. Shaft2 is missing, so Shaft3 is never read.
    ASSERT_EQ(model.In.Segments.size(), 2u);  // stops at the first missing section
    EXPECT_EQ(model.In.Segments[0].NodeZ, 0);
    // An empty section still yields a segment, with the read defaults NodeZ 0 and VL 3.
    EXPECT_EQ(model.In.Segments[1].VL, 3);
    EXPECT_EQ(model.In.FLoad[0].Indx, -1);  // the new window has 19 there
    EXPECT_EQ(model.In.FHPwr, 5000);
    EXPECT_TRUE(model.In.WithShaft);
    EXPECT_TRUE(form.rbPublicBuilding);
    EXPECT_EQ(form.EditFireArea, "");
    // A file without segments loads an empty list.
    LoadText("[Project]\r\nName=x\r\n", form, model);
    EXPECT_TRUE(model.In.Segments.empty());
}

TEST(ExhaustProjectTest, UserLoadsEndAtTheFirstSectionNotActual) {
    ScopedDS ds(',');
    ExhaustForm form;
    ExhaustModel model;
    // FSpeed is written with a dot while the separator is a comma, and it still loads.
    LoadText("[UFLoad0]\r\nActual=1\r\nFLName=Бумага\r\nMBEnergy=13,4\r\nFSpeed=0.0107\r\nSBSpeed=0,008\r\n"
             "[UFLoad1]\r\nFLName=skipped\r\n"
             "[UFLoad2]\r\nActual=1\r\nFLName=unreached\r\n",
             form, model);
    // UFLoad1 has no Actual key, so reading stops there and UFLoad2 is never reached.
    ASSERT_EQ(model.Loads.UserCount(), 1);
    const TFireLoad& load = model.Loads.UserFireLoads[0];
    EXPECT_EQ(load.FLName, "Бумага");
    EXPECT_EQ(load.MBEnergy, 13.4);
    EXPECT_EQ(load.FSpeed, 0.0107);
    EXPECT_EQ(load.SBSpeed, 0.008);
    // An absent Composition loads as empty.
    EXPECT_EQ(load.Composition, "");
    // "Actual" counts only when it begins with "1".
    LoadText("[UFLoad0]\r\nActual=2\r\n", form, model);
    EXPECT_EQ(model.Loads.UserCount(), 0);
    LoadText("[UFLoad0]\r\nActual=1yes\r\n", form, model);
    EXPECT_EQ(model.Loads.UserCount(), 1);
}

TEST(ExhaustProjectTest, MaterialLettersAndDamperSizes) {
    ScopedDS ds(',');
    ExhaustForm form;
    ExhaustModel model;
    LoadText("[Shaft0]\r\nHMtrl=ш\r\nVMtrl=X\r\nValveW=850\r\nValveH=600\r\n"
             "[Shaft1]\r\nHMtrl=Б\r\nVMtrl=к\r\nValveW=1000\r\nValveH=500\r\nValveDO=1\r\n"
             "[Shaft2]\r\nHMtrl=\r\nVMtrl=Ш\r\n",
             form, model);
    ASSERT_EQ(model.In.Segments.size(), 3u);
    const auto& s = model.In.Segments;
    EXPECT_EQ(s[0].HMtrl, "Штукатурка");
    EXPECT_EQ(s[0].HMtrlIdx, 4);
    // An unknown letter and an empty letter both load as Металл, index 1. Lower and upper case
    // pick the same material.
    EXPECT_EQ(s[0].VMtrl, "Металл");
    EXPECT_EQ(s[0].VMtrlIdx, 1);
    EXPECT_EQ(s[0].ValveF, 0);  // not in the damper table
    EXPECT_EQ(s[0].ValveZ, 0);
    EXPECT_EQ(s[1].VMtrl, "Кирпич");
    EXPECT_EQ(s[1].ValveF, 0);    // a middle segment takes segment 0's damper
    // Segment 1's own Б and its 1000 x 500 damper (0.46 on its own, as below) give way to segment
    // 0's values, while its own VMtrl letter is kept.
    EXPECT_EQ(s[1].HMtrl, "Штукатурка");
    EXPECT_EQ(s[2].HMtrl, "Металл");
    EXPECT_EQ(s[2].VMtrlIdx, 4);

    LoadText("[Shaft0]\r\nValveW=1000\r\nValveH=500\r\nValveDO=1\r\n", form, model);
    EXPECT_EQ(model.In.Segments[0].ValveF, 0.46);
    EXPECT_EQ(model.In.Segments[0].ValveZ, 0.28);
}

TEST(ExhaustProjectTest, FileErrorsChangeNothing) {
    ScopedDS ds(',');
    ExhaustForm form;
    form.EditProjectName = "kept";
    ExhaustModel model;
    // A missing file throws before anything is assigned, so the form keeps its name and the model
    // its two default segments.
    EXPECT_THROW(ExhaustProjectLoad(DataFile("no_such_project.exhprj"), form, model), FileError);
    EXPECT_EQ(form.EditProjectName, "kept");
    EXPECT_EQ(model.In.Segments.size(), 2u);

    form.EditWindSpeed = "7";
    EXPECT_THROW(ExhaustProjectSave("/nonexistent-dir/x.exhprj", form, model), FileError);
    // When the write fails, the edited wind speed is not committed to the model.
    EXPECT_EQ(model.In.WindSpeed, 2);

    form.EditWindSpeed = ",";
    // An unparseable field throws ConversionError from text building alone and leaves the model as
    // it was.
    EXPECT_THROW(ExhaustProjectText(form, model, Moment(1, 2, 3)), ConversionError);
    EXPECT_EQ(model.In.WindSpeed, 2);

    const auto dir = test::NewTempFolder("velmora_exh_project_test");
    const std::string path = (dir / "p.exhprj").string();
    form.EditWindSpeed = "3,5";
    ExhaustProjectSave(path, form, model);
    // A successful save commits the form's values into the model.
    EXPECT_EQ(model.In.WindSpeed, 3.5);
    ExhaustForm f2;
    ExhaustModel m2;
    ExhaustProjectLoad(path, f2, m2);
    EXPECT_EQ(f2.EditWindSpeed, "3,5");
    EXPECT_EQ(f2.EditProjectName, "kept");
    std::filesystem::remove_all(dir);
}

TEST(ExhaustProjectTest, FileNames) {
    ExhaustForm form;
    EXPECT_EQ(ExhaustProposedFileName(form), "");
    form.EditProjectName = "Дом: корпус 2/3";
    // ':' and '/' each become a space, hence the double space, and the .exhprj extension is
    // appended. An empty project name proposes no name at all.
    EXPECT_EQ(ExhaustProposedFileName(form), "Дом  корпус 2 3.exhprj");
    EXPECT_EQ(ExhaustProjectPath("/tmp/a"), "/tmp/a.exhprj");
    // The extension is added only when the file name has none; a dot in a directory name does not
    // count.
    EXPECT_EQ(ExhaustProjectPath("/tmp/a.txt"), "/tmp/a.txt");
    EXPECT_EQ(ExhaustProjectPath("/tmp.d/a"), "/tmp.d/a.exhprj");
    // The .SMKPRJ extension is accepted as well as .exhprj, but the .incprj extension is not.
    EXPECT_TRUE(IsExhaustProjectPath("x.SMKPRJ"));
    EXPECT_TRUE(IsExhaustProjectPath("x.exhprj"));
    EXPECT_FALSE(IsExhaustProjectPath("x.incprj"));
}

TEST(ExhaustProjectTest, SamplesLoad) {
    ScopedDS ds(',');
    ExhaustForm form;
    ExhaustModel model;
    // VELMORA_SAMPLES points at the shipped sample projects.
    ExhaustProjectLoad(std::string(VELMORA_SAMPLES) + "/Офис_коридор_5_этажей.exhprj", form, model);
    EXPECT_EQ(model.In.Segments.size(), 4u);
    EXPECT_TRUE(form.rbCalcCorridor);
    EXPECT_TRUE(form.rbLivingBuilding);
    EXPECT_EQ(form.EditRoomHeight, "3,9");
}

}  // namespace
}  // namespace velmora
