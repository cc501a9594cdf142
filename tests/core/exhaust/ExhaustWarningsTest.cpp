#include <gtest/gtest.h>

#include "core/exhaust/ExhaustWarnings.h"
#include "tests/core/TestSupport.h"

using namespace velmora;

TEST(ExhaustWarnings, NameTheSegmentAndTheValueAgainstOneTableOfLimits) {
    test::ScopedDS ds(',');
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
    EXPECT_TRUE(ExhaustWarnings(in).empty());

    in.Segments[1].Storey = "5 этаж";
    in.Segments[1].VelH = 20.5;
    in.Segments[2].VelV = 161.25;
    in.Segments[2].HL = 0;  // no floor duct: its speed is not looked at
    in.Segments[2].VelH = 99;
    in.FanP = 96830;
    in.FanL = -5;
    in.NetOk = false;
    const std::vector<RunWarning> w = ExhaustWarnings(in);
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(w[0].kind, WarningKind::NetworkNotSolved);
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

    // Without the shaft option the vertical parts are not part of the network.
    in.WithShaft = false;
    for (const RunWarning& x : ExhaustWarnings(in)) EXPECT_EQ(x.text.find("шахте"), std::string::npos);
}
