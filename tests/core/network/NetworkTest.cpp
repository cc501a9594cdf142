#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "core/exhaust/Network.h"
#include "core/platform/FileIO.h"
#include "core/report/ReportRtf.h"
#include "tests/core/TestSupport.h"

namespace velmora {
namespace {

// Smoke of 3.39 kg/s at 300 °C, room air 20 °C, outside 26 °C, wind 2 m/s.
TNetworkInput Inputs(bool shaft = true) {
    TNetworkInput in;
    in.WithShaft = shaft;
    in.SmkG = 3.39;
    in.SmkT = 573;
    in.SmkRho = 353.0 / 573;
    in.HasExitSpeed = true;
    return in;
}

Ychastok_record Seg(double hl, double hz, int vMaterial = 1) {
    Ychastok_record s;
    s.HL = hl;
    s.HZ = hz;
    s.VMtrlIdx = vMaterial;
    return s;
}

// The bold headings of the report ("\par\b     ..." and "\par\b ..."), unescaped
// text left as the escapes.
std::vector<std::string> Headings(const std::string& body) {
    std::vector<std::string> out;
    const std::string mark = "\\par\\b ";
    for (size_t p = body.find(mark); p != std::string::npos; p = body.find(mark, p + 1)) {
        size_t end = body.find("\\par", p + mark.size());
        std::string h = body.substr(p + mark.size(), end - p - mark.size());
        while (!h.empty() && h.front() == ' ') h.erase(h.begin());
        out.push_back(h);
    }
    return out;
}

std::string E(std::string_view s) { return RTFEscape(s); }

int Count(const std::string& hay, const std::string& needle) {
    int n = 0;
    for (size_t p = hay.find(needle); p != std::string::npos; p = hay.find(needle, p + 1)) ++n;
    return n;
}

}  // namespace

// Values worked out by an independent script (its own Colebrook fixed point and
// a full-precision bisection of the node balance).
TEST(NetworkCalcTest, TwoSegmentShaft) {
    TSegments segs{Seg(4, 0.5), Seg(2, 1.2)};
    TNetworkResult r = NetworkCalc(Inputs(), segs, nullptr);
    ASSERT_TRUE(r.NetOk);
    EXPECT_TRUE(r.TopHor);
    EXPECT_NEAR(segs[0].ValveV, 15.159085, 1e-5);
    EXPECT_NEAR(segs[0].ValveDP, 147.231048, 1e-5);
    EXPECT_NEAR(segs[0].PShaft, -169.700785, 0.01);
    EXPECT_NEAR(segs[0].DPH, 24.358701, 0.01);
    EXPECT_NEAR(segs[0].GLeakSum, 0.005911499, 1e-6);
    EXPECT_NEAR(segs[1].GLeakSum, 0.010194371, 1e-6);
    EXPECT_EQ(segs[1].GLeakValve, 0);  // no closed damper at the top
    EXPECT_NEAR(segs[1].TGas, 572.160512, 1e-3);
    EXPECT_NEAR(segs[1].DPH, 50.835347, 0.01);
    EXPECT_NEAR(segs[1].Height, 6, 1e-12);  // 3 m below plus its own 3 m
    EXPECT_NEAR(r.FanL, 19840.354171, 0.5);
    EXPECT_NEAR(r.FanP, 875.316574, 0.05);
    EXPECT_NEAR(r.CompLMin, 7951.614731, 1e-6);
    EXPECT_NEAR(r.CompLMax, 10337.099150, 1e-6);
    EXPECT_TRUE(r.CalcDone);
}

TEST(NetworkCalcTest, FiveSegmentShaftLeaksThroughClosedDampers) {
    // Middle segments carry the fire storey's horizontal part (as propagated).
    TSegments segs{Seg(4, 0.5), Seg(4, 0.5), Seg(4, 0.5), Seg(4, 0.5), Seg(2, 1.2, 2)};
    TNetworkResult r = NetworkCalc(Inputs(), segs, nullptr);
    ASSERT_TRUE(r.NetOk);
    // Closed damper of number 2: 0.363 * sqrt((0.5883 + 172.7489) / 11000).
    EXPECT_NEAR(segs[1].GLeakValve, 0.045567592, 1e-6);
    EXPECT_NEAR(segs[2].GLeakValve, 0.046020239, 1e-6);
    EXPECT_NEAR(segs[3].GLeakValve, 0.046476435, 1e-6);
    EXPECT_EQ(segs[4].GLeakValve, 0);
    for (int k : {1, 2, 3}) {
        EXPECT_EQ(segs[k].VelH, 0) << k;  // middle parts carry no flow
        EXPECT_EQ(segs[k].DPH, 0) << k;
        EXPECT_GT(segs[k].GLeakH, 0) << k;  // but leak through their walls
    }
    EXPECT_NEAR(segs[2].TGas, 564.234640, 1e-3);
    EXPECT_NEAR(segs[4].GLeakSum, 0.166623790, 1e-6);
    EXPECT_NEAR(segs[4].TGas, 559.882318, 1e-3);
    EXPECT_NEAR(segs[4].DPV, 4.339013, 0.01);  // concrete: 1 mm roughness
    EXPECT_NEAR(segs[4].VRough, 1, 0);
    EXPECT_NEAR(r.FanL, 20307.781229, 0.5);
    EXPECT_NEAR(r.FanP, 889.032715, 0.05);
}

TEST(NetworkCalcTest, NoShaftSingleSegment) {
    TNetworkInput in = Inputs(false);
    in.Floor1Lvl = 7;
    TSegments segs{Seg(6, 0.3)};
    ReportBuffer body;
    TNetworkResult r = NetworkCalc(in, segs, &body);
    ASSERT_TRUE(r.NetOk);
    const Ychastok_record& s = segs[0];
    EXPECT_EQ(s.Height, 10);  // first storey level + its own vertical length
    EXPECT_EQ(s.PNN, 0);
    EXPECT_EQ(s.PIn, 0);
    EXPECT_EQ(s.GLeakValve, 0);
    EXPECT_EQ(s.GLeakV, 0);
    EXPECT_EQ(s.DPV, 0);
    EXPECT_NEAR(s.PShaft, -165.496730, 0.01);
    EXPECT_NEAR(s.GLeakSum, 0.004980546, 1e-6);
    EXPECT_FALSE(r.TopHor);
    EXPECT_NEAR(r.FanL, 19824.774731, 0.5);
    // |PShaft| + P_d + dynamic pressure of the exit, reduced to 1.2 kg/m³
    EXPECT_NEAR(r.FanP, 756.783802, 0.05);
    EXPECT_NEAR(r.FanP, 1.2 * (-s.PShaft + 100 + 0.5 * s.RhoGas * 400) / s.RhoGas, 1e-9);

    const std::string& b = body.bytes();
    EXPECT_EQ(Count(b, E("Участок ")), 0);
    EXPECT_NE(b.find(E("\\par\\par\\b Сеть вытяжной противодымной вентиляции\\b0 ")), std::string::npos);
    EXPECT_NE(b.find(E("\\par\\b     Давление в сети")), std::string::npos);
    EXPECT_NE(b.find(E("\\par     G\\sub a\\nosupersub\\b0  = G\\sub фВВ\\nosupersub  = \\b 0,004980 кг/с")),
              std::string::npos);
    EXPECT_NE(b.find(E("\\par P\\sub v\\nosupersub\\b0  = 1,2 \\u8729? (P\\sub сети\\nosupersub  + P\\sub d")),
              std::string::npos);
}

TEST(NetworkCalcTest, RoofFanHasNeitherDuctsNorExitTerms) {
    TNetworkInput in = Inputs();
    in.EndExhaust = false;
    TSegments segs{Seg(4, 0.5), Seg(2, 1.2)};
    ReportBuffer body;
    TNetworkResult r = NetworkCalc(in, segs, &body);
    const Ychastok_record& top = segs[1];
    EXPECT_NEAR(r.FanP, 1.2 * (std::fabs(top.PShaft - top.DPV) + top.DPH) / top.RhoGas, 1e-9);
    EXPECT_NE(body.bytes().find(E("\\par P\\sub sv\\nosupersub\\b0  = 1,2 \\u8729? (P\\sub ШN\\nosupersub  + "
                                  "\\u0916?P\\sub сети\\nosupersub ) / \\u0961?\\sub N\\nosupersub  = \\b ")),
              std::string::npos);
    EXPECT_EQ(body.bytes().find(E("Выбросное устройство")), std::string::npos);
}

TEST(NetworkCalcTest, FailedSegmentStopsTheRest) {
    test::ScopedDS ds(',');
    // Number 2 has no vertical section: its friction cannot be solved.
    TSegments segs{Seg(4, 0.5), Seg(4, 0.5), Seg(2, 1.2)};
    segs[1].VA = 0;
    ReportBuffer body;
    TNetworkResult r = NetworkCalc(Inputs(), segs, &body);
    EXPECT_FALSE(r.NetOk);
    EXPECT_EQ(r.FanL, 0);
    EXPECT_EQ(r.FanP, 0);
    const std::string& b = body.bytes();
    const std::string failed = E("\\par\\b     Не удалось расчитать!");
    EXPECT_EQ(Count(b, failed), 2);
    // Number 2 still shows its building pressures before the failure line.
    const size_t seg2 = b.find(E("\\par\\b Участок 2:\\b0 "));
    const size_t seg3 = b.find(E("\\par\\b Участок 3:\\b0 "));
    ASSERT_NE(seg3, std::string::npos);
    const std::string part2 = b.substr(seg2, seg3 - seg2);
    EXPECT_NE(part2.find(E("Давление внутри здания")), std::string::npos);
    EXPECT_EQ(part2.rfind(failed) + failed.size(), part2.size());
    // Number 3: its header and the failure line only.
    const size_t results = b.find(E("\\par\\par\\b\\ul Массовый расход"));
    EXPECT_EQ(b.substr(seg3, results - seg3), E("\\par\\b Участок 3:\\b0 ") + failed);
    EXPECT_NE(b.find(E("\\par G\\sub Ш\\nosupersub\\b0  = \\b 0 кг/с")), std::string::npos);
    EXPECT_NE(b.find(E("= 0 / 0 \\u8729? 3600 = \\b 0 м\\super 3\\nosupersub /час")), std::string::npos);
    EXPECT_NE(b.find(E("= \\b 0 Па")), std::string::npos);
}

TEST(NetworkCalcTest, UnsolvableNodeFailsTheFireStorey) {
    // A horizontal coefficient no pressure drop of the search range can overcome.
    TSegments segs{Seg(4, 1e7), Seg(2, 1.2)};
    TNetworkResult r = NetworkCalc(Inputs(), segs, nullptr);
    EXPECT_FALSE(r.NetOk);
    EXPECT_EQ(r.NetG, 0);
    EXPECT_EQ(r.FanP, 0);
}

TEST(NetworkCalcTest, CompactReportKeepsOnlyTheLosses) {
    test::ScopedDS ds(',');
    TSegments segs{Seg(4, 0.5), Seg(2, 1.2)};
    segs[0].Storey = "1 этаж";
    TNetworkInput in = Inputs();
    in.Detailed = false;
    ReportBuffer compact;
    NetworkCalc(in, segs, &compact);
    std::vector<std::string> expected = {
        "Температура наружного воздуха",
        "Температура внутреннего воздуха до начала пожара",
        "Плотность наружного воздуха",
        "Плотность внутреннего воздуха до начала пожара",
        "Температура приточного воздуха",
        "Плотность приточного воздуха",
        "Участки сети вытяжной противодымной вентиляции (всего 2)\\b0 ",
        "Участок 1 - 1 этаж:\\b0 ",
        "Потери давления трения горизонтального участка",
        "Потери давления трения вертикального участка",
        "Участок 2:\\b0 ",
        "Потери давления в горизонтальном воздуховоде от шахты до вентилятора",
        "Потери давления трения вертикального участка",
        "Выбросное устройство",
        "Массовый расход воздуха",
        "Объемный расход воздуха при t = 26 °C",
    };
    for (std::string& h : expected) h = E(h);
    EXPECT_EQ(Headings(compact.bytes()), expected);

    // The detailed report holds the same numbers and many more lines.
    TSegments again{Seg(4, 0.5), Seg(2, 1.2)};
    in.Detailed = true;
    ReportBuffer detailed;
    NetworkCalc(in, again, &detailed);
    EXPECT_GT(Headings(detailed.bytes()).size(), 40u);
    // Valve velocity 3.39 / (0.363 * 353/573) = 15.159 and its loss 147.231 Pa, truncated.
    EXPECT_NE(detailed.bytes().find(E("= 3,39 / (0,36 \\u8729? 0,61) = \\b 15,15 м/с")), std::string::npos);
    EXPECT_NE(detailed.bytes().find(E(" = \\b 147,23 Па")), std::string::npos);
    EXPECT_NE(detailed.bytes().find(E("\\b (2,6076 \\u0247? 3,39) кг/с")), std::string::npos);
    EXPECT_NE(detailed.bytes().find(E("= \\b (7952 \\u0247? 10337) м\\super 3\\nosupersub /час")),
              std::string::npos);
    // 572.16 K before the fan: 299.16 °C rounds up to 300.
    EXPECT_NE(detailed.bytes().find(E("\\par t°C\\b0  = T°K - 273 = \\b 300 °C")), std::string::npos);
    EXPECT_EQ(detailed.bytes().substr(detailed.size() - 9), "\\par\\par ");
}

TEST(NetworkCalcTest, FrictionResidualAndRootFinding) {
    // Colebrook: at Re 1e5, d_e 0.5 m, 0.1 mm the smooth-pipe solution 1/sqrt(λ) ≈ 7.6.
    double x = 0;
    auto r = [](double v) { return FrictionResidual(v, 0.5, 1e5, 0.1); };
    ASSERT_TRUE(BisectRoot(r, -100, 100, x));
    const double a = 2.51 * x / 1e5 + 0.1 / 3700 / 0.5;
    EXPECT_NEAR(x, -2 * std::log10(a), 0.005);
    EXPECT_FALSE(FrictionResidual(1, 0, 1e5, 0.1).Defined);
    EXPECT_FALSE(FrictionResidual(1, 0.5, 0, 0.1).Defined);
    EXPECT_FALSE(FrictionResidual(-100, 0.5, 1e5, 0.1).Defined);
    // Nothing defined: the search fails.
    double lo = -1, hi = 1;
    EXPECT_FALSE(BracketAdjust([](double) { return TResidual{}; }, lo, hi));
    // Defined only on [0.3, 0.6]: both ends move inside within 0.01.
    lo = 0;
    hi = 1;
    auto window = [](double v) { return TResidual{v >= 0.3 && v <= 0.6, v - 0.45}; };
    ASSERT_TRUE(BracketAdjust(window, lo, hi));
    EXPECT_NEAR(lo, 0.3, 0.01);
    EXPECT_GE(lo, 0.3);
    EXPECT_NEAR(hi, 0.6, 0.01);
    EXPECT_LE(hi, 0.6);
    ASSERT_TRUE(BisectRoot(window, 0, 1, x));
    EXPECT_NEAR(x, 0.45, 0.001);
    // No sign change.
    EXPECT_FALSE(BisectRoot([](double v) { return TResidual{true, v * v + 1}; }, -1, 1, x));

    // Near 1e14 doubles are 0.016 apart, coarser than 0.001: the search ends at
    // the spacing of doubles and finds the root.
    const double far = 1e14;
    ASSERT_TRUE(BisectRoot([&](double v) { return TResidual{true, v - (far - 12345)}; }, far - 100000, far, x));
    EXPECT_NEAR(x, far - 12345, 1e-12 * far * 2);
    // Ends of the interval that are no numbers: every search gives up instead of looping.
    const double nan = std::nan("");
    EXPECT_FALSE(BisectRoot([](double v) { return TResidual{true, v}; }, nan, 1, x));
    lo = nan;
    hi = 1;
    EXPECT_FALSE(BracketAdjust([](double v) { return TResidual{v > 0.5, v}; }, lo, hi));
    lo = -1;
    hi = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(BisectRoot([](double v) { return TResidual{v < 0.5, v}; }, lo, hi, x));
    EXPECT_EQ(MaterialRoughness(1), 0.1);
    EXPECT_EQ(MaterialRoughness(0), 0.1);
    EXPECT_EQ(MaterialRoughness(3), 4);
    EXPECT_EQ(MaterialRoughness(4), 10);
}

}  // namespace velmora

namespace velmora {
namespace {

// The whole compact report of a network without a shaft, written out line by
// line from the report description by an independent script.
TEST(NetworkReportTest, CompactNoShaftReportByteForByte) {
    test::ScopedDS ds(',');
    TNetworkInput in = Inputs(false);
    in.Floor1Lvl = 7;
    in.Detailed = false;
    TSegments segs{Seg(6, 0.3)};
    ReportBuffer body;
    NetworkCalc(in, segs, &body);
    EXPECT_EQ(body.bytes(), ReadWholeFile(std::string(VELMORA_TEST_DATA) + "/network_compact_noshaft.rtf"));
}

// The whole detailed report of a two-segment shaft, from the same script.
TEST(NetworkReportTest, DetailedShaftReportByteForByte) {
    test::ScopedDS ds(',');
    TSegments segs{Seg(4, 0.5), Seg(2, 1.2)};
    segs[0].Storey = "1 этаж";
    ReportBuffer body;
    NetworkCalc(Inputs(), segs, &body);
    EXPECT_EQ(body.bytes(), ReadWholeFile(std::string(VELMORA_TEST_DATA) + "/network_detailed_shaft2.rtf"));
}

// The report numbers take their digits from to_chars; they must be the exact
// digits printf gives.
TEST(NetworkReportTest, ExactDigitsMatchPrintf) {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 20000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        const double mantissa = static_cast<double>(state >> 11) / 9007199254740992.0;
        const double x = std::ldexp(mantissa + 0.5, static_cast<int>(state % 200) - 100);
        char a[128], b[128];
        std::snprintf(a, sizeof a, "%.40e", x);
        const auto r = std::to_chars(b, b + sizeof b - 1, x, std::chars_format::scientific, 40);
        *r.ptr = '\0';
        ASSERT_STREQ(a, b) << x;
    }
}

}  // namespace
}  // namespace velmora
