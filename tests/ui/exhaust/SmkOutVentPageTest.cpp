/*
 * Tests the input page TSmkOutVentPage on its own. The page edits an ExhaustModel, and typed text
 * is read into model.In as it changes. FormToWidgets and WidgetsToForm copy every bound control to
 * and from an ExhaustForm through the member-pointer lists ExhaustFormEdits and ExhaustFormRadios.
 * The chosen variant decides which groups are enabled, shown or collapsed to 1 px, and derived
 * fields such as the corridor range label and the parking fireplace values are recomputed from the
 * model. The fire-load slots show loads from model.Loads, and the tip buttons pass their anchor
 * and text to the showTip callback.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/exhaust/ExhInput.h"
#include "core/exhaust/ExhaustForm.h"
#include "core/exhaust/ExhaustRun.h"
#include "ui/exhaust/UnitInputStyle.h"
#include "ui/exhaust/UnitSmkOutVentPage.h"
#include "core/platform/Prompt.h"
#include "core/report/NumFormat.h"
#include "tests/core/TestSupport.h"
#include "tests/ui/UiTestSupport.h"

namespace velmora {
namespace {

using test::ScopedDS;

std::string T(const QString& s) { return s.toStdString(); }

// A page on a fresh model, laid out at the width of the window's input panel.
struct PageFixture : ::testing::Test {
    ScopedDS ds{','};
    ExhaustModel model;
    RecordingPrompt prompt;
    TSmkOutVentPage page{model};

    PageFixture() {
        page.setPrompt(&prompt);
        // Laid out at its own preferred height so that no group is squeezed and heights can be
        // compared with design heights.
        page.resize(480, page.sizeHint().height());
        relayout();
    }
    // Runs the layout at once rather than at the next event processing, so geometry read right
    // after a change is current.
    void relayout() { page.layout()->activate(); }
    // The page's control of that name, as a user finds it.
    template <class W>
    W* get(const QString& name) {
        return test::Child<W>(page, name);
    }
    QLineEdit* edit(const char* name) { return get<QLineEdit>(name); }
};

TEST_F(PageFixture, EveryControlExistsByName) {
    const char* names[] = {
        "gbProject", "EditProjectName", "EditSystemName", "sbOpenProject", "sbSaveProject", "Label1",
        "gbCalcVariant", "rbCalcCorridor", "rbCalcReserve", "rbCalcRoom", "rbCalcGallery", "rbCalcParking",
        "LabCalcCorridor", "LabCalcRoom1", "LabCalcGallery", "PanBuildingType", "rbLivingBuilding",
        "rbPublicBuilding", "rbInTownBuilding", "rbOutTownBuilding", "PanFireArea", "rbAUPTNo",
        "rbAUPTSprinkler3x3", "rbAUPTSprinkler4x4", "gbFireArea", "EditFireArea", "gbRoomSizes",
        "cbRoomSizeVariant", "PanRoomSizeABH", "PanRoomSizeSH", "PanRoomSizeSV", "EditRoomLength",
        "EditRoomWidth", "EditRoomHeight", "EditFloorAreaSH", "EditRoomWidthSH", "EditRoomHeightSH",
        "gbDoorSizes", "sgDoorSizes", "gbHeightNoSmoke", "EditNoSmokeHeight", "PanFireLoad", "gbFirePower",
        "EditFireHeatPower", "gbFireLoads", "gbRoomAirTemp", "EditRoomAirTemp", "gbCorridorSize",
        "EditCorridorLength", "EditCorridorArea", "EditCrdrDoorArea", "EditCrdrDoorHeight", "EditCorridorHeight",
        "EditCrdrNoSmokeHeight", "LabCrdrNoSmkHDiap", "EditFirstFloorLevel", "gbFireplace",
        "EditRoomMaxSmkPerim", "EditBurningFullness", "EditHeatRadiation", "PanForGallery", "EditInitSmkWidth",
        "EditGlrTopSmkBot", "EditGalleryTopHeight", "gbParkingFireplace", "EditParkMaxSmkPerim",
        "EditSmokeEquArea", "EditParkHRadiation", "spParkingFireplaceCalc", "gbOutside", "EditOutsideAirTemp",
        "EditWindSpeed", "gbShaft", "PanShaftSegments", "gbEndSegment", "rbEndExhaust", "rbEndRoofFan",
        "gbExhaust", "LabConDuctResist1", "LabConDuctResist2", "EditShaftConDuctResist", "LabConDuctResistU",
        "LabExhaustGasSpeed1", "LabExhaustGasSpeed2", "EditExhaustGasSpeed", "LabExhaustGasSpeedU",
    };
    // Each name must resolve to some widget; each of the ten fire-load slots adds a caption, a
    // mass edit and two labels.
    for (const char* name : names) EXPECT_NE(page.findChild<QWidget*>(name), nullptr) << name;
    for (int k = 0; k < 10; ++k)
        for (const char* prefix : {"PanFireLoad", "EditFLMass", "LabFLEnergy", "LabFLSpeed"})
            EXPECT_NE(page.findChild<QWidget*>(QString(prefix) + QString::number(k)), nullptr) << prefix << k;
    // Exactly 20 tip buttons, each one a QToolButton on the page.
    ASSERT_EQ(TSmkOutVentPage::TipButtonNames().size(), 20u);
    for (const QString& tip : TSmkOutVentPage::TipButtonNames())
        EXPECT_NE(page.findChild<QToolButton*>(tip), nullptr) << T(tip);

    // Captions the page is read by.
    EXPECT_EQ(T(get<QGroupBox>("gbCalcVariant")->title()), " Вариант вытяжной противодымной вентиляции ");
    EXPECT_EQ(T(get<TClickLabel>("LabCalcRoom1")->text()), "атриумов");
    EXPECT_EQ(T(get<QRadioButton>("rbEndRoofFan")->text()), "Крышный/настенный вентилятор (Psv)");
    EXPECT_EQ(T(get<QLabel>("LabConDuctResist2")->text()), "присоединительных воздуховодов, Pd:");
    EXPECT_EQ(T(get<QLabel>("LabExhaustGasSpeedU")->text()), "м/с");
    EXPECT_EQ(T(get<QPushButton>("spParkingFireplaceCalc")->toolTip()), "Задать в соответствии с размерами помещения");
    EXPECT_EQ(T(get<QLineEdit>("EditFireArea")->toolTip()), "Если не задано, то вычисляется");
    ASSERT_EQ(get<QComboBox>("cbRoomSizeVariant")->count(), 2);
    EXPECT_EQ(T(get<QComboBox>("cbRoomSizeVariant")->itemText(1)), "Площадь пола + Ширина + Высота");
    ASSERT_EQ(get<QTableWidget>("sgDoorSizes")->rowCount(), 10);
    ASSERT_EQ(get<QTableWidget>("sgDoorSizes")->columnCount(), 2);
    EXPECT_EQ(T(get<QTableWidget>("sgDoorSizes")->horizontalHeaderItem(0)->text()), "Ширина Bi, м");
    EXPECT_EQ(T(get<QTableWidget>("sgDoorSizes")->horizontalHeaderItem(1)->text()), "Высота Hi, м");
    // The reserve variant is never offered: it is disabled and hidden.
    EXPECT_FALSE(get<QRadioButton>("rbCalcReserve")->isEnabled());
    EXPECT_TRUE(get<QRadioButton>("rbCalcReserve")->isHidden());
    // Slot captions act as buttons and show the pointing-hand cursor.
    EXPECT_EQ(get<TClickLabel>("PanFireLoad3")->cursor().shape(), Qt::PointingHandCursor);
}

// Every member of the form the page binds, named here apart from the form's own
// control lists, so a control missing from a list is caught.
const char* const kBoundEdits[] = {
    "EditProjectName",     "EditSystemName",      "EditFireArea",          "EditRoomLength",
    "EditRoomWidth",       "EditRoomHeight",      "EditFloorAreaSH",       "EditRoomWidthSH",
    "EditRoomHeightSH",    "EditNoSmokeHeight",   "EditFireHeatPower",     "EditRoomAirTemp",
    "EditCorridorLength",  "EditCorridorArea",    "EditCrdrDoorArea",      "EditCrdrDoorHeight",
    "EditCorridorHeight",  "EditCrdrNoSmokeHeight", "EditFirstFloorLevel", "EditRoomMaxSmkPerim",
    "EditBurningFullness", "EditHeatRadiation",   "EditInitSmkWidth",      "EditGlrTopSmkBot",
    "EditGalleryTopHeight", "EditParkMaxSmkPerim", "EditSmokeEquArea",     "EditParkHRadiation",
    "EditOutsideAirTemp",  "EditWindSpeed",       "EditShaftConDuctResist", "EditExhaustGasSpeed",
};
// Radio names, compared as stored bools through their bindings.
const char* const kBoundRadios[] = {
    "rbCalcCorridor",   "rbCalcReserve",    "rbCalcRoom",       "rbCalcGallery",      "rbCalcParking",
    "rbLivingBuilding", "rbPublicBuilding", "rbInTownBuilding", "rbOutTownBuilding",  "rbAUPTNo",
    "rbAUPTSprinkler3x3", "rbAUPTSprinkler4x4", "rbEndExhaust", "rbEndRoofFan",
};

template <class Binding>
const Binding* FindBinding(const std::vector<Binding>& list, std::string_view name) {
    for (const Binding& b : list)
        if (name == b.name) return &b;
    ADD_FAILURE() << "not bound: " << name;
    return nullptr;
}

void ExpectSameForm(const ExhaustForm& a, const ExhaustForm& b) {
    for (const char* name : kBoundEdits) {
        if (const auto* e = FindBinding(ExhaustFormEdits(), name)) {
            // Each binding holds a pointer to a member of ExhaustForm, and .* reads that member
            // from both forms.
            EXPECT_EQ(a.*e->member, b.*e->member) << name;
        }
    }
    for (const char* name : kBoundRadios) {
        if (const auto* r = FindBinding(ExhaustFormRadios(), name)) {
            EXPECT_EQ(a.*r->member, b.*r->member) << name;
        }
    }
    // The mass edits are reached through EditFLMass(k), apart from the named list.
    for (int k = 0; k < kFireLoadSlotCount; ++k) EXPECT_EQ(a.EditFLMass(k), b.EditFLMass(k)) << "EditFLMass" << k;
    EXPECT_EQ(a.cbRoomSizeVariant, b.cbRoomSizeVariant);
    EXPECT_EQ(a.sgDoorSizes, b.sgDoorSizes);
}

TEST_F(PageFixture, NewPageShowsTheNewForm) {
    ExhaustForm shown;
    shown.EditProjectName = "x";  // must be overwritten
    page.WidgetsToForm(shown);
    const ExhaustForm fresh;
    // A page on a fresh model shows exactly the default ExhaustForm.
    ExpectSameForm(shown, fresh);
    // Spot checks written out by hand.
    EXPECT_EQ(T(get<QLineEdit>("EditRoomHeight")->text()), "3,9");
    EXPECT_EQ(T(get<QTableWidget>("sgDoorSizes")->item(0, 1)->text()), "2,1");
    EXPECT_EQ(T(get<QTableWidget>("sgDoorSizes")->item(4, 0)->text()), "0");
    EXPECT_EQ(T(get<QLineEdit>("EditFLMass0")->text()), "500");
    EXPECT_EQ(T(get<QLineEdit>("EditParkMaxSmkPerim")->text()), "18");
    EXPECT_EQ(T(get<QLineEdit>("EditSmokeEquArea")->text()), "20");
    EXPECT_EQ(T(get<QLineEdit>("EditParkHRadiation")->text()), "0,75");
    EXPECT_TRUE(get<QLineEdit>("EditFireArea")->text().isEmpty());
    // Room size mode 0 shows the length, width and height panel. The other two panels sit hidden
    // at its geometry, so switching modes swaps them in place.
    EXPECT_TRUE(get<QWidget>("PanRoomSizeABH")->isVisibleTo(&page));
    EXPECT_FALSE(get<QWidget>("PanRoomSizeSH")->isVisibleTo(&page));
    EXPECT_FALSE(get<QWidget>("PanRoomSizeSV")->isVisibleTo(&page));
    EXPECT_EQ(get<QWidget>("PanRoomSizeSH")->geometry(), get<QWidget>("PanRoomSizeABH")->geometry());
}

TEST_F(PageFixture, FormToWidgetsThenBackGivesTheSameForm) {
    ExhaustForm f;
    f.EditProjectName = "Дом";
    f.EditSystemName = "ДУ1";
    f.rbCalcCorridor = false;
    f.rbCalcGallery = true;
    f.rbLivingBuilding = true;
    f.rbPublicBuilding = false;
    f.rbInTownBuilding = false;
    f.rbOutTownBuilding = true;
    f.rbAUPTNo = false;
    f.rbAUPTSprinkler4x4 = true;
    f.EditFireArea = "12,5";
    f.cbRoomSizeVariant = 1;
    f.EditFloorAreaSH = "120";
    f.sgDoorSizes[3] = {"0,9", "2"};
    f.EditFLMass5 = "7";
    f.rbEndExhaust = false;
    f.rbEndRoofFan = true;
    // A tiny value must come back as the same text, not in exponent notation.
    f.EditWindSpeed = "0,000001";
    page.FormToWidgets(f);
    ExhaustForm back;
    page.WidgetsToForm(back);
    ExpectSameForm(back, f);
    // FormToWidgets also reaches the model and the layout: the gallery radio sets Variant, mode 1
    // shows its panel, and the roof fan disables the duct resistance edit.
    EXPECT_EQ(model.In.Variant, kVariantGallery);
    EXPECT_TRUE(get<QWidget>("PanRoomSizeSH")->isVisibleTo(&page));
    EXPECT_FALSE(get<QLineEdit>("EditShaftConDuctResist")->isEnabled());
}

// One expected layout per variant: the radio to click, the model's variant code, whether the
// building and sprinkler radios are enabled, and whether each group is shown at full height.
struct VariantRow {
    const char* radio;
    int code;
    bool building, aupt, fireArea, doors, noSmoke, fireLoads, firePower, corridor, fireplace, gallery, parking;
};

TEST_F(PageFixture, VariantLayoutTable) {
    const VariantRow rows[] = {
        // radio          code bld   aupt  area   doors  nosmk  loads  power  crdr   place  glry   park
        {"rbCalcRoom", 2, false, true, true, false, true, true, false, false, true, false, false},
        {"rbCalcGallery", 3, false, true, true, false, true, true, false, false, true, true, false},
        {"rbCalcParking", 5, false, false, false, false, true, false, true, false, false, true, true},
        {"rbCalcCorridor", 0, true, false, false, true, false, true, false, true, false, true, false},
    };
    // Every group is well over 1 px at design height, so full and collapsed groups cannot be
    // confused.
    for (const char* group : {"gbDoorSizes", "gbHeightNoSmoke", "gbFireLoads", "gbFirePower", "gbCorridorSize",
                              "gbFireplace", "gbParkingFireplace"})
        EXPECT_GT(page.DesignHeight(group), 20) << group;
    for (const VariantRow& r : rows) {
        SCOPED_TRACE(r.radio);
        // Refilled before each click so that a variant without a fire area can be seen to clear
        // it.
        get<QLineEdit>("EditFireArea")->setText("7");
        get<QRadioButton>(r.radio)->click();
        relayout();
        EXPECT_EQ(model.In.Variant, r.code);
        EXPECT_EQ(get<QRadioButton>("rbLivingBuilding")->isEnabled(), r.building);
        EXPECT_EQ(get<QRadioButton>("rbPublicBuilding")->isEnabled(), r.building);
        for (const char* rb : {"rbAUPTNo", "rbAUPTSprinkler3x3", "rbAUPTSprinkler4x4"})
            EXPECT_EQ(get<QRadioButton>(rb)->isEnabled(), r.aupt) << rb;
        EXPECT_EQ(get<QGroupBox>("gbFireArea")->isVisibleTo(&page), r.fireArea);
        // Where the variant has no fire area, the text is emptied and the model's FireA is 0.
        EXPECT_EQ(get<QLineEdit>("EditFireArea")->text().isEmpty(), !r.fireArea);
        if (!r.fireArea) {
            EXPECT_EQ(model.In.FireA, 0);
        }
        const std::pair<const char*, bool> full[] = {
            {"gbDoorSizes", r.doors},       {"gbHeightNoSmoke", r.noSmoke}, {"gbFireLoads", r.fireLoads},
            {"gbFirePower", r.firePower},   {"gbCorridorSize", r.corridor}, {"gbFireplace", r.fireplace},
            {"gbParkingFireplace", r.parking},
        };
        for (const auto& [group, isFull] : full)
            EXPECT_EQ(get<QGroupBox>(group)->height(), isFull ? page.DesignHeight(group) : 1) << group;
        EXPECT_EQ(get<QWidget>("PanForGallery")->isVisibleTo(&page), r.gallery);
        // The fire-load tip is hidden for parking, where the fire power group takes the place of
        // the fire loads.
        EXPECT_EQ(page.findChild<QToolButton*>("sbTipFireLoad")->isVisibleTo(&page), !r.parking);
        // The groups are stacked: each starts where the one above ends.
        EXPECT_EQ(get<QGroupBox>("gbRoomAirTemp")->y(),
                  get<QGroupBox>("gbFireLoads")->geometry().bottom() + 1 + page.layout()->spacing());
    }
}

TEST_F(PageFixture, SecondCaptionLinesCheckTheirVariant) {
    // A variant's second caption line is a label; clicking it checks the variant's radio and
    // updates the model.
    emit get<TClickLabel>("LabCalcGallery")->clicked();
    EXPECT_TRUE(get<QRadioButton>("rbCalcGallery")->isChecked());
    EXPECT_EQ(model.In.Variant, kVariantGallery);
    emit get<TClickLabel>("LabCalcRoom1")->clicked();
    EXPECT_TRUE(get<QRadioButton>("rbCalcRoom")->isChecked());
    EXPECT_FALSE(get<QWidget>("PanForGallery")->isVisibleTo(&page));
    emit get<TClickLabel>("LabCalcCorridor")->clicked();
    EXPECT_TRUE(get<QRadioButton>("rbCalcCorridor")->isChecked());
    relayout();
    // After a relayout the corridor group is back at its full design height.
    EXPECT_EQ(get<QGroupBox>("gbCorridorSize")->height(), page.DesignHeight("gbCorridorSize"));
}

TEST_F(PageFixture, CorridorRangeLabelFollowsEveryChange) {
    get<QLineEdit>("EditCorridorHeight")->setText("5");
    // The range shown is 0.4 to 0.5 of the corridor height: 5 gives 2 to 2,5.
    EXPECT_EQ(T(get<QLabel>("LabCrdrNoSmkHDiap")->text()), "(от 2 до 2,5 м)");
    get<QLineEdit>("EditCorridorHeight")->setText("");
    // An empty field counts as 0 and raises no message.
    EXPECT_EQ(T(get<QLabel>("LabCrdrNoSmkHDiap")->text()), "(от 0 до 0 м)");
    get<QLineEdit>("EditCorridorHeight")->setText("3");  // 0.4 * 3 = 1.2000000000000002
    EXPECT_EQ(T(get<QLabel>("LabCrdrNoSmkHDiap")->text()), "(от 1,2 до 1,5 м)");
    // The typed height reaches the model at once.
    EXPECT_DOUBLE_EQ(model.In.CrdrH, 3);
    {
        ScopedDS point('.');
        get<QLineEdit>("EditCorridorHeight")->setText("4.5");
        // With '.' as the separator the label follows it: 4.5 gives 1.8 to 2.25.
        EXPECT_EQ(T(get<QLabel>("LabCrdrNoSmkHDiap")->text()), "(от 1.8 до 2.25 м)");
    }
    // A lone separator is no number: reported, the label keeps its text.
    get<QLineEdit>("EditCorridorHeight")->setText(",");
    // The separator is ',' again here, and the label keeps its last text, formatted with '.'.
    EXPECT_EQ(T(get<QLabel>("LabCrdrNoSmkHDiap")->text()), "(от 1.8 до 2.25 м)");
    ASSERT_EQ(prompt.entries().size(), 1u);
    // Unlike the dialog's refusals, this one is reported as an error.
    EXPECT_EQ(prompt.entries()[0].kind, RecordingPrompt::Kind::Error);
}

TEST_F(PageFixture, ParkingFireplaceFromTheRoomInBothModes) {
    // Mode 1 takes the floor area, width and height.
    get<QComboBox>("cbRoomSizeVariant")->setCurrentIndex(1);
    get<QLineEdit>("EditFloorAreaSH")->setText("120");
    get<QLineEdit>("EditRoomWidthSH")->setText("0");
    get<QLineEdit>("EditRoomHeightSH")->setText("4");
    get<QPushButton>("spParkingFireplaceCalc")->click();
    // 14 * sqrt(120 / 12) = 44.2718872423573
    EXPECT_NEAR(ReadInputNum(T(get<QLineEdit>("EditParkMaxSmkPerim")->text())), 44.2718872423573, 1e-9);
    // The smoke area takes the floor area, and the heat radiation share stays at 0,75.
    EXPECT_EQ(T(get<QLineEdit>("EditSmokeEquArea")->text()), "120");
    EXPECT_EQ(T(get<QLineEdit>("EditParkHRadiation")->text()), "0,75");
    EXPECT_EQ(model.In.RoomL, 0);
    EXPECT_EQ(model.In.FloorA, 120);
    // The model gets the floor area and the volume 120 * 4 = 480, while the length of the other
    // mode is 0.
    EXPECT_EQ(model.In.RoomV, 480);

    get<QComboBox>("cbRoomSizeVariant")->setCurrentIndex(0);
    get<QLineEdit>("EditRoomLength")->setText("5");
    get<QLineEdit>("EditRoomWidth")->setText("4");
    get<QPushButton>("spParkingFireplaceCalc")->click();
    // In mode 0 a 5 by 4 room gives 18 and 20, the values that the perimeter 2 * (5 + 4) and the
    // area 5 * 4 would give.
    EXPECT_EQ(T(get<QLineEdit>("EditParkMaxSmkPerim")->text()), "18");
    EXPECT_EQ(T(get<QLineEdit>("EditSmokeEquArea")->text()), "20");
}

TEST_F(PageFixture, RoomSizeModeShowsTheStoredValuesNotTheTypedOnes) {
    model.In.RoomL = 6;
    model.In.RoomW = 4.5;
    model.In.FloorA = 27;
    get<QLineEdit>("EditRoomWidth")->setText("9");  // typed, never run
    // Switching mode refills the edits from model.In, so the 9 typed in mode 0 is not read and the
    // model's 4,5 is shown.
    get<QComboBox>("cbRoomSizeVariant")->setCurrentIndex(1);
    // The combo's index is stored as RSVrnt.
    EXPECT_EQ(model.In.RSVrnt, 1);
    EXPECT_FALSE(get<QWidget>("PanRoomSizeABH")->isVisibleTo(&page));
    EXPECT_TRUE(get<QWidget>("PanRoomSizeSH")->isVisibleTo(&page));
    EXPECT_EQ(T(get<QLineEdit>("EditFloorAreaSH")->text()), "27");
    EXPECT_EQ(T(get<QLineEdit>("EditRoomWidthSH")->text()), "4,5");
    get<QComboBox>("cbRoomSizeVariant")->setCurrentIndex(0);
    EXPECT_EQ(T(get<QLineEdit>("EditRoomLength")->text()), "6");
    EXPECT_EQ(T(get<QLineEdit>("EditRoomWidth")->text()), "4,5");
    EXPECT_FALSE(get<QWidget>("PanRoomSizeSV")->isVisibleTo(&page));
    // Tiny values go into the fields in plain notation, so they read back the same.
    model.In.RoomH = 1.5e-7;
    get<QComboBox>("cbRoomSizeVariant")->setCurrentIndex(1);
    EXPECT_EQ(T(get<QLineEdit>("EditRoomHeightSH")->text()), "0,00000015");
}

TEST_F(PageFixture, EndSegmentSwitchesTheExhaustEdits) {
    // The two colours must differ, or the background checks would prove nothing.
    ASSERT_NE(WindowColour(), ButtonFaceColour());
    EXPECT_TRUE(get<QLineEdit>("EditShaftConDuctResist")->isEnabled());
    EXPECT_EQ(InputBackground(get<QLineEdit>("EditShaftConDuctResist")), WindowColour());
    // The roof fan leaves the duct resistance and gas speed unused: both edits and their labels
    // are disabled, and the edits are greyed.
    get<QRadioButton>("rbEndRoofFan")->click();
    for (QLineEdit* e : {get<QLineEdit>("EditShaftConDuctResist"), get<QLineEdit>("EditExhaustGasSpeed")}) {
        EXPECT_FALSE(e->isEnabled());
        EXPECT_EQ(InputBackground(e), ButtonFaceColour());
    }
    for (const char* label : {"LabConDuctResist1", "LabConDuctResist2", "LabConDuctResistU", "LabExhaustGasSpeed1",
                              "LabExhaustGasSpeed2", "LabExhaustGasSpeedU"})
        EXPECT_FALSE(get<QLabel>(label)->isEnabled()) << label;
    get<QRadioButton>("rbEndExhaust")->click();
    for (QLineEdit* e : {get<QLineEdit>("EditShaftConDuctResist"), get<QLineEdit>("EditExhaustGasSpeed")}) {
        EXPECT_TRUE(e->isEnabled());
        EXPECT_EQ(InputBackground(e), WindowColour());
    }
    EXPECT_TRUE(get<QLabel>("LabExhaustGasSpeedU")->isEnabled());
    // Disabling keeps the values, so the defaults 100 and 20 are back as they were.
    EXPECT_EQ(T(get<QLineEdit>("EditShaftConDuctResist")->text()), "100");
    EXPECT_EQ(T(get<QLineEdit>("EditExhaustGasSpeed")->text()), "20");
}

TEST_F(PageFixture, TipsShowTheirTextAtTheLeftEdgeOfTheirRow) {
    page.show();
    relayout();
    std::vector<std::pair<QPoint, std::string>> shown;
    // Captures each tip instead of showing the popup.
    page.showTip = [&](QPoint anchor, const std::string& text) { shown.emplace_back(anchor, text); };
    for (const QString& name : TSmkOutVentPage::TipButtonNames()) {
        SCOPED_TRACE(T(name));
        shown.clear();
        auto* button = page.findChild<QToolButton*>(name);
        ASSERT_NE(button, nullptr);
        // Buttons hidden by the current variant are skipped.
        if (!button->isVisible()) continue;
        button->click();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].second, TSmkOutVentPage::TipText(name));
        EXPECT_FALSE(shown[0].second.empty());
        EXPECT_EQ(shown[0].first.y(), button->mapToGlobal(QPoint(0, 0)).y());
        EXPECT_EQ(shown[0].first.x(), page.mapToGlobal(QPoint(0, 0)).x());  // every row spans the page
    }
    // Tip texts break lines with '\r'.
    EXPECT_EQ(TSmkOutVentPage::TipText("sbTipProject"),
              "Сохранение проекта в файл с возможностью\rзагрузки для редактирования.");
    EXPECT_EQ(TSmkOutVentPage::TipText("sbTipFireHeatPower"),
              "При отсутствии достоверных данных принимается\r5 МВт для одного автомобиля.");
    EXPECT_EQ(TSmkOutVentPage::TipText("sbTipAUPT"),
              "При наличии системы пожаротушения площадь очага пожара\rограничивается шагом сетки спринклеров - "
              "3x3 м или 4x4 м.\rПри этом поле \"Площадь очага пожара\" должно быть пустым.");
    // An unknown name gives an empty text.
    EXPECT_EQ(TSmkOutVentPage::TipText("sbTipNoSuchTip"), "");
}

// Two rows anchor elsewhere. The door tip uses the door group's left edge, and the location tip
// uses the building-type panel's left edge at its own button's height.
TEST_F(PageFixture, TheDoorTipAnchorsAtTheDoorGroup) {
    page.show();
    relayout();
    QPoint anchor;
    page.showTip = [&](QPoint a, const std::string&) { anchor = a; };
    page.findChild<QToolButton*>("sbTipDoorSizes")->click();
    EXPECT_EQ(anchor.x(), get<QGroupBox>("gbDoorSizes")->mapToGlobal(QPoint(0, 0)).x());
    page.findChild<QToolButton*>("sbTipLocation")->click();
    EXPECT_EQ(anchor.x(), get<QWidget>("PanBuildingType")->mapToGlobal(QPoint(0, 0)).x());
    EXPECT_EQ(anchor.y(), page.findChild<QToolButton*>("sbTipLocation")->mapToGlobal(QPoint(0, 0)).y());
}

// The page's text goes through WidgetsToForm and then ExhaustRun; door row 1 is the second row of
// the grid.
TEST_F(PageFixture, TypedValuesReachTheCalculation) {
    get<QLineEdit>("EditCorridorLength")->setText("42,5");
    get<QLineEdit>("EditSystemName")->setText("ДУ-7");
    get<QTableWidget>("sgDoorSizes")->item(1, 0)->setText("1,2");
    get<QTableWidget>("sgDoorSizes")->item(1, 1)->setText("2,4");
    ExhaustForm form;
    page.WidgetsToForm(form);
    ExhaustReport report;
    RecordingPrompt runPrompt;
    EXPECT_EQ(ExhaustRun(form, model, runPrompt, report), ExhaustRunResult::Completed);
    EXPECT_EQ(model.In.CrdrL, 42.5);
    EXPECT_EQ(model.In.Door[1].W, 1.2);
    EXPECT_EQ(model.In.Door[1].H, 2.4);
    const std::string doc = report.Doc.bytes();
    EXPECT_NE(doc.find("42,5 \\u1084?"), std::string::npos);  // "42,5 м"
    // The door row appears in the report as width x height.
    EXPECT_NE(doc.find("1,2 x 2,4"), std::string::npos);
}

TEST_F(PageFixture, LongFireLoadNamesAreShownWhole) {
    // The longest short name of the catalogue: on two lines, the whole name in the tip.
    int longest = 0;
    // Scans catalogue short names 0 to 80; the strict > keeps the first of several equally long
    // names.
    for (int i = 0; i <= 80; ++i)
        if (model.Loads.GetShortName(i).size() > model.Loads.GetShortName(longest).size()) longest = i;
    ASSERT_GT(model.Loads.GetShortName(longest).size(), 60u);  // more than one line of the button
    model.In.FLoad[2].Indx = longest;
    page.ShowFireLoadSlot(2);
    QLabel* button = get<TClickLabel>("PanFireLoad2");
    const QString name = QString::fromStdString(model.Loads.GetShortName(longest));
    EXPECT_EQ(button->toolTip(), name);
    // The wrapped text must fit within the label's contents height.
    const QRect text = button->fontMetrics().boundingRect(button->contentsRect(), Qt::TextWordWrap, button->text());
    EXPECT_LE(text.height(), button->contentsRect().height());
    // The caption starts with a space, so it is trimmed before the comparison; a name too long for
    // two lines ends in an ellipsis instead.
    EXPECT_TRUE(button->text().trimmed() == name || button->text().endsWith(QChar(0x2026)));
}

TEST_F(PageFixture, FireLoadSlotsOfANewPage) {
    // Slot 0 of a new model holds catalogue load 19, and the other slots are empty with a mass of
    // 0.
    EXPECT_EQ(T(get<TClickLabel>("PanFireLoad0")->text()), " Мебель; дерево + облицовка");
    EXPECT_EQ(T(get<QLabel>("LabFLEnergy0")->text()), "14,4 МДж/кг");
    EXPECT_EQ(T(get<QLabel>("LabFLSpeed0")->text()), "0,0135 кг/м²/с");
    for (int k = 1; k < 10; ++k) {
        EXPECT_EQ(T(get<TClickLabel>("PanFireLoad" + QString::number(k))->text()), " - - -");
        EXPECT_TRUE(get<QLabel>("LabFLEnergy" + QString::number(k))->text().isEmpty());
        EXPECT_EQ(T(get<QLineEdit>("EditFLMass" + QString::number(k))->text()), "0");
    }
    model.In.FLoad[4].Mass = 1e-6;
    page.ShowFireLoadMass(4);
    // Tiny masses are shown in plain notation, as the room fields are.
    EXPECT_EQ(T(get<QLineEdit>("EditFLMass4")->text()), "0,000001");
}

}  // namespace
}  // namespace velmora
