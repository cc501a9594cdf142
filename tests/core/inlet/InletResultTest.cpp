// The typed result of an inlet run: the rows of the variant that ran, its duty fan,
// the messages of a run that stopped.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/inlet/InletRun.h"
#include "core/platform/Prompt.h"
#include "core/report/ReportRtf.h"
#include "core/run/InletRunWithChart.h"
#include "tests/core/TestSupport.h"

namespace velmora {
namespace {

// Storeys of the default building: 16 above ground, 2 below.
TEST(InletResult, EachVariantLeavesItsStoreyRowsAndTheFanOfItsTable) {
    test::ScopedDS ds(',');
    struct Case {
        int variant;
        size_t index;   // of InletRows
        size_t rows;    // storeys in the table
        int top;        // the first row's storey
    };
    const Case cases[] = {
        {kVariantOverGndStair, 1, 16, 16}, {kVariantUnderGndStair, 2, 2, -1}, {kVariantLift, 3, 18, 16},
        {kVariantTambour, 4, 18, 16},      {kVariantSafeZone, 5, 18, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("variant " + std::to_string(c.variant));
        InletForm form;
        InletModel model;
        RecordingPrompt prompt;
        InletSetDefaults(form, model);
        CheckVariantRadio(form, c.variant);
        ASSERT_TRUE(InletRun(form, model, prompt));
        const InletResult& r = model.Result;
        EXPECT_TRUE(r.Calculated && r.Finite && r.Completed);
        EXPECT_TRUE(r.Messages.empty());
        EXPECT_EQ(r.Variant, c.variant);
        ASSERT_EQ(r.Rows.index(), c.index);
        // The duty fan is the one the project keeps.
        EXPECT_EQ(r.Fan.Flow, model.Input.FanFlow);
        EXPECT_EQ(r.Fan.Pressure, model.Input.FanPress);
        EXPECT_GT(r.Fan.Flow, 0);
        std::visit(
            [&](const auto& rows) {
                using Rows = std::decay_t<decltype(rows)>;
                if constexpr (std::is_same_v<Rows, TOverGndStairResult>) {
                    ASSERT_EQ(rows.size(), c.rows);
                    EXPECT_EQ(rows.front().Floor, c.top);
                    EXPECT_EQ(rows.front().Lv, r.Fan.Flow);  // the top row gives the fan
                } else if constexpr (std::is_same_v<Rows, TUnderGndStairResult>) {
                    ASSERT_EQ(rows.size(), c.rows);
                    EXPECT_EQ(rows.front().Floor, c.top);
                    EXPECT_EQ(rows.back().Lv, r.Fan.Flow);  // the lowest storey gives the fan
                } else if constexpr (std::is_same_v<Rows, LiftShaftRows>) {
                    ASSERT_EQ(rows.Floors.size(), c.rows);
                    EXPECT_EQ(rows.Floors.front().Floor, c.top);
                    EXPECT_TRUE(rows.Upper.Present && rows.Lower.Present);
                    EXPECT_EQ((rows.LowerIsDuty ? rows.Lower : rows.Upper).Lv, r.Fan.Flow);
                } else if constexpr (std::is_same_v<Rows, TTmbrPressForFloors>) {
                    ASSERT_EQ(rows.size(), c.rows);
                    EXPECT_EQ(rows.front().Floor, c.top);
                    EXPECT_EQ(rows.back().Psv, r.Fan.Pressure);  // sized for the lowest storey
                } else if constexpr (std::is_same_v<Rows, SafeZoneRows>) {
                    ASSERT_EQ(rows.Evacuation.size(), c.rows);
                    ASSERT_EQ(rows.Stay.size(), c.rows);
                    EXPECT_EQ(rows.Evacuation.front().Floor, c.top);
                    EXPECT_EQ(rows.FlowEvacuation, r.Fan.Flow);  // the evacuation is the duty
                } else {
                    ADD_FAILURE() << "no rows";
                }
            },
            r.Rows);
    }
}

// A run that stops keeps what it said, in the result and in the derivation at the
// place it was said, and leaves no rows and no chart; the report does not print it.
TEST(InletResult, AStoppedRunKeepsItsMessageAndHasNoRows) {
    test::ScopedDS ds(',');
    InletForm form;
    InletModel model;
    RecordingPrompt prompt;
    ChartData chart;
    InletSetDefaults(form, model);
    ASSERT_TRUE(InletRunWithChart(form, model, prompt, chart));
    ASSERT_FALSE(chart.Empty());

    CheckVariantRadio(form, kVariantTambour);
    form.EditTmbrOGFloorQty = "0";
    form.EditTmbrUGFloorQty = "0";
    EXPECT_FALSE(InletRunWithChart(form, model, prompt, chart));
    ASSERT_EQ(prompt.texts().size(), 1u);
    const InletResult& r = model.Result;
    EXPECT_EQ(r.Messages, prompt.texts());
    EXPECT_EQ(model.Derived.messages(), prompt.texts());
    EXPECT_TRUE(std::holds_alternative<DMessage>(model.Derived.elements().back()));
    EXPECT_FALSE(r.Calculated || r.Completed);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(r.Rows));
    EXPECT_TRUE(chart.Empty());
    EXPECT_EQ(model.ReportBody.bytes().find(RTFEscape("в здании нет ни одного этажа")), std::string::npos);
}

}  // namespace
}  // namespace velmora
