/*
 * Checks the inlet project file end to end. InletProjectText turns a form and an InletInput into
 * INI-style text: CRLF line ends and a comment header stamped with a given time. IniFile::Parse
 * with InletProjectLoad reads that text back into a form and input, and InletProjectSave with
 * InletProjectLoad do the same through a file on disk. The tests pin the exact bytes of a new
 * window's file, the sections each variant writes, and round trips for every variant under both
 * decimal separators. They also cover the reader's tolerance and defaults, failures that must
 * leave state untouched, and proposed file names. ScopedDS sets the decimal separator for a test's
 * scope, so expected numbers follow it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/inlet/InletProject.h"
#include "core/inlet/InletRun.h"
#include "core/platform/Errors.h"
#include "core/platform/FileIO.h"
#include "core/platform/IniFile.h"
#include "core/platform/Regional.h"
#include "tests/core/TestSupport.h"

namespace velmora {
namespace {

using test::ScopedDS;

// Builds a fixed calendar moment for the header stamp, with the year counted from 1900 and the
// month from zero as std::tm requires; only the clock fields vary between calls, so a test can
// compare a stamp with and without a time.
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

// Sets the regional short date and long time formats the file header prints with, so the expected
// stamp has a day.month.year order and a 24-hour time whatever formats were set before.
struct RussianDates {
    RussianDates() {
        regional::SetShortDateFormat("dd.MM.yyyy");
        regional::SetLongTimeFormat("HH:mm:ss");
    }
};

// Pins the whole text of a new window's file with ',' as separator: decimals such as 0,8 and 16,84
// use it, the padded project name is written trimmed, every line ends in CRLF, and only the SW-OG
// variant's sections appear.
TEST(InletProject, NewWindowAboveGroundStairwellFileByteForByte) {
    ScopedDS ds(',');
    RussianDates dates;
    InletForm form;
    InletInput in;
    form.EditProjectName = "  Дом 1  ";
    form.EditSystemName = "П1";
    // Besides returning the text, the call stores the trimmed project name into the InletInput
    // passed in, which is checked right after.
    const std::string text = InletProjectText(form, in, Moment(10, 5, 7));
    const std::string expected =
        ";\r\n; Inlet Smoke Removal Project\r\n"
        "; Created by Velmora, v. 1.0/22.11 (Kelmoor, QRT) on 16.12.2026 10:05:07\r\n;\r\n"
        "[Project]\r\nName=Дом 1\r\nSystem=П1\r\nVariant=SW-OG\r\n"
        "Descr1=Приточная противодымная вентиляция\r\n"
        "Descr2=Подача воздуха в лестничную клетку надземной части\r\n\r\n"
        "[Terms]\r\nTerm1=0\r\nTerm2=1\r\nTerm3=1\r\nTerm4=0\r\n\r\n"
        "[Building]\r\nFloorQty=16\r\nFloor2L=5\r\nFloorH=3\r\nSWQty=3\r\n\r\n"
        "[Air]\r\nKWW=0,8\r\nKW0=-0,6\r\nAirTempI=20\r\nAirTempO=-26\r\nWindSpeed=2\r\nGasMExps=6\r\n\r\n"
        "[StairWell]\r\nCutFloor=0\r\nProjArea=16,84\r\nXIs=60\r\nODoorArea=1,89\r\nODoorH=2,1\r\nODoorSQty=1\r\n"
        "ODoorXid=2,44\r\nOTambXir=4\r\nDoorwayArea=1,89\r\nDoorwayH=2,1\r\nDoorGasProof=0\r\nDoorResist=0\r\n"
        "WinAirPenet=6\r\nWindowArea=2,5\r\n\r\n"
        "[FanData]\r\nH0Above=5\r\nH0Below=1\r\nPdsAbove=60\r\nPdsBelow=150\r\n";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(in.ProjectName, "Дом 1");

    // at midnight the date alone
    const std::string midnight = InletProjectText(form, in, Moment(0, 0, 0));
    // The search includes the CRLF directly after the date, so any time printed after it would
    // make find fail.
    EXPECT_NE(midnight.find("(Kelmoor, QRT) on 16.12.2026\r\n"), std::string::npos);
}

TEST(InletProject, EveryVariantRoundTrips) {
    // edits of the variant (project names included) that a file carries, and the radio
    // buttons that differ from a new window's once the file is loaded: the variant
    // group (2 unless SW-OG), and the variant's own pairs, shaft kind and tambour kind
    const size_t kEdits[kInletVariantCount] = {29, 23, 32, 23, 23};
    const size_t kRadios[kInletVariantCount] = {0 + 10, 2 + 2, 2 + 2 + 8, 2 + 2, 2};
    // Both separators are tried because decimal edits are written with the active separator and
    // must read back to the same text.
    for (char sep : {',', '.'}) {
        ScopedDS ds(sep);
        for (int v = 0; v < kInletVariantCount; ++v) {
            // every control differs from a new window's and from every other control
            InletForm saved;
            // Each edit gets a distinct number from 100 upward, so a value read back can only
            // match its own control and a mix-up between two fields shows as a mismatch.
            int n = 100;
            for (const auto& e : InletFormEdits()) saved.*e.member = std::to_string(n++);
            // These two edits get a decimal written with the current separator, so the round trip
            // also covers non-integer values.
            saved.EditOGFloorHeight = test::WithDS("3,25", sep);
            saved.EditLiftCageKoefXil = test::WithDS("0,5", sep);
            // Every radio is flipped first, then the variant, lift type and tambour variant groups
            // are set through their Check helpers so those groups hold the chosen buttons.
            for (const auto& r : InletFormRadios()) saved.*r.member = !(saved.*r.member);
            CheckVariantRadio(saved, v);
            CheckLiftTypeRadio(saved, 1);
            CheckTmbrVariantRadio(saved, 7);
            InletInput in;
            // The same stamp time is used here and at the re-save below, so the two texts can be
            // compared whole.
            const std::string text = InletProjectText(saved, in, Moment(12, 0, 0));

            // loaded into a new window: this variant's controls come back, the others keep their defaults
            const InletForm fresh;
            InletForm loaded;
            InletInput back;
            InletProjectLoad(IniFile::Parse(text), loaded, back);
            size_t edits = 0, radios = 0;
            for (const auto& e : InletFormEdits()) {
                // Saved values all differ from a new window's, so an edit that equals neither
                // means the loader wrote a wrong value into it.
                const bool fromFile = loaded.*e.member == saved.*e.member;
                EXPECT_TRUE(fromFile || loaded.*e.member == fresh.*e.member) << e.name;
                edits += fromFile;
            }
            // A radio has only two states, so counting those that differ from a new window counts
            // exactly the radios the file set.
            for (const auto& r : InletFormRadios()) radios += loaded.*r.member != fresh.*r.member;
            EXPECT_EQ(edits, kEdits[v]) << v;
            EXPECT_EQ(radios, kRadios[v]) << v;
            // The variant must come back both through the radio group, via VariantFromRadios, and
            // in the input's Variant field.
            EXPECT_EQ(VariantFromRadios(loaded), v);
            EXPECT_EQ(back.Variant, v);
            // After loading, FanFlow reads 0: no fan result comes back from the file into the
            // input.
            EXPECT_EQ(back.FanFlow, 0);
            // saving the loaded page again gives the same file
            EXPECT_EQ(InletProjectText(loaded, back, Moment(12, 0, 0)), text) << v;
        }
    }
}

// The expected lists are compared as ordered vectors, so both which sections each variant writes
// and their order in the text are fixed here; Terms is absent for variants 1 and 4.
TEST(InletProject, OnlyTheChosenVariantsSections) {
    InletForm form;
    InletInput in;
    // The lambda reuses one form and input and changes only the variant radio before each save.
    const auto sections = [&](int v) {
        CheckVariantRadio(form, v);
        return IniFile::Parse(InletProjectText(form, in, Moment(1, 2, 3))).Sections();
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(sections(0), (V{"Project", "Terms", "Building", "Air", "StairWell", "FanData"}));
    EXPECT_EQ(sections(1), (V{"Project", "Building", "Air", "StairWell", "FanData"}));
    EXPECT_EQ(sections(2), (V{"Project", "Terms", "Building", "Shaft", "Air", "FanData"}));
    EXPECT_EQ(sections(3), (V{"Project", "Terms", "Building", "Air", "Tambour", "Screen", "FanData"}));
    EXPECT_EQ(sections(4), (V{"Project", "Building", "Air", "Room", "FanData"}));
}

// An underground height typed as negative is written positive, and the absolute value also goes
// into in.UGFloorH, while the form's edit keeps the text as typed.
TEST(InletProject, UndergroundHeightsAreSavedAbsolute) {
    ScopedDS ds('.');
    InletForm form;
    InletInput in;
    CheckVariantRadio(form, 1);
    form.EditUGFloorHeight = "-3.3";
    const IniFile ini = IniFile::Parse(InletProjectText(form, in, Moment(1, 2, 3)));
    EXPECT_EQ(ini.Value("Building", "FloorH"), "3.3");
    EXPECT_EQ(in.UGFloorH, 3.3);
    EXPECT_EQ(form.EditUGFloorHeight, "-3.3");
    CheckVariantRadio(form, 4);
    form.EditZoneUGFloorHeight = "-2";
    // The safe-zone variant's own underground height goes to Building/UGFloorH, likewise without
    // its sign.
    EXPECT_EQ(IniFile::Parse(InletProjectText(form, in, Moment(1, 2, 3))).Value("Building", "UGFloorH"), "2");
}

// A hand-made file pins the reader's rules: section names, key names and the variant code match
// regardless of case, and values are trimmed. A term radio is set only when the value starts with
// '1', and numbers that don't parse fall back to the reader's defaults. A value written with '.'
// still reads on a ',' system.
TEST(InletProject, ReadingRulesAndDefaults) {
    ScopedDS ds(',');
    const std::string text =
        "[project]\r\nname=  Дом  \r\nVARIANT=sw-og\r\n"
        "[Terms]\r\nTerm1=true\r\nTerm2=1\r\nTerm3=10\r\nTerm4=\r\n"
        "[Building]\r\nFloorQty=x\r\nFloor2L=5.0.1\r\nFloorH=3.5\r\n"
        "[Air]\r\nAirTempI=18,5\r\n"
        "[StairWell]\r\nCutFloor=-4\r\nDoorResist=0\r\n"
        "[FanData]\r\nPdsBelow=1E-6\r\n";
    InletForm form;
    // Pre-filled values show what the load overwrites: the cutting floor is cleared, while another
    // variant's zone field keeps its text.
    form.EditSWCuttingFloor = "3";
    form.EditZonePh_2 = "keep";
    InletInput in;
    InletProjectLoad(IniFile::Parse(text), form, in);
    EXPECT_EQ(form.EditProjectName, "Дом");
    EXPECT_EQ(in.Variant, 0);
    EXPECT_FALSE(form.rbSWJoinWall);  // "true" is not "1"
    EXPECT_TRUE(form.rbSWNotJoinWall);
    EXPECT_TRUE(form.rbSWWithExit);
    EXPECT_TRUE(form.rbFirstFloorNotJoinSW);  // first character "1"
    EXPECT_TRUE(form.rbExitsToSWViaTambour);  // empty: the reader's default, true
    EXPECT_EQ(form.EditOGFloorQty, "9");      // read defaults of the reader
    EXPECT_EQ(form.EditSecondFloorLevel, "4,35");
    EXPECT_EQ(form.EditOGFloorHeight, "3,5");
    EXPECT_EQ(form.EditInsideAirTemp, "18,5");
    EXPECT_EQ(form.EditWindSpeed, "5");
    EXPECT_EQ(form.EditSWCuttingFloor, "");
    // A negative cut floor leaves the edit empty but still reaches the input as -4.
    EXPECT_EQ(in.CutFloor, -4);
    // A door resistance of 0 shows as an empty edit.
    EXPECT_EQ(form.EditClosedDoorSpecResist, "");
    // Scientific notation is accepted and shown back as a plain decimal with the active separator.
    EXPECT_EQ(form.EditOGPdsBelow, "0,000001");
    EXPECT_EQ(form.EditZonePh_2, "keep");  // another variant's control
    // Loading also switches the page control to tshStart.
    EXPECT_EQ(form.PageControlSmk, "tshStart");

    // a tiny value put into a control calculates as itself
    InletModel model;
    model.Input = in;
    RecordingPrompt prompt;
    // InletRun parses the form's text into model.Input; the check below shows that the edit
    // 0,000001 gives exactly 1e-6 rather than rounding to zero.
    InletRun(form, model, prompt);
    EXPECT_EQ(model.Input.PdsBelow, 1e-6);
}

// An unrecognised variant code falls back to variant 0 with the above-ground stairwell radio on;
// Lift, written in mixed case, still selects the lift variant.
TEST(InletProject, UnknownVariantAndRadioCodes) {
    InletForm form;
    InletInput in;
    InletProjectLoad(IniFile::Parse("[Project]\r\nVariant=ZONES\r\n"), form, in);
    EXPECT_EQ(in.Variant, 0);
    EXPECT_TRUE(form.rbOverGndStair);

    // The same form is reused across these loads, so each check also shows which radios a later
    // load clears; here Term4=7 ends as LiftType 3 with rbLiftUG on, and LCageXil=0 stays "0" in
    // its edit.
    InletProjectLoad(IniFile::Parse("[Project]\r\nVariant=Lift\r\n[Terms]\r\nTerm4=7\r\n[Shaft]\r\nLCageXil=0\r\n"),
                     form, in);
    EXPECT_TRUE(form.rbLift);
    EXPECT_FALSE(form.rbOverGndStair);
    EXPECT_TRUE(form.rbLiftUG);
    EXPECT_EQ(in.LiftType, 3);
    EXPECT_EQ(form.EditLiftCageKoefXil, "0");
    EXPECT_EQ(form.EditLiftShaftDoorSpecResist, "0");
    EXPECT_TRUE(form.rbLiftJoinWall);  // the reader's defaults
    EXPECT_FALSE(form.rbLiftBelowFenceHall);
    EXPECT_EQ(form.EditLiftCageQty, "3");

    // A tambour code of 12 stays in the input as 12 but selects rbTmbrVar0; a later code of 9
    // selects rbTmbrVar9 and clears rbTmbrVar0.
    InletProjectLoad(IniFile::Parse("[Project]\r\nVariant=TAMBOUR\r\n[Terms]\r\nTmbrVariant=12\r\n"), form, in);
    EXPECT_TRUE(form.rbTmbrVar0);
    EXPECT_EQ(in.TmbrVariant, 12);
    InletProjectLoad(IniFile::Parse("[Project]\r\nVariant=TAMBOUR\r\n[Terms]\r\nTmbrVariant=9\r\n"), form, in);
    EXPECT_TRUE(form.rbTmbrVar9);
    EXPECT_FALSE(form.rbTmbrVar0);
}

// Loads a sample project from disk under each separator: the file's decimals must give the same
// doubles and show in the edits with the active separator.
TEST(InletProject, SampleFilesLoadWithEitherSeparator) {
    const std::string path = std::string(VELMORA_SAMPLES) + "/Лестничная_клетка_Н2.incprj";
    for (char sep : {'.', ','}) {
        ScopedDS ds(sep);
        InletForm form;
        InletInput in;
        // This overload takes a path and reads the file itself rather than a parsed IniFile.
        InletProjectLoad(path, form, in);
        EXPECT_EQ(in.Variant, 0);
        EXPECT_EQ(form.EditSystemName, "ПД-1");
        EXPECT_EQ(form.EditSecondFloorLevel, test::WithDS("4,2", sep));
        EXPECT_EQ(in.Floor2L, 4.2);
        EXPECT_EQ(in.WindSpeed, 4.1);
        EXPECT_EQ(in.CutFloor, 9);
        EXPECT_EQ(form.EditSWCuttingFloor, "9");
        EXPECT_TRUE(form.rbFirstFloorJoinSW);
        EXPECT_EQ(form.EditClosedDoorSpecResist, "");
    }
    // a file written with "." reads the same on a "," system
    ScopedDS ds(',');
    InletForm form;
    InletInput in;
    InletProjectLoad(IniFile::Parse("[Project]\r\nVariant=SW-UG\r\n[Building]\r\nFloorH=3.3\r\n"), form, in);
    EXPECT_EQ(in.UGFloorH, 3.3);
    EXPECT_EQ(form.EditUGFloorHeight, "3,3");
}

// A failed load or save throws FileError and leaves the form and input as they were; the input
// takes the form's values only when a save succeeds, as the OGFloorQty checks before and after
// show.
TEST(InletProject, FileErrorsChangeNothing) {
    InletForm form;
    InletInput in;
    form.EditProjectName = "старый";
    EXPECT_THROW(InletProjectLoad(std::string(VELMORA_TEST_DATA) + "/нет_такого.incprj", form, in), FileError);
    EXPECT_EQ(form.EditProjectName, "старый");

    const std::filesystem::path dir = test::NewTempFolder("velmora_inlet_project_test");
    const std::string missingFolder = (dir / "нет" / "p.incprj").string();
    form.EditOGFloorQty = "12";
    EXPECT_THROW(InletProjectSave(missingFolder, form, in), FileError);
    EXPECT_EQ(in.OGFloorQty, 16);  // nothing stored

    // a save over an existing file replaces it, and loading gives the page back
    const std::string path = (dir / "p.incprj").string();
    // A placeholder file at the target path shows that a save replaces existing content rather
    // than failing on it.
    WriteFileAtomic(path, "old");
    InletProjectSave(path, form, in);
    EXPECT_EQ(in.OGFloorQty, 12);
    InletForm loaded;
    InletInput back;
    InletProjectLoad(path, loaded, back);
    EXPECT_EQ(loaded.EditOGFloorQty, "12");
    EXPECT_EQ(loaded.EditProjectName, "старый");
    const std::string bytes = ReadWholeFile(path);
    // The saved file begins with the header's first comment line and ends with CRLF, matching the
    // text InletProjectText builds.
    EXPECT_EQ(bytes.substr(0, 3), ";\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    std::filesystem::remove_all(dir);
}

// An empty project name proposes no file name, and ':' and '/' each become a space.
// InletProjectPath appends .incprj only when the last path part has no extension, so a dot in a
// folder name is ignored under either slash style, and another extension is kept.
TEST(InletProject, FileNames) {
    InletForm form;
    EXPECT_EQ(InletProposedFileName(form), "");
    form.EditProjectName = "Дом: корпус 1/2";
    EXPECT_EQ(InletProposedFileName(form), "Дом  корпус 1 2.incprj");
    EXPECT_EQ(InletProjectPath("/tmp/дом"), "/tmp/дом.incprj");
    EXPECT_EQ(InletProjectPath("/tmp/дом.isrprj"), "/tmp/дом.isrprj");
    EXPECT_EQ(InletProjectPath("/tmp/a.b/дом"), "/tmp/a.b/дом.incprj");
    EXPECT_EQ(InletProjectPath("C:\\a.b\\дом"), "C:\\a.b\\дом.incprj");
}

}  // namespace
}  // namespace velmora
