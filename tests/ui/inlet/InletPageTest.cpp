// The inlet input page: its controls, the layout rules of the variants and
// options, hints and tips, and the binding with InletForm.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <memory>

#include "ui/inlet/UnitSmkInVentPageRows.h"
#include "tests/ui/inlet/InletPageFixture.h"

namespace velmora {
namespace {

// ---- the page ---------------------------------------------------------------------

TEST_F(InletPageFixture, AboveGroundStairwellShowsItsGroupsFromTheTop) {
    // The expected list runs top to bottom; gbSWWindows is absent while the stairwell does not
    // adjoin an outer wall.
    const std::vector<std::string> central = {
        "gbProject",       "gbCalcVariant", "gbStairWellWall", "gbStairWellExit", "gbFirstFloorStairWell",
        "gbExitsToSW",     "gbOGBuildParams", "gbAirParams",   "gbWindPress",     "gbStairWell",
        "gbSWOutsideExit", "gbSWDoorways",  "gbOGFanSelect"};
    EXPECT_EQ(VisibleGroups(), central);

    // An outer wall brings in the windows group.
    R("rbSWJoinWall")->click();
    std::vector<std::string> withWindows = central;
    // Inserted before the last entry, so the windows sit just above gbOGFanSelect.
    withWindows.insert(withWindows.end() - 1, "gbSWWindows");
    EXPECT_EQ(VisibleGroups(), withWindows);
}

TEST_F(InletPageFixture, EveryVariantShowsOnlyItsOwnPanel) {
    struct Case {
        const char* radio;
        std::vector<std::string> groups;  // after gbProject and gbCalcVariant
    };
    // The above-ground stairwell is left out; each case lists the groups shown after the two
    // common groups.
    const std::vector<Case> cases = {
        {"rbUnderGndStair",
         {"gbUGBuildParams", "gbAirParams", "gbWindPress", "gbStairWell", "gbSWOutsideExit", "gbSWDoorways",
          "gbUGFanSelect"}},
        {"rbLift",
         {"gbLiftTerm4Type", "gbLiftWall", "gbLiftMainFloor", "gbLiftAboveFloors", "gbLiftBelowFloors",
          "gbLiftOGBuild", "gbLiftShaft", "gbLiftAirParams", "gbLiftWindPress", "gbLiftFanSelect"}},
        {"rbTambour", {"gbTmbrTerm1", "gbTmbrBuild", "gbTmbrAirParams", "gbTmbrTambourParams", "gbTmbrFanSelect"}},
        {"rbSafeZone", {"gbZoneBuild", "gbZoneAirParams", "gbZoneEvac", "gbZoneStay"}},
    };
    for (const Case& c : cases) {
        R(c.radio)->click();
        std::vector<std::string> expected = {"gbProject", "gbCalcVariant"};
        expected.insert(expected.end(), c.groups.begin(), c.groups.end());
        EXPECT_EQ(VisibleGroups(), expected) << c.radio;
        // The pointer difference gives the case's index, so underground is expected as 1, lift 2,
        // tambour 3 and safe zone 4.
        EXPECT_EQ(input.Variant, &c - cases.data() + 1);
    }
}

// Checks three sources against the page: hand-written default texts, the default InletForm through
// its bindings, and the controls named in the tip and switch tables.
TEST_F(InletPageFixture, EveryControlExistsByNameWithItsDefault) {
    // Defaults of a new window worked out from the input record's table.
    const std::map<std::string, std::string> expected = {
        {"EditProjectName", ""},         {"EditSystemName", ""},          {"EditOGFloorQty", "16"},
        {"EditSecondFloorLevel", "5"},   {"EditOGStairWellQty", "3"},     {"EditKoefW0", "-0,6"},
        {"EditSWCuttingFloor", ""},      {"EditSWProjArea", "16,84"},     {"EditClosedDoorSpecResist", ""},
        {"EditLiftCageKoefXil", ""},     {"EditTmbrDoorSpecResist", "0"}, {"EditTmbrNozzleWidth", "0,03"},
        {"EditZonePh_2", "0,1"},         {"EditLiftLevelFinish", "16"},   {"EditInsideAirTemp", "20"},
        {"EditOutsideAirTemp", "-26"},   {"EditZoneStayDoor1SpecResist", "0"}};
    // Decimal defaults are shown with a comma, and several fields start empty.
    for (const auto& [name, text] : expected) EXPECT_EQ(E(name.c_str())->text().toStdString(), text) << name;

    const InletForm defaults;
    for (const InletEditBinding& b : InletFormEdits())
        EXPECT_EQ(E(b.name)->text().toStdString(), defaults.*b.member) << b.name;
    for (const InletRadioBinding& b : InletFormRadios()) EXPECT_EQ(R(b.name)->isChecked(), defaults.*b.member) << b.name;
    for (const inletpage::TipText& t : inletpage::TipTexts())
        EXPECT_NE(page->button(QString::fromUtf8(t.button)), nullptr) << t.button;
    for (const inletpage::SwitchGroup& g : inletpage::SwitchGroups())
        for (const char* name : g.controls) EXPECT_NE(page->control(QString::fromUtf8(name)), nullptr) << name;
    // Panels and speed buttons that appear in no table are checked by name.
    for (const char* name : {"PanStairWell", "PanSW1_OG", "PanSW2_OGUG", "PanSW3_OGUG", "PanLift", "Pan1_OGUGLift",
                             "Pan3_OGUGLift", "PanTambour", "Pan2_Tmbr", "Pan3_Tmbr", "PanSafeZone", "PanelDoorType",
                             "SpeedButtonOpenFile", "SpeedButtonSaveFile"})
        EXPECT_NE(page->control(name), nullptr) << name;
    // Fifteen tool buttons named with the "sbTip" prefix, the same count as the tip table holds.
    EXPECT_EQ(page->findChildren<QToolButton*>(QRegularExpression("^sbTip")).size(), 15);

    auto label = [&](const char* name) {
        auto* l = qobject_cast<QLabel*>(page->control(name));
        return l ? l->text().toStdString() : std::string("<none>");
    };
    EXPECT_EQ(label("LabUGFloorQty"), "Чмсло этажей, Nпэ:");
    EXPECT_EQ(label("LabLiftWall"), "наружной стене");
    EXPECT_EQ(label("LabLiftCageKoefXil1"), "КМС узла \"кабина-шахта\" при");
    EXPECT_EQ(label("LabWinAirPenetrationU"), "кг/(м²∙ч)");
    // Group titles are compared with their leading and trailing spaces.
    EXPECT_EQ(page->group("gbUGBuildParams")->title().toStdString(), " Характеристики подземной части здания ");
    EXPECT_EQ(R("rbTmbrVar8")->text().toStdString(), "в тамбур-шлюзы и лифтовые холлы при выходах из лифтов");
    EXPECT_EQ(R("rbSafeZone")->text().toStdString(), "в помещения зон безопасности");
    EXPECT_EQ(page->button("SpeedButtonOpenFile")->toolTip().toStdString(), "Загрузить проект из файла");
    EXPECT_EQ(page->button("SpeedButtonSaveFile")->toolTip().toStdString(), "Сохранить проект в файл");

    // Heading panels stay hidden; design heights were recorded from the groups.
    for (const char* name : {"PanHdnSW", "PanHdnLift", "PanHdnTambour", "PanHdnZone"})
        EXPECT_TRUE(page->control(name)->isHidden()) << name;
    // Each recorded design height must exceed 40, so none was taken from a collapsed group of
    // height 1 or 2.
    for (const char* name : inletpage::DesignHeightGroups()) EXPECT_GT(page->DesignHeight(name), 40) << name;
}

TEST_F(InletPageFixture, EditsSitInTheirColumnsWithLabelsRightAligned) {
    for (const InletEditBinding& b : InletFormEdits()) {
        QLineEdit* e = E(b.name);
        // The two name fields have their own layout and are left out of the column checks.
        if (std::string(b.name) == "EditProjectName" || std::string(b.name) == "EditSystemName") continue;
        // Every other edit sits in one of two columns, at x 272 or 312, each 49 wide.
        EXPECT_TRUE(e->x() == 272 || e->x() == 312) << b.name << " at " << e->x();
        EXPECT_EQ(e->width(), 49) << b.name;
    }
    // Two-line labels: the first above, the second below, the edit between them.
    auto* l1 = page->control("LabOGH0Below1");
    auto* l2 = page->control("LabOGH0Below2");
    QLineEdit* e = E("EditOGH0Below");
    EXPECT_LT(l1->y(), e->y());
    // The second label's bottom edge lies below the edit's bottom edge.
    EXPECT_GT(l2->y() + l2->height(), e->y() + e->height());
    // The label ends at or left of the edit's left edge.
    EXPECT_LE(l1->x() + l1->width(), e->x());
    EXPECT_TRUE(qobject_cast<QLabel*>(l1)->alignment() & Qt::AlignRight);
    // The unit after the edit, the tip after the unit.
    auto* unit = page->control("LabOGH0AboveU");
    auto* tip = page->control("sbTipOGH0Above");
    // 49 is the edit width, so the unit label starts at or after the edit's right edge.
    EXPECT_GE(unit->x(), E("EditOGH0Above")->x() + 49);
    EXPECT_GE(tip->x(), unit->x() + unit->width());
    // The tip must end within 474, the page width used in the tip test.
    EXPECT_LE(tip->x() + tip->width(), 474);
}

// ---- a new window and the stairwell rules -------------------------------------------

bool Grey(const QLineEdit* e) {
    // A switched-off edit is painted with the application's button colour as its base, which is
    // what makes it look grey.
    return e->palette().color(QPalette::Base) == QApplication::palette().color(QPalette::Button);
}

TEST_F(InletPageFixture, NewWindowStateBeforeAndAfterFirstActivation) {
    // Before the first activation nothing is collapsed yet.
    InletModel freshModel;
    // Built without the fixture's activation, to show what construction alone sets up.
    TSmkInVentPage fresh(freshModel);
    EXPECT_FALSE(fresh.IsCollapsed("PanLift"));
    // The switch rules already ran at construction: with no cut storey, the lower-head edit is
    // off.
    EXPECT_FALSE(fresh.IsSwitchedOn("EditOGH0Below"));  // the cut-storey rule ran at creation
    EXPECT_TRUE(fresh.IsSwitchedOn("EditOGStairWellQty"));

    // After it: the above-ground stairwell with the central-core defaults.
    for (const char* name : {"PanLift", "PanTambour", "PanSafeZone", "gbSWWindows", "gbUGBuildParams", "gbUGFanSelect"})
        EXPECT_TRUE(Collapsed(name)) << name;
    for (const char* name : {"PanStairWell", "PanSW1_OG", "gbOGFanSelect"}) EXPECT_FALSE(Collapsed(name)) << name;
    // In the central core default the wind edits are off and greyed.
    for (const char* name : {"EditWindSpeed", "EditKoefWW", "EditKoefW0"}) {
        EXPECT_FALSE(On(name)) << name;
        EXPECT_TRUE(Grey(E(name))) << name;
    }
    EXPECT_FALSE(On("LabWindSpeedU"));
    for (const char* name : {"EditOGH0Below", "EditOGPdsBelow", "LabOGPdsBelow2"}) EXPECT_FALSE(On(name)) << name;
    EXPECT_TRUE(On("EditSWCuttingFloor"));
    EXPECT_FALSE(Grey(E("EditSWCuttingFloor")));
    // Switching an edit off keeps its text, here "2".
    EXPECT_EQ(E("EditWindSpeed")->text(), "2");  // a switched-off edit keeps its text
}

TEST_F(InletPageFixture, OuterWallOffersWindAndWindows) {
    R("rbSWJoinWall")->click();
    // The record's Term1 follows the wall button at once.
    EXPECT_TRUE(input.Term1);
    for (const char* name : {"EditWindSpeed", "EditKoefWW", "EditKoefW0", "LabKoefW0"}) EXPECT_TRUE(On(name)) << name;
    EXPECT_FALSE(Grey(E("EditKoefWW")));
    // The windows group expands to its recorded design height and collapses back to 1 below.
    EXPECT_EQ(Height("gbSWWindows"), page->DesignHeight("gbSWWindows"));

    R("rbSWNotJoinWall")->click();
    EXPECT_FALSE(input.Term1);
    EXPECT_FALSE(On("EditKoefWW"));
    EXPECT_TRUE(Grey(E("EditKoefWW")));
    EXPECT_EQ(Height("gbSWWindows"), 1);
}

TEST_F(InletPageFixture, StoreyExitsThroughTambourEmptyTheStairwellCount) {
    // The typed 7 has not reached the record, which still holds 3.
    Type("EditOGStairWellQty", "7");  // typed, not yet taken into the record
    R("rbExitsToSWViaTambour")->click();
    EXPECT_TRUE(input.Term4);
    EXPECT_FALSE(On("EditOGStairWellQty"));
    EXPECT_FALSE(On("LabOGStairWellQty"));
    EXPECT_EQ(E("EditOGStairWellQty")->text(), "");

    R("rbExitsToSWViaDoor")->click();
    EXPECT_FALSE(input.Term4);
    EXPECT_TRUE(On("EditOGStairWellQty"));
    // Switching back restores the record's 3, not the typed 7.
    EXPECT_EQ(E("EditOGStairWellQty")->text(), "3");  // the record's number, not the typed one
}

TEST_F(InletPageFixture, CutStoreySwitchesTheLowerHead) {
    struct Case {
        const char* text;
        int cut;
        bool lowerHead;
    };
    // "5a" reads as 5 and "-3" as 3, while "", "0" and "abc" read as 0; any non-zero cut storey
    // switches the lower head on.
    for (const Case& c : {Case{"4", 4, true}, Case{"", 0, false}, Case{"5a", 5, true}, Case{"0", 0, false},
                          Case{"-3", 3, true}, Case{"abc", 0, false}}) {
        Type("EditSWCuttingFloor", c.text);
        EXPECT_EQ(input.CutFloor, c.cut) << c.text;
        EXPECT_EQ(On("EditOGH0Below"), c.lowerHead) << c.text;
        EXPECT_EQ(On("LabOGPdsBelowU"), c.lowerHead) << c.text;
        EXPECT_EQ(Grey(E("EditOGPdsBelow")), !c.lowerHead) << c.text;
    }
    // None of these texts produces a message.
    EXPECT_TRUE(prompt.entries().empty());

    // A number too long for an integer: the conversion's message, the state kept.
    Type("EditSWCuttingFloor", "6");
    // Eleven digits exceed the int range, so the conversion fails.
    Type("EditSWCuttingFloor", "99999999999");
    ASSERT_EQ(prompt.entries().size(), 1u);
    EXPECT_EQ(prompt.entries()[0].kind, RecordingPrompt::Kind::Error);
    // The error message quotes the refused text.
    EXPECT_NE(prompt.entries()[0].text.find("99999999999"), std::string::npos);
    // The record keeps 6 and the lower head stays on.
    EXPECT_EQ(input.CutFloor, 6);
    EXPECT_TRUE(On("EditOGH0Below"));
}

TEST_F(InletPageFixture, UndergroundAndBackEmptiesTheCutStorey) {
    Type("EditSWCuttingFloor", "4");
    // The underground variant empties and switches off the cut storey.
    R("rbUnderGndStair")->click();
    EXPECT_EQ(E("EditSWCuttingFloor")->text(), "");
    EXPECT_FALSE(On("EditSWCuttingFloor"));
    EXPECT_EQ(input.CutFloor, 0);
    EXPECT_TRUE(On("EditWindSpeed"));  // the underground stairwell always takes the wind
    EXPECT_TRUE(Collapsed("PanSW1_OG"));
    // The underground fan group expands to its design height.
    EXPECT_EQ(Height("gbUGFanSelect"), page->DesignHeight("gbUGFanSelect"));

    // Returning switches the field back on but leaves it empty, so the lower head stays off.
    R("rbOverGndStair")->click();
    EXPECT_EQ(E("EditSWCuttingFloor")->text(), "");
    EXPECT_TRUE(On("EditSWCuttingFloor"));
    EXPECT_FALSE(On("EditOGH0Below"));
    EXPECT_FALSE(On("EditWindSpeed"));  // back to the central core default
}

// ---- lift shaft --------------------------------------------------------------------------

TEST_F(InletPageFixture, LiftTypesSwitchTheirGroups) {
    R("rbLift")->click();
    // served is the level start and finish, upper and lower the two excess pressures, above and
    // under the building parts above and below ground.
    struct Case {
        const char* type;
        bool served, upper, lower, above, under;
    };
    // The underground lift has only lower and under, the above-ground lift has served, upper and
    // above, and the combined type has all five.
    for (const Case& c : {Case{"rbLiftUG", false, false, true, false, true}, Case{"rbLiftOG", true, true, false, true, false},
                          Case{"rbLiftOGUG", true, true, true, true, true}}) {
        R(c.type)->click();
        EXPECT_EQ(On("EditLiftLevelStart"), c.served) << c.type;
        EXPECT_EQ(On("LabLiftLevelFinish"), c.served) << c.type;
        EXPECT_EQ(On("EditLiftOGExPress"), c.upper) << c.type;
        EXPECT_EQ(On("LabLiftH0Above1"), c.upper) << c.type;
        EXPECT_EQ(On("EditLiftUGExPress"), c.lower) << c.type;
        EXPECT_EQ(On("EditLiftPdlBelow"), c.lower) << c.type;
        EXPECT_EQ(On("rbLiftJoinWall"), c.above) << c.type;
        EXPECT_EQ(On("LabLiftWall"), c.above) << c.type;
        EXPECT_EQ(On("EditLiftOGFloorHeight"), c.above) << c.type;
        EXPECT_EQ(On("rbLiftBelowFenceHall"), c.under) << c.type;
        EXPECT_EQ(On("EditLiftUGFloorQty"), c.under) << c.type;
    }
}

TEST_F(InletPageFixture, LiftHallsAndWallFollowTheirButtons) {
    R("rbLift")->click();
    // Defaults: central core (no wind), enclosed main hall, halls under ground.
    EXPECT_FALSE(On("EditLiftWindSpeed"));
    EXPECT_TRUE(On("EditLiftHallDoorKoefXid"));
    EXPECT_TRUE(On("EditLiftHallDoorArea"));

    // An outer wall switches the lift's wind edits on.
    R("rbLiftJoinWall")->click();
    EXPECT_TRUE(On("EditLiftWindSpeed"));
    EXPECT_TRUE(On("EditLiftKoefW0"));
    // An unenclosed main hall switches off its door coefficient.
    R("rbLiftMainFenceHallNo")->click();
    EXPECT_FALSE(On("EditLiftHallDoorKoefXid"));
    EXPECT_FALSE(On("LabLiftHallDoorKXid2"));

    // Halls enclosed only above ground and a shaft without an above-ground part.
    R("rbLiftAboveFenceHall")->click();
    R("rbLiftBelowFenceHallNo")->click();
    // With halls enclosed only above ground and a shaft without an above-ground part, no enclosed
    // hall is left, so every hall-door field is off.
    R("rbLiftUG")->click();
    for (const char* name : {"EditLiftHallDoorArea", "LabLiftHallDAU", "EditLiftHallDoorQty",
                             "EditLiftHallDoorSpecResist", "LabLiftHallDoorSRU"})
        EXPECT_FALSE(On(name)) << name;
    // With the above-ground part back, the enclosed above-ground halls switch the door fields on
    // again.
    R("rbLiftOGUG")->click();
    EXPECT_TRUE(On("EditLiftHallDoorArea"));
    EXPECT_TRUE(On("EditLiftHallDoorSpecResist"));
    // The record follows: the combined type is 2, halls enclosed above ground and not below.
    EXPECT_EQ(input.LiftType, 2);
    EXPECT_TRUE(input.Term0HAbv);
    EXPECT_FALSE(input.Term0HBlw);
}

// ---- tambour-locks -------------------------------------------------------------------------

TEST_F(InletPageFixture, AirCurtainReplacesTheTambourParameters) {
    R("rbTambour")->click();
    // The screen group stays collapsed under the default tambour variant.
    EXPECT_EQ(Height("gbTmbrScreenParams"), 1);
    R("rbTmbrVar7")->click();
    // The record stores the variant's number, 7 for rbTmbrVar7.
    EXPECT_EQ(input.TmbrVariant, 7);
    EXPECT_EQ(Height("gbTmbrTambourParams"), 1);
    EXPECT_EQ(Height("gbTmbrScreenParams"), page->DesignHeight("gbTmbrScreenParams"));
    // The fan group collapses to 2, unlike the height 1 of the other collapsed groups.
    EXPECT_EQ(Height("gbTmbrFanSelect"), 2);
    // The screen group is now the last visible one.
    EXPECT_EQ(VisibleGroups().back(), "gbTmbrScreenParams");

    // Variant 5 restores both tambour groups and collapses the screen group again.
    R("rbTmbrVar5")->click();
    EXPECT_EQ(Height("gbTmbrTambourParams"), page->DesignHeight("gbTmbrTambourParams"));
    EXPECT_EQ(Height("gbTmbrFanSelect"), page->DesignHeight("gbTmbrFanSelect"));
    EXPECT_EQ(Height("gbTmbrScreenParams"), 1);

    // The groups of another variant keep their state while hidden.
    R("rbTmbrVar7")->click();
    R("rbSafeZone")->click();
    R("rbTambour")->click();
    // Tambour variant 7 survives the switch to the safe zone and back, so the tambour parameters
    // stay collapsed.
    EXPECT_EQ(Height("gbTmbrTambourParams"), 1);
}

// ---- hints and tips -----------------------------------------------------------------------

TEST_F(InletPageFixture, HintsKeepTheirLinesAndBlanks) {
    // Hints keep their double spaces, line breaks and leading blanks exactly.
    EXPECT_EQ(E("EditOutsideDoorKoefXid")->toolTip().toStdString(), "Методические  рекомендации:\n  2.44");
    EXPECT_EQ(E("EditOutsideTambourKoefXir")->toolTip().toStdString(),
              "Методические  рекомендации:\n  0 - прямой тамбур\n  0.99 - прямоугольный тамбур\n"
              "  2.9...4 - z-образный тамбур");
    EXPECT_EQ(E("EditSWCuttingFloor")->toolTip().toStdString(), "Если не задано, то без рассечек");
    EXPECT_EQ(E("EditLiftUGExPress")->toolTip().toStdString(), "Не менее 20 Па");
    EXPECT_EQ(E("EditTmbrShaftDoorSpecResist")->toolTip().toStdString(), "Если не задано, то вычисляется");
}

TEST_F(InletPageFixture, TipsOpenWithTheirTextAtTheGroupsLeftEdge) {
    struct Shown {
        QPoint anchor;
        std::string title, text;
    };
    std::vector<Shown> shown;
    // The tip display is replaced by a recorder of position, title and text.
    page->showTip = [&](QPoint at, const std::string& title, const std::string& text) {
        shown.push_back({at, title, text});
    };
    // 474 wide and tall enough for every group; shown so that mapToGlobal gives real positions.
    page->resize(474, 3000);
    page->show();
    R("rbLift")->click();  // the lift's tip buttons get room too
    // The layout is forced now so button positions are final before they are compared.
    page->layout()->activate();

    for (const inletpage::TipText& t : inletpage::TipTexts()) {
        QToolButton* b = page->button(QString::fromUtf8(t.button));
        shown.clear();
        b->click();
        // Each click must show exactly one tip.
        ASSERT_EQ(shown.size(), 1u) << t.button;
        EXPECT_EQ(shown[0].title, "");
        EXPECT_EQ(shown[0].text, t.text);
        // The anchor's x is the left edge of the button's parent group, and its y is the button's
        // top.
        const QPoint groupLeft = b->parentWidget()->mapToGlobal(QPoint(0, 0));
        EXPECT_EQ(shown[0].anchor.x(), groupLeft.x()) << t.button;
        EXPECT_EQ(shown[0].anchor.y(), b->mapToGlobal(QPoint(0, 0)).y()) << t.button;
    }
    // Two texts written out, CR between the lines.
    shown.clear();
    // Tip texts separate lines with CR, while the hints above use LF.
    page->button("sbTipOutTambourKoefXir")->click();
    EXPECT_EQ(shown.at(0).text,
              "0 - для прямого тамбура;\r0.99 - для прямоугольного тамбура;\r2.9...4.0 - для Z-образного тамбура.");
    shown.clear();
    page->button("sbTipUGSWQty")->click();
    EXPECT_EQ(shown.at(0).text,
              "Количество лестничных клеток, имеющих выход в то же помещение\r"
              "и защищаемых приточной противодымной вентиляцией.");
    // The table's 15 entries match the 15 tip buttons counted earlier.
    EXPECT_EQ(inletpage::TipTexts().size(), 15u);
}

// ---- the binding -------------------------------------------------------------------------------

TEST_F(InletPageFixture, FormRoundTripThroughAFreshPage) {
    Type("EditProjectName", "Дом 5");
    Type("EditLiftCageArea", "2,75");
    Type("EditZonePd_2", "12");
    R("rbLift")->click();
    R("rbLiftJoinWall")->click();
    // The above-ground part is switched off, but its buttons keep their checked state and are
    // still read into the form.
    R("rbLiftUG")->click();  // switches the above-ground part off, its buttons keep their state
    // A tambour variant is checked while the lift panel is shown; buttons of hidden panels are
    // read too.
    R("rbTmbrVar9")->click();
    R("rbDoorIsGasProof")->click();
    InletForm form;
    page->ReadForm(form);
    EXPECT_EQ(form.EditProjectName, "Дом 5");
    // The form records the lift variant and the underground lift type, not their defaults.
    EXPECT_TRUE(form.rbLiftUG && !form.rbLiftOGUG && form.rbLift && !form.rbOverGndStair);

    InletModel otherModel;
    const InletInput& otherInput = otherModel.Input;
    TSmkInVentPage other(otherModel);
    // The variant rules are applied before writing, as for a page after its first activation.
    other.rbCalcVariantClick();
    other.WriteForm(form);
    InletForm back;
    other.ReadForm(back);
    // Every bound member read back from the second page equals the one written into it.
    for (const InletEditBinding& b : InletFormEdits()) EXPECT_EQ(back.*b.member, form.*b.member) << b.name;
    for (const InletRadioBinding& b : InletFormRadios()) EXPECT_EQ(back.*b.member, form.*b.member) << b.name;
    // Writing checked the buttons as clicks would: the layout followed.
    EXPECT_EQ(otherInput.Variant, 2);
    EXPECT_TRUE(other.IsCollapsed("PanStairWell"));
    EXPECT_FALSE(other.IsCollapsed("PanLift"));
    // The underground lift type switches the served levels off.
    EXPECT_FALSE(other.IsSwitchedOn("EditLiftLevelStart"));
    // The outer wall switches the lift's wind edits on.
    EXPECT_TRUE(other.IsSwitchedOn("EditLiftWindSpeed"));
    // The hidden tambour variant was applied to the record as well.
    EXPECT_EQ(otherInput.TmbrVariant, 9);
}

TEST_F(InletPageFixture, WritingAFormWithoutACheckedButtonClearsTheGroup) {
    InletForm form;
    page->ReadForm(form);
    // Each call checks button k in the form; clearing rbTmbrVar9 afterwards leaves the form with
    // no tambour variant set.
    for (int k = 0; k < 10; ++k) CheckTmbrVariantRadio(form, k);  // leaves rbTmbrVar9
    form.rbTmbrVar9 = false;
    // Writing must uncheck every button of the group rather than keep the page's previous choice.
    page->WriteForm(form);
    for (int k = 0; k < 10; ++k)
        EXPECT_FALSE(R(("rbTmbrVar" + std::to_string(k)).c_str())->isChecked()) << k;
}

}  // namespace
}  // namespace velmora
