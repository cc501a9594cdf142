#include <gtest/gtest.h>

#include "core/charts/ChartData.h"
#include "core/exhaust/ExhInput.h"
#include "core/exhaust/ExhaustWarnings.h"
#include "tests/core/TestSupport.h"

using namespace velmora;

namespace {

ExhInput SolvedNetwork() {
    ExhInput in;
    in.NetOk = true;
    in.WithShaft = true;
    in.FanL = 30000;
    in.FanP = 1200;
    in.Segments.resize(3);
    for (Ychastok_record& s : in.Segments) {
        s.HF = 0.48;
        s.HL = 2;
        s.VF = 0.48;
        s.VL = 3;
        s.VelH = 12;
        s.VelV = 20;  // at the limit: no warning
    }
    in.Segments[0].ValveV = 19.9;
    return in;
}

// The warnings of the result a run takes from the record.
std::vector<RunWarning> WarningsOf(const ExhInput& in) { return ExhaustWarnings(ExhaustResultOf(in)); }

}  // namespace

TEST(ExhaustWarnings, NameTheSegmentAndTheValueAgainstOneTableOfLimits) {
    test::ScopedDS ds(',');
    ExhInput in = SolvedNetwork();
    EXPECT_TRUE(WarningsOf(in).empty());

    in.Segments[0].ValveV = 25;
    in.Segments[1].Storey = "5 этаж";
    in.Segments[1].VelH = 20.5;
    in.Segments[2].VelV = 161.25;
    in.Segments[2].HL = 0;  // no floor duct: its speed is not looked at
    in.Segments[2].VelH = 99;
    in.FanP = 96830;
    in.FanL = -5;
    const std::vector<RunWarning> w = WarningsOf(in);
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(w[0].kind, WarningKind::DuctSpeed);
    EXPECT_EQ(w[0].segment, 0);
    EXPECT_EQ(w[0].text, "Участок 1: скорость в клапане 25 м/с больше 20 м/с");
    EXPECT_EQ(w[1].kind, WarningKind::DuctSpeed);
    EXPECT_EQ(w[1].segment, 1);
    EXPECT_EQ(w[1].value, 20.5);
    EXPECT_EQ(w[1].text, "Участок 2 (5 этаж): скорость в воздуховоде этажа 20,5 м/с больше 20 м/с");
    EXPECT_EQ(w[2].segment, 2);
    EXPECT_EQ(w[2].text, "Участок 3: скорость в шахте 161,25 м/с больше 20 м/с");
    EXPECT_EQ(w[3].kind, WarningKind::FanPressure);
    EXPECT_EQ(w[3].text, "Давление вентилятора 96830 Па больше 3000 Па");
    EXPECT_EQ(w[4].kind, WarningKind::NegativeFanFlow);
    EXPECT_EQ(w[4].value, -5);
    EXPECT_STREQ(WarningKindName(w[4].kind), "negative-fan-flow");

    // Without the shaft option the vertical ducts do not belong to the network.
    in.WithShaft = false;
    for (const RunWarning& x : WarningsOf(in)) EXPECT_EQ(x.text.find("шахте"), std::string::npos);

    // The chart marks the rows of the segments named.
    in.WithShaft = true;
    ChartData chart;
    for (int k = 2; k >= 0; --k) chart.Rows.push_back({std::to_string(k + 1), "", false, kNoStorey, k, {}});
    ChartMarkWarnings(chart, WarningsOf(in));
    EXPECT_TRUE(chart.Rows[0].Marked);   // segment 3
    EXPECT_TRUE(chart.Rows[1].Marked);   // segment 2
    EXPECT_TRUE(chart.Rows[2].Marked);   // segment 1: its damper
    EXPECT_EQ(chart.Rows[1].Warnings, std::vector<std::string>{w[1].text});
}

// A fan point against the table: above 3000 Pa, below 0 Pa, a negative flow; a
// duty flow that prints as 0 m³/h on its own.
TEST(ExhaustWarnings, FanPointsOutsideTheTable) {
    test::ScopedDS ds(',');
    struct Case {
        double flow, pressure;
        std::vector<WarningKind> kinds;
        const char* firstText;
    };
    const Case cases[] = {
        {30000, 1200, {}, ""},
        {30000, 0, {}, ""},
        {30000, -1755.4525, {WarningKind::NegativeFanPressure}, "Давление вентилятора -1755,45 Па меньше 0 Па"},
        {-5, -1, {WarningKind::NegativeFanPressure, WarningKind::NegativeFanFlow}, "Давление вентилятора -1 Па меньше 0 Па"},
        {0, 340, {WarningKind::ZeroFanFlow}, "Расход вентилятора равен 0 м³/ч"},
        {0.4, 340, {WarningKind::ZeroFanFlow}, "Расход вентилятора равен 0 м³/ч"},
        {0.5, 340, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.flow) + " / " + std::to_string(c.pressure));
        ExhInput in = SolvedNetwork();
        in.FanL = c.flow;
        in.FanP = c.pressure;
        const std::vector<RunWarning> w = WarningsOf(in);
        ASSERT_EQ(w.size(), c.kinds.size());
        for (size_t i = 0; i < w.size(); ++i) EXPECT_EQ(w[i].kind, c.kinds[i]);
        if (!w.empty()) {
            EXPECT_EQ(w[0].text, c.firstText);
        }
    }
    EXPECT_STREQ(WarningKindName(WarningKind::NegativeFanPressure), "negative-fan-pressure");
    EXPECT_STREQ(WarningKindName(WarningKind::ZeroFanFlow), "zero-fan-flow");

    // A second fan is named with its storey.
    std::vector<RunWarning> lower;
    FanPointWarnings(100, -20, lower, "вентилятора нижней зоны", 8);
    ASSERT_EQ(lower.size(), 1u);
    EXPECT_EQ(lower[0].text, "Этаж 8: давление вентилятора нижней зоны -20 Па меньше 0 Па");
}

// Rows are marked by storey or by segment, each row once a warning, the warnings of a
// row in their order; warnings that name neither mark nothing.
TEST(ExhaustWarnings, TheChartMarksEachRowOnceAWarningInOrder) {
    ChartData chart;
    chart.Rows.push_back({"5", "", false, 5, -1, {}});          // storey 5
    chart.Rows.push_back({"1", "", false, 5, 0, {}});           // segment 0 on storey 5
    chart.Rows.push_back({"2", "", false, kNoStorey, 1, {}});   // segment 1
    chart.Rows.push_back({"7", "", false, 7, -1, {}});          // storey 7, never named
    std::vector<RunWarning> warnings(5);
    warnings[0].storey = 5, warnings[0].text = "a";                         // rows 0 and 1
    warnings[1].segment = 0, warnings[1].storey = 5, warnings[1].text = "b";  // rows 0 and 1, once each
    warnings[2].segment = 1, warnings[2].text = "c";                        // row 2
    warnings[3].text = "d";                                                 // nothing
    warnings[4].segment = 0, warnings[4].text = "e";                        // row 1
    ChartMarkWarnings(chart, warnings);
    EXPECT_EQ(chart.Rows[0].Warnings, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(chart.Rows[1].Warnings, (std::vector<std::string>{"a", "b", "e"}));
    EXPECT_EQ(chart.Rows[2].Warnings, (std::vector<std::string>{"c"}));
    EXPECT_TRUE(chart.Rows[3].Warnings.empty());
    EXPECT_TRUE(chart.Rows[0].Marked && chart.Rows[1].Marked && chart.Rows[2].Marked);
    EXPECT_FALSE(chart.Rows[3].Marked);
}

TEST(ExhaustWarnings, AnUnsolvedNetworkGivesOneWarningNamingTheSegmentThatFailed) {
    test::ScopedDS ds(',');
    ExhInput in = SolvedNetwork();
    in.NetOk = false;
    in.NetFailedSegment = 1;
    in.Segments[1].Storey = "Этаж 3";
    in.Segments[0].VelV = 1e185;  // a diverged walk's numbers are not listed
    in.FanP = 1e190;
    const std::vector<RunWarning> w = WarningsOf(in);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].kind, WarningKind::NetworkNotSolved);
    EXPECT_EQ(w[0].segment, 1);
    EXPECT_EQ(w[0].text, "Сеть не рассчитана: Участок 2 (Этаж 3) не удалось рассчитать, числа сети недостоверны");
}

TEST(ExhaustWarnings, TheGallerysSmokeLayerBelowTheSmokeFreeHeight) {
    test::ScopedDS ds(',');
    ExhInput in = SolvedNetwork();
    in.Variant = kVariantGallery;
    in.NoSmkH = 8;
    in.GTopH = 3;
    in.GlrSmkH = 5;  // 3 + 5 = 8: at the height, no warning
    EXPECT_TRUE(WarningsOf(in).empty());
    in.GlrSmkH = 4.5;
    std::vector<RunWarning> w = WarningsOf(in);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].kind, WarningKind::SmokeLayer);
    EXPECT_EQ(w[0].value, 7.5);
    EXPECT_EQ(w[0].text, "Нижняя граница дымового слоя Hg + Zb = 7,5 м ниже высоты незадымляемой зоны Hнз = 8 м");
    // Other variants take the layer's bottom at Hнз itself.
    in.Variant = kVariantRoom;
    EXPECT_TRUE(WarningsOf(in).empty());
}
