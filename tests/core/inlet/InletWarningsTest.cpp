// Door pressure differences outside 20..150 Pa, per storey, for every inlet
// variant's storey table, and their marks on the chart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/charts/ChartData.h"
#include "core/inlet/InletProject.h"
#include "core/inlet/InletRun.h"
#include "core/inlet/InletWarnings.h"
#include "core/platform/Prompt.h"
#include "core/run/InletRunWithChart.h"
#include "tests/core/TestSupport.h"

namespace velmora {
namespace {

struct Expected {
    int storey;
    double value;
};

void ExpectDoorWarnings(const std::vector<RunWarning>& got, const std::vector<Expected>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("warning " + std::to_string(i));
        EXPECT_EQ(got[i].kind, WarningKind::DoorPressure);
        EXPECT_EQ(got[i].storey, want[i].storey);
        EXPECT_EQ(got[i].segment, -1);
        EXPECT_DOUBLE_EQ(got[i].value, want[i].value);
    }
}

TEST(InletWarnings, EachVariantNamesTheStoreysWhoseDoorIsOutsideTheBand) {
    test::ScopedDS ds(',');
    // Above ground the door sees the stairwell pressure plus the stack term;
    // a storey without a pressure (the separated first storey) has no door value.
    TOverGndStairResult og(5);
    og[0] = {5, 100, 0, 0, 0, 0, 0, 0, 55};     // 155: above
    og[1] = {4, 140, 0, 0, 0, 0, 0, 0, 10};     // 150: at the limit
    og[2] = {3, 10, 0, 0, 0, 0, 0, 0, 5};       // 15: below
    og[3] = {2, 19.996, 0, 0, 0, 0, 0, 0, 0};   // prints as 20,00
    og[4] = {1, 0, 0, 0, 0, 0, 0, 0, -4};       // no pressure in the table
    const std::vector<RunWarning> w = OverGndStairWarnings(og);
    ExpectDoorWarnings(w, {{5, 155}, {3, 15}});
    EXPECT_EQ(w[0].text, "Этаж 5: перепад давления на двери лестничной клетки 155,00 Па больше 150 Па");
    EXPECT_EQ(w[1].text, "Этаж 3: перепад давления на двери лестничной клетки 15,00 Па меньше 20 Па");

    // A cut stairwell's lower zone has a fan of its own on the row below the cut
    // (the top row's fan is the duty point, checked by the run).
    TOverGndStairResult cut(3);
    cut[0] = {3, 30, 0, 0, 0, 5000, 3900, 0, 0};
    cut[1] = {2, 30, 0, 0, 0, -10, 3500, 0, 0};
    cut[2] = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<RunWarning> fans = OverGndStairWarnings(cut);
    ASSERT_EQ(fans.size(), 2u);
    EXPECT_EQ(fans[0].kind, WarningKind::FanPressure);
    EXPECT_EQ(fans[0].storey, 2);
    EXPECT_EQ(fans[0].text, "Этаж 2: давление вентилятора нижней зоны 3500 Па больше 3000 Па");
    EXPECT_EQ(fans[1].kind, WarningKind::NegativeFanFlow);
    EXPECT_EQ(fans[1].text, "Этаж 2: расход вентилятора нижней зоны отрицателен: -10 м³/ч");

    // Underground storeys are negative: -1 is a storey, not "none".
    TUnderGndStairResult ug(2);
    ug[0] = {-1, 20, 0, 0, 0, 0};
    ug[1] = {-2, 12.5, 0, 0, 0, 0};
    const std::vector<RunWarning> under = UnderGndStairWarnings(ug);
    ExpectDoorWarnings(under, {{-2, 12.5}});
    EXPECT_EQ(under[0].text, "Этаж -2: перепад давления на двери лестничной клетки 12,50 Па меньше 20 Па");

    // Storey 1 of a lift shaft has its doors open; a storey without PL has none.
    TLiftShaftResult lift(4);
    lift[0] = {3, 6, 0, 160.4, 0, 0};
    lift[1] = {2, 3, 0, 0, 0, 0};
    lift[2] = {1, 0, 0, 0, 0, 0};
    lift[3] = {-1, -3, 0, 5, 0, 0};
    ExpectDoorWarnings(LiftShaftWarnings(lift), {{3, 160.4}, {-1, 5}});

    // Tambour-locks and safe zones: what the fan creates in the room; the
    // lowest storey gets exactly 20 Pa.
    TTmbrPressForFloors tmbr = {{2, 20, 0, 0, 151}, {1, 20, 0, 0, 20}};
    ExpectDoorWarnings(TambourWarnings(tmbr), {{2, 151}});

    TZonePressForFloors evacuation = {{2, 20, 0, 0, 30}, {1, 20, 0, 0, 20}};
    TZonePressForFloors stay = {{2, 20, 0, 0, 170}, {1, 20, 0, 0, 20}};
    const std::vector<RunWarning> zones = SafeZoneWarnings(evacuation, stay);
    ExpectDoorWarnings(zones, {{2, 170}});
    EXPECT_NE(zones[0].text.find("при пребывании"), std::string::npos);
}

TEST(InletWarnings, TheLiftShaftsSecondFanIsCheckedToo) {
    test::ScopedDS ds(',');
    InletForm form;
    InletModel model;
    RecordingPrompt prompt;
    InletSetDefaults(form, model);
    InletProjectLoad(std::string(VELMORA_SAMPLES) + "/Лифтовая_шахта.incprj", form, model.Input);
    ASSERT_TRUE(InletRun(form, model, prompt));
    EXPECT_TRUE(model.Warnings.empty());
    // 5000 Pa lost in the lower fan's duct: Psv = 1,2 (... + 5000) / ρa is far above 3000 Pa.
    form.EditLiftPdlBelow = "5000";
    ASSERT_TRUE(InletRun(form, model, prompt));
    ASSERT_EQ(model.Warnings.size(), 1u);
    EXPECT_EQ(model.Warnings[0].kind, WarningKind::FanPressure);
    EXPECT_GT(model.Warnings[0].value, 1.2 * 5000 / 1.45);  // ρa below 1,45 kg/m³ at −26 °C and above
    EXPECT_EQ(model.Warnings[0].text.rfind("Давление нижнего вентилятора ", 0), 0u) << model.Warnings[0].text;
}

TEST(InletWarnings, ATallStairwellWarnsForTheStoreysTheChartShowsOutsideTheBandAndMarksThem) {
    test::ScopedDS ds(',');
    InletForm form;
    InletModel model;
    RecordingPrompt prompt;
    InletSetDefaults(form, model);
    form.EditOGFloorQty = "40";
    ChartData chart;
    ASSERT_TRUE(InletRunWithChart(form, model, prompt, chart));
    const ChartSeries& door = chart.Panels.at(0).Series.at(1);
    ASSERT_EQ(door.Name, "ΔP двери, Па");

    std::vector<int> outside;
    for (size_t r = 0; r < chart.Rows.size(); ++r) {
        const double v = door.Values[r];
        const bool out = ChartHasValue(v) && (v > 150.005 || v < 19.995);
        if (out) outside.push_back(chart.Rows[r].Storey);
        EXPECT_EQ(chart.Rows[r].Marked, out) << "row " << chart.Rows[r].Label;
        if (out) {
            ASSERT_EQ(chart.Rows[r].Warnings.size(), 1u);
            EXPECT_NE(ChartRowTip(chart, static_cast<int>(r)).find(chart.Rows[r].Warnings[0]), std::string::npos);
        }
    }
    ASSERT_FALSE(outside.empty());
    EXPECT_EQ(outside.front(), 40);  // the top storey sees the most

    std::vector<int> warned;
    for (const RunWarning& w : model.Warnings)
        if (w.kind == WarningKind::DoorPressure) warned.push_back(w.storey);
    EXPECT_EQ(warned, outside);

    // The next run starts without them.
    form.EditOGFloorQty = "5";
    ASSERT_TRUE(InletRun(form, model, prompt));
    EXPECT_TRUE(model.Warnings.empty());
}

// The duty fan of every variant that supplies air: a negative pressure is
// warned; an air curtain, which has no fan of its own, is not a zero flow.
TEST(InletWarnings, TheDutyFanBelowZero) {
    test::ScopedDS ds(',');
    InletForm form;
    InletModel model;
    RecordingPrompt prompt;
    InletSetDefaults(form, model);
    InletProjectLoad(std::string(VELMORA_SAMPLES) + "/Лестничная_клетка_Н2.incprj", form, model.Input);
    form.EditOGH0Above = "-1000";
    ASSERT_TRUE(InletRun(form, model, prompt));
    ASSERT_FALSE(model.Warnings.empty());
    const RunWarning& fan = model.Warnings.back();
    EXPECT_EQ(fan.kind, WarningKind::NegativeFanPressure);
    EXPECT_EQ(fan.value, model.Input.FanPress);
    // Psv = (1,2 / ρa) · (... + g · h0 · (ρa − ρr)): 1000 m of colder outside air
    // pull far more than the stairwell's own pressure.
    EXPECT_LT(fan.value, -1000);
    EXPECT_EQ(fan.text.rfind("Давление вентилятора -", 0), 0u) << fan.text;

    InletSetDefaults(form, model);
    CheckVariantRadio(form, kVariantTambour);
    form.rbTmbrVar0 = false;
    form.rbTmbrVar7 = true;
    ASSERT_TRUE(InletRun(form, model, prompt));
    EXPECT_EQ(model.Input.FanFlow, 0);
    EXPECT_TRUE(model.Warnings.empty());
    EXPECT_TRUE(prompt.entries().empty());
}

}  // namespace
}  // namespace velmora
