/*
 * Tests the smoke-inlet window model and its run. It checks the default edit texts under each
 * decimal separator and the table binding every edit name to its field. Radio defaults must agree
 * with InletInput's defaults, and variant codes and radio helpers must map both ways with
 * fallbacks for bad input. InletSetDefaults resets the form and model and writes the input heading
 * into the report. InletRun reads the form into model.Input and appends to the report. A run fails
 * on another page, and a conversion error leaves form and model unchanged.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/inlet/InletForm.h"
#include "core/inlet/InletInput.h"
#include "core/inlet/InletRun.h"
#include "core/inlet/InletVariants.h"
#include "core/platform/Errors.h"
#include "core/report/ReportRtf.h"
#include "tests/core/TestSupport.h"

namespace velmora {
namespace {

using test::ScopedDS;

TEST(InletForm, NewWindowShowsTheDefaultsWithTheRegionalSeparator) {
    // Fractional defaults are built with the active separator, while whole numbers such as "16"
    // read the same under both.
    for (char ds : {',', '.'}) {
        ScopedDS scoped(ds);
        const InletForm f;
        const std::string dot(1, ds);
        // a shared field in every variant's control
        for (const std::string* e : {&f.EditOGFloorQty, &f.EditLiftOGFloorQty, &f.EditTmbrOGFloorQty,
                                     &f.EditZoneOGFloorQty})
            EXPECT_EQ(*e, "16");
        // Inside air temperature is likewise repeated on every variant's page.
        for (const std::string* e : {&f.EditInsideAirTemp, &f.EditLiftInsideAirTemp, &f.EditTmbrInsideAirTemp,
                                     &f.EditZoneInsideAirTemp})
            EXPECT_EQ(*e, "20");
        // Negative defaults keep their minus sign.
        EXPECT_EQ(f.EditOutsideAirTemp, "-26");
        EXPECT_EQ(f.EditSWProjArea, "16" + dot + "84");
        EXPECT_EQ(f.EditKoefW0, "-0" + dot + "6");
        EXPECT_EQ(f.EditLiftKoefW0, "-0" + dot + "6");
        EXPECT_EQ(f.EditTmbrNozzleWidth, "0" + dot + "03");
        EXPECT_EQ(f.EditZonePh_2, "0" + dot + "1");
        EXPECT_EQ(f.EditUGFloorQty, "2");
        EXPECT_EQ(f.EditLiftLevelFinish, "16");
        // the documented empty fields and the shown zeros
        EXPECT_EQ(f.EditSWCuttingFloor, "");
        EXPECT_EQ(f.EditClosedDoorSpecResist, "");
        EXPECT_EQ(f.EditLiftCageKoefXil, "");
        EXPECT_EQ(f.EditLiftShaftDoorSpecResist, "");
        EXPECT_EQ(f.EditLiftHallDoorSpecResist, "");
        EXPECT_EQ(f.EditTmbrDoorSpecResist, "0");
        EXPECT_EQ(f.EditTmbrShaftDoorSpecResist, "0");
        EXPECT_EQ(f.EditZoneStayDoor1SpecResist, "0");
        EXPECT_EQ(f.EditProjectName, "");
        EXPECT_EQ(f.EditSystemName, "");
    }
}

TEST(InletForm, EveryEditHasADefaultExceptTheDocumentedEmptyOnes) {
    const InletForm f;
    // Only these seven edits may start empty. Any other empty edit, or any of these holding text,
    // fails.
    const std::set<std::string> empty = {"EditProjectName",         "EditSystemName",
                                         "EditSWCuttingFloor",      "EditClosedDoorSpecResist",
                                         "EditLiftCageKoefXil",     "EditLiftShaftDoorSpecResist",
                                         "EditLiftHallDoorSpecResist"};
    std::set<std::string> names;
    // Each binding pairs a name with a pointer to a string member, read through f.*b.member.
    // insert().second is false on a repeated name.
    for (const auto& b : InletFormEdits()) {
        EXPECT_TRUE(names.insert(b.name).second) << b.name;
        EXPECT_EQ((f.*b.member).empty(), empty.count(b.name) == 1) << b.name;
    }
    // Adding an edit to the form means adding it to the table and raising this count.
    EXPECT_EQ(names.size(), 106u);
}

TEST(InletForm, RadioDefaultsMatchTheRecord) {
    const InletForm f;
    const InletInput d;
    // A run from a fresh window must read the record's defaults, so each radio group is checked
    // against InletInput.
    EXPECT_EQ(VariantFromRadios(f), 0);
    EXPECT_EQ(f.rbSWJoinWall, d.Term1);
    EXPECT_EQ(f.rbSWWithExit, d.Term2);
    EXPECT_EQ(f.rbFirstFloorNotJoinSW, d.Term3);
    EXPECT_EQ(f.rbExitsToSWViaTambour, d.Term4);
    EXPECT_EQ(f.rbDoorIsGasProof, d.DoorGasProof);
    EXPECT_EQ(LiftTypeFromRadios(f), d.LiftType);
    EXPECT_EQ(f.rbLiftJoinWall, d.LiftJoinWall);
    EXPECT_EQ(f.rbLiftMainFenceHall, d.Term0H1);
    EXPECT_EQ(f.rbLiftAboveFenceHall, d.Term0HAbv);
    EXPECT_EQ(f.rbLiftBelowFenceHall, d.Term0HBlw);
    EXPECT_EQ(TmbrVariantFromRadios(f), d.TmbrVariant);
    // each pair has exactly one checked
    EXPECT_NE(f.rbSWJoinWall, f.rbSWNotJoinWall);
    EXPECT_NE(f.rbLiftBelowFenceHall, f.rbLiftBelowFenceHallNo);
    // InletRun only runs on this page.
    EXPECT_EQ(f.PageControlSmk, "tshStart");
}

TEST(InletVariant, CodesAndRadios) {
    // Codes match ignoring letter case but otherwise exactly. A trailing space, a plural or a
    // Cyrillic word falls back to 0.
    EXPECT_EQ(VariantFromCode("lift"), 2);
    EXPECT_EQ(VariantFromCode("LIFT"), 2);
    EXPECT_EQ(VariantFromCode("Sw-Ug"), 1);
    EXPECT_EQ(VariantFromCode("zone"), 4);
    EXPECT_EQ(VariantFromCode("tambour"), 3);
    EXPECT_EQ(VariantFromCode(""), 0);
    EXPECT_EQ(VariantFromCode("ZONES"), 0);
    EXPECT_EQ(VariantFromCode("LIFT "), 0);
    EXPECT_EQ(VariantFromCode("ЛИФТ"), 0);

    EXPECT_EQ(VariantCode(0), "SW-OG");
    EXPECT_EQ(VariantCode(3), "TAMBOUR");
    EXPECT_EQ(VariantCode(4), "ZONE");
    // Variant numbers out of range get the code of variant 0.
    EXPECT_EQ(VariantCode(5), "SW-OG");
    EXPECT_EQ(VariantCode(-1), "SW-OG");
    // Every variant's code parses back to the same number.
    for (int v = 0; v < kInletVariantCount; ++v) EXPECT_EQ(VariantFromCode(VariantCode(v)), v);
    EXPECT_EQ(VariantText(2), "Подача воздуха в лифтовую шахту");

    InletForm f;
    f.rbOverGndStair = false;
    // With no radio checked the variant reads as 0. With several checked, the first in order wins,
    // so tambour 3 beats zone 4.
    EXPECT_EQ(VariantFromRadios(f), 0);  // none checked
    f.rbTambour = f.rbSafeZone = true;
    EXPECT_EQ(VariantFromRadios(f), 3);  // the first checked
    // CheckVariantRadio checks the given radio and clears the rest of the group.
    CheckVariantRadio(f, 4);
    EXPECT_EQ(VariantFromRadios(f), 4);
    EXPECT_FALSE(f.rbTambour);

    // An out-of-range tambour variant checks variant 0's radio.
    CheckTmbrVariantRadio(f, 12);
    EXPECT_TRUE(f.rbTmbrVar0);
    CheckTmbrVariantRadio(f, 7);
    EXPECT_TRUE(f.rbTmbrVar7);
    EXPECT_FALSE(f.rbTmbrVar0);
    EXPECT_EQ(TmbrVariantFromRadios(f), 7);
    f.rbTmbrVar7 = false;
    EXPECT_EQ(TmbrVariantFromRadios(f), 0);  // none checked

    CheckLiftTypeRadio(f, 1);
    EXPECT_EQ(LiftTypeFromRadios(f), 1);
    // An out-of-range lift type checks rbLiftUG, which reads back as type 3.
    CheckLiftTypeRadio(f, 7);
    EXPECT_TRUE(f.rbLiftUG);
    EXPECT_EQ(LiftTypeFromRadios(f), 3);
}

const std::string kHeadingInput =
    "\\pard\\fi708\\b\\f0\\fs22\\par\\par "
    "\\u1048?\\u1057?\\u1061?\\u1054?\\u1044?\\u1053?\\u1067?\\u1045? "
    "\\u1044?\\u1040?\\u1053?\\u1053?\\u1067?\\u1045?\\par\\pard\\fi118\\b0";

TEST(InletRun, NewWindowShowsTheTitleAndTheInputHeadingOnly) {
    InletForm form;
    InletModel model;
    // A non-default value is set first so the reset can be seen.
    model.Input.FanFlow = 5;
    form.EditSystemName = "old";
    InletSetDefaults(form, model);
    EXPECT_EQ(model.ReportBody.bytes(), kHeadingInput);
    EXPECT_EQ(model.Input.FanFlow, 0);
    EXPECT_EQ(form.EditSystemName, "");
    ReportBuffer expected, body;
    body.append(kHeadingInput);
    // ReportDoc must equal the heading body assembled with the report title and an empty system
    // name.
    ReportAssemble(expected, body, kInletReportTitle, "");
    EXPECT_EQ(model.ReportDoc.bytes(), expected.bytes());
}

TEST(InletRun, ProjectLinesWithAnEmptyProjectName) {
    InletForm form;
    InletModel model;
    RecordingPrompt prompt;
    InletSetDefaults(form, model);
    CheckVariantRadio(form, 1);
    form.EditSystemName = "П1";
    InletRun(form, model, prompt);
    EXPECT_EQ(model.Input.Variant, 1);
    const std::string& body = model.ReportBody.bytes();
    // The project block is written even with an empty name: label, four spaces, and then nothing
    // before \b0.
    const std::string project =
        "\\par\\b \\u1053?\\u1072?\\u1079?\\u1074?\\u1072?\\u1085?\\u1080?\\u1077? "
        "\\u1087?\\u1088?\\u1086?\\u1077?\\u1082?\\u1090?\\u1072?:    \\b0\\par ";
    // The project block directly follows the input heading.
    ASSERT_EQ(body.substr(0, kHeadingInput.size()), kHeadingInput);
    EXPECT_EQ(body.substr(kHeadingInput.size(), project.size()), project);
    // the variant line follows with the variant's text
    EXPECT_NE(body.find(RTFEscape("\\par\\b Вариант:    Подача воздуха в лестничную клетку подземной части"
                                  "\\b0\\par ")),
              std::string::npos);
    // the title row carries the system name
    EXPECT_NE(model.ReportDoc.bytes().find(RTFEscape("Название системы:    П1")), std::string::npos);
    // This valid input raises no prompt.
    EXPECT_TRUE(prompt.entries().empty());
}

TEST(InletRun, OnlyTheStartPageRuns) {
    InletForm form;
    InletModel model;
    RecordingPrompt prompt;
    form.PageControlSmk = "tshOther";
    // On any page but the start page the run returns false and the body stays at the heading
    // alone.
    EXPECT_FALSE(InletRun(form, model, prompt));
    EXPECT_EQ(model.ReportBody.bytes(), kHeadingInput);
}

TEST(InletRun, AConversionErrorChangesNothing) {
    InletForm form;
    InletModel model;
    RecordingPrompt prompt;
    InletSetDefaults(form, model);
    // This snapshot is compared after each failed run.
    const std::string doc = model.ReportDoc.bytes();
    // every variant reads its storey count; a count too long for 32 bits fails
    for (int v = 0; v < kInletVariantCount; ++v) {
        // Variants that are not offered are skipped.
        if (!InletVariantAvailable(v)) continue;
        // Each variant works on a fresh copy so one pass cannot leak into the next.
        InletForm page = form;
        CheckVariantRadio(page, v);
        // Eleven digits exceed the largest 32-bit int, 2147483647, which has ten.
        page.EditOGFloorQty = page.EditUGFloorQty = page.EditLiftOGFloorQty = page.EditTmbrOGFloorQty =
            page.EditZoneOGFloorQty = "99999999999";
        const InletForm before = page;
        // The throw comes before anything is written: the form field, ReportDoc and Input.Variant
        // all keep their earlier values.
        EXPECT_THROW(InletRun(page, model, prompt), ConversionError) << v;
        EXPECT_EQ(page.EditOGFloorQty, before.EditOGFloorQty);
        EXPECT_EQ(model.ReportDoc.bytes(), doc);
        EXPECT_EQ(model.Input.Variant, 0);
    }
}

}  // namespace
}  // namespace velmora
