// Expected values were worked out with a separate script from the method's
// formulas (ta = -26, tr = 20, tsl = 14 °C unless a case says otherwise).
#include <gtest/gtest.h>

#include "core/inlet/SafeZones.h"
#include "core/inlet/TambourLocks.h"
#include "tests/core/inlet_solver/InletRunFixture.h"

namespace velmora {
namespace {

using test::InletRunFixture;
using test::TableRow;

using TambourRun = InletRunFixture;
using ZoneRun = InletRunFixture;

// 353 / T gives the air density at absolute temperature T, so kRhoA is the outside density at -26
// °C (273.15 - 26 = 247.15 K, about 1.428 kg/m³) and kRhoR the room density at 20 °C (293.15 K,
// about 1.204 kg/m³).
constexpr double kRhoA = 353 / 247.15;
constexpr double kRhoR = 353 / 293.15;

// Each case picks one tambour variant. The report must hold that variant's own flow line and fan
// flow, while the fan pressure stays the same for all of them. Variant 9 is checked only by the
// tail of its flow line.
TEST_F(TambourRun, EachKindHasItsFlow) {
    struct Case {
        int variant;
        const char* flowLine;
        double fanFlow;
    };
    const Case cases[] = {
        {0, R"(\par\b G\sub r\nosupersub\b0  = v\sub r\nosupersub  \u8729? \u0961?\sub a\nosupersub  \u8729? F\sub dr\nosupersub  = \b 1,86 кг/с\b0\par )",
         4680},
        {9, R"( = \b 1,86 кг/с\b0\par )", 4680},
        {5, R"(\par\b G\sub r\nosupersub\b0  = m \u8729? F\sub dr\nosupersub  \u8729? \u8730?(20 / S\sub dr\nosupersub ) = \b 0,15 кг/с\b0\par )",
         370.0859},
        {8, R"(\par Расход воздуха, подаваемого в тамбур-шлюз, лифтовой холл\par\b G\sub r\nosupersub\b0  = m \u8729? F\sub dr\nosupersub  \u8729? \u8730?(20 / S\sub dr\nosupersub ) + n \u8729? F\sub dl\nosupersub  \u8729? \u8730?(20 / S\sub dl\nosupersub ) = \b 0,57 кг/с\b0\par )",
         1426.8639},
    };
    for (const Case& c : cases) {
        // TEST_F runs SetUp once per test, so calling it again at the top of each case gives every
        // variant the fixture's starting form and model.
        SetUp();
        CheckTmbrVariantRadio(form, c.variant);
        ASSERT_TRUE(Run(kVariantTambour));
        SCOPED_TRACE(c.variant);
        EXPECT_TRUE(Has(c.flowLine));
        // Fan flows are m³/h from Lv = 3600 · Gr / ρa. For example, 4680 · 1.428 / 3600 ≈ 1.857
        // kg/s is reported as 1,86, and 370.0859 gives about 0.147, reported as 0,15.
        EXPECT_NEAR(In().FanFlow, c.fanFlow, 0.001);
        // Sized for the lowest storey -2 (not the temperatures' kind).
        EXPECT_NEAR(In().FanPress, 189.884699, 1e-5);
        // The chosen radio must reach the input model unchanged.
        EXPECT_EQ(In().TmbrVariant, c.variant);
    }
}

// This is the fixture's default tambour case. Table rows run from the top storey 16 down to storey
// -2, with columns Floor, Pr, DP, Psv, PFan as in the TmbrFloorTable test.
TEST_F(TambourRun, DefaultRunWritesTheResistancesFanAndTable) {
    ASSERT_TRUE(Run(kVariantTambour));
    EXPECT_TRUE(Has(R"(    Подача воздуха в тамбур-шлюзы при выходах в незадымляемые лестничные клетки типа Н3 или Н2.\par )"));
    // The empty resistances come from the outside air density.
    EXPECT_TRUE(Has(R"(\par\b S\sub dr\nosupersub\b0  = 5300 / \u0961?\sub a\nosupersub  = \b 3710,75 м\super 3\nosupersub /кг\b0\par )"));
    // 5300 / 1.428 = 3710.75 and 2600 / 1.428 = 1820.37.
    EXPECT_TRUE(Has(R"(\par\b S\sub dl\nosupersub\b0  = 2600 / \u0961?\sub a\nosupersub  = \b 1820,37 м\super 3\nosupersub /кг\b0\par )"));
    // The computed S_dr goes only into the report; the input field TmbrDoorSR keeps its 0.
    EXPECT_EQ(In().TmbrDoorSR, 0);
    EXPECT_TRUE(Has(R"(\par\b L\sub v\nosupersub\b0  = 3600 \u8729? G\sub r\nosupersub  / \u0961?\sub a\nosupersub  = \b 4680 м\super 3\nosupersub /ч\b0\par )"));
    // Pmax 243 is storey 16's PFan of 242,53 rounded, and the 190 Pa fan pressure is storey -2's
    // Psv of 189,88, matching FanPress in the test above.
    EXPECT_TRUE(Has(R"(\par\b P\sub max\nosupersub\b0  = \b 243 Па\b0\par )"));
    EXPECT_TRUE(Has(R"(P\sub h\nosupersub ] / \u0961?\sub a\nosupersub  = \b 190 Па\b0\par )"));
    EXPECT_NE(Body().find(TableRow({"16", "-98,51", "80,00", "2,92", "242,53"})), std::string::npos);
    EXPECT_NE(Body().find(TableRow({"1", "4,83", "174,00", "168,72", "45,19"})), std::string::npos);
    EXPECT_NE(Body().find(TableRow({"-2", "18,02", "186,00", "189,88", "20,00"})), std::string::npos);
}

// The fan flow and pressure are preset to nonzero values so the test can show that the air-curtain
// variant resets them to 0.
TEST_F(TambourRun, AirCurtainWritesOnlyItsOwnData) {
    CheckTmbrVariantRadio(form, 7);
    model.Input.FanFlow = 123;
    model.Input.FanPress = 45;
    ASSERT_TRUE(Run(kVariantTambour));
    EXPECT_TRUE(Has(R"(\par\b Параметры настильной завесы\b0\par )"));
    EXPECT_TRUE(Has(R"(    Ширина сопла в горизонтальной проекции:    \b \u0948? = 0,03 м\b0\par )"));
    EXPECT_FALSE(Has("Параметры тамбур-шлюза"));
    EXPECT_FALSE(Has("Система приточной"));
    EXPECT_FALSE(Has(R"(T\sub r\nosupersub)"));
    EXPECT_FALSE(Has("Таблица"));
    // The report must end with the curtain's flow line followed by one more paragraph mark. That
    // is why the tail is compared against the end of the body rather than searched for.
    const std::string tail = RTFEscape(
        R"(\par\b G\sub r\nosupersub\b0  = v\sub a\nosupersub  \u8729? \u0961?\sub a\nosupersub  \u8729? b \u8729? \u0948? = \b 1,29 кг/с\b0\par \par )");
    // This guards the substr below, which would throw if the body were shorter than the tail.
    ASSERT_GE(Body().size(), tail.size());
    EXPECT_EQ(Body().substr(Body().size() - tail.size()), tail);
    EXPECT_EQ(In().FanFlow, 0);
    EXPECT_EQ(In().FanPress, 0);
}

TEST(TmbrFloorTableTest, UndergroundStoreysLowerTheRequiredPressure) {
    // NП = 0: Pr = 20 - g (h + 0.5 hdr) (ρa - ρr); the lowest row's fan gives 20.
    const auto t = TmbrFloorTable(3, 0, 2, 80, 10, 20, kRhoR, kRhoA, 1.8, 3, 3, 5);
    // The first argument is the number of above-ground storeys, and they are listed top down.
    // Storeys 3, 2, 1 give three rows, and the last row's PFan is the fixed 20 Pa.
    ASSERT_EQ(t.size(), 3u);
    const double expected[3][5] = {{3, 0.432243, 80, 86.048937, 53.588995},
                                   {2, 7.028116, 86, 96.631611, 40.993122},
                                   {1, 18.021238, 96, 114.269402, 20}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(t[i].Floor, expected[i][0]);
        EXPECT_NEAR(t[i].Pr, expected[i][1], 1e-6);
        // DP grows down the rows: 80, 86, 96.
        EXPECT_NEAR(t[i].DP, expected[i][2], 1e-9);
        EXPECT_NEAR(t[i].Psv, expected[i][3], 1e-6);
        EXPECT_NEAR(t[i].PFan, expected[i][4], 1e-6);
    }
    // Two underground storeys of 3 m: the same storey needs g · 6 · (ρa - ρr) less.
    const auto u = TmbrFloorTable(3, 2, 2, 80, 10, 20, kRhoR, kRhoA, 1.8, 3, 3, 5);
    // The second argument adds underground storeys after storey 1, numbered -1 and -2, so 3 + 2
    // rows.
    ASSERT_EQ(u.size(), 5u);
    // ρa - ρr ≈ 0.2241, so 9.81 · 6 · 0.2241 ≈ 13.19 Pa less, which puts the top storey near
    // -12.76 Pa.
    EXPECT_NEAR(u[0].Pr, 0.432243 - 9.81 * 6 * (kRhoA - kRhoR), 1e-6);
    EXPECT_EQ(u[3].Floor, -1);
    EXPECT_EQ(u[4].Floor, -2);
    // With underground storeys present, the lowest row is -2, and it is still the row that gets
    // the 20 Pa.
    EXPECT_NEAR(u[4].PFan, 20, 1e-9);

    // No storeys gives no rows.
    EXPECT_TRUE(TmbrFloorTable(0, 0, 2, 80, 10, 20, kRhoR, kRhoA, 1.8, 3, 3, 5).empty());
    // A negative above-ground count gives no rows even when there are underground storeys.
    EXPECT_TRUE(TmbrFloorTable(-1, 3, 2, 80, 10, 20, kRhoR, kRhoA, 1.8, 3, 3, 5).empty());
}

// Tambour-locks and safe zones may be all above or all below ground, but a
// building of no storeys has nothing to supply: stopped, both fields named.
TEST_F(TambourRun, ABuildingWithoutStoreysStopsTheRun) {
    // Pointers to members let one loop zero the tambour or safe-zone storey fields through the
    // same code.
    struct Case {
        int variant;
        std::string InletForm::*above, InletForm::*below;
        const char* focus;
        const char* message;
    };
    const Case cases[] = {
        {kVariantTambour, &InletForm::EditTmbrOGFloorQty, &InletForm::EditTmbrUGFloorQty, "EditTmbrOGFloorQty",
         "Поля \"Число надземных этажей, Nнэ\" и \"Число подземных этажей, Nпэ\" равны 0:\rв здании нет ни одного этажа."},
        {kVariantSafeZone, &InletForm::EditZoneOGFloorQty, &InletForm::EditZoneUGFloorQty, "EditZoneOGFloorQty",
         "Поля \"Число надземных этажей, Nнэ\" и \"Число подземных этажей, Nпэ\" равны 0:\rв здании нет ни одного этажа."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        SetUp();
        // Clearing the prompt first means texts() holds only this run's messages.
        prompt.clear();
        form.*c.above = "0";
        form.*c.below = "0";
        EXPECT_FALSE(Run(c.variant));
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{c.message});
        // Focus goes to the above-ground field, the first of the two named in the message.
        EXPECT_EQ(form.FocusControl, c.focus);
        // A stopped run writes no calculation heading.
        EXPECT_FALSE(Has("РАСЧЁТ"));
        // Underground storeys alone are a building.
        prompt.clear();
        form.*c.below = "2";
        EXPECT_TRUE(Run(c.variant));
        EXPECT_TRUE(prompt.entries().empty());
        // The same form, with only the underground count raised, must now run silently and size a
        // fan.
        EXPECT_GT(In().FanPress, 0);
    }
}

// The safe zone is computed for evacuation (Table 1) and for stay (Table 2). The fan takes the
// evacuation values: FanFlow equals the evacuation Lv of 10800 m³/h, and FanPress equals Table 1's
// storey -2 Psv of 158,32.
TEST_F(ZoneRun, BothRegimesWithTheEvacuationAsTheDutyPoint) {
    ASSERT_TRUE(Run(kVariantSafeZone));
    EXPECT_TRUE(Has(R"(\par\b S\sub d\nosupersub\b0  = 5300 / \u0961?\sub a\nosupersub  = \b 3710,75 м\super 3\nosupersub /кг\b0\par )"));
    EXPECT_TRUE(Has(R"( = \b 4,28 кг/с\b0\par )"));  // GsfE
    EXPECT_TRUE(Has(R"(\par\b G\sub sf П\nosupersub\b0  = n\sub d\nosupersub  \u8729? F\sub d\nosupersub  \u8729? (20 / S\sub d\nosupersub )\super 1/2\nosupersub  = \b 0,29 кг/с\b0\par )"));
    EXPECT_TRUE(Has(R"(\par\b L\sub v\nosupersub\b0  = v\sub r\nosupersub  \u8729? F\sub d\nosupersub  \u8729? 3600 = \b 10800 м\super 3\nosupersub /ч\b0\par )"));
    // 878 m³/h comes from the unrounded stay flow: 878 · 1.204 / 3600 ≈ 0.294 kg/s, reported as
    // 0,29.
    EXPECT_TRUE(Has(R"(\par\b L\sub v\nosupersub\b0  = 3600 \u8729? G\sub sf П\nosupersub  / \u0961?\sub r\nosupersub  = \b 878 м\super 3\nosupersub /ч\b0\par )"));
    EXPECT_TRUE(Has(R"(P\sub h\nosupersub ] / \u0961?\sub a\nosupersub  = \b 158 Па\b0\par )"));
    EXPECT_TRUE(Has(R"(P\sub h\nosupersub ] / \u0961?\sub r\nosupersub  = \b 37 Па\b0\par )"));
    // 23 Pa is Table 1's storey 16 PFan of 22,55 rounded.
    EXPECT_TRUE(Has(R"(\par\b P\sub max\nosupersub\b0  = \b 23 Па\b0\par )"));
    EXPECT_TRUE(Has(R"(\par\b P\sub max\nosupersub\b0  = \b 38 Па\b0\par )"));
    EXPECT_EQ(In().FanFlow, 10800);
    EXPECT_NEAR(In().FanPress, 158.316456, 1e-5);

    const size_t t1 = Body().find(RTFEscape("Таблица 1. Давление в защищаемых помещениях на время эвакуации"));
    const size_t t2 = Body().find(RTFEscape("Таблица 2. Давление в защищаемых помещениях на время пребывания"));
    ASSERT_NE(t1, std::string::npos);
    ASSERT_NE(t2, std::string::npos);
    // Searching from t1 and comparing with t2 places each row inside its own table. A row that is
    // not found returns npos, which fails the less-than check against t2.
    EXPECT_GT(Body().find(TableRow({"16", "125,40", "80,00", "156,17", "22,55"}), t1), t1);
    EXPECT_LT(Body().find(TableRow({"-2", "21,95", "186,00", "158,32", "20,00"}), t1), t2);
    EXPECT_GT(Body().find(TableRow({"1", "18,27", "14,70", "35,32", "22,08"}), t2), t2);
    EXPECT_NE(Body().find(TableRow({"-2", "19,75", "15,30", "37,39", "20,00"}), t2), std::string::npos);
    // The stay door's resistance field stays "0"; the computed S_d is not written back to it.
    EXPECT_EQ(form.EditZoneStayDoor1SpecResist, "0");
}

TEST_F(ZoneRun, EvacuationFlowIgnoresTheTemperatures) {
    form.EditZoneOutsideAirTemp = "-40";
    form.EditZoneInsideAirTemp = "25";
    form.EditZoneDoorAirSpeed = "1,3";
    form.EditZoneEvacDoorArea = "1,8";
    ASSERT_TRUE(Run(kVariantSafeZone));
    // 1.8 · 1.3 · 3600 = 8424 m³/h. This is door area times door air speed, with neither density
    // involved, so the changed temperatures cannot move it.
    EXPECT_NEAR(In().FanFlow, 1.8 * 1.3 * 3600, 1e-9);
}

TEST_F(ZoneRun, ReportNumbersFollowTheDecimalSeparator) {
    // For this test the decimal separator becomes '.', and both the formula numbers and the table
    // cells must follow it.
    test::ScopedDS dot('.');
    ASSERT_TRUE(Run(kVariantSafeZone));
    EXPECT_TRUE(Has(R"(\par\b S\sub d\nosupersub\b0  = 5300 / \u0961?\sub a\nosupersub  = \b 3710.75 м\super 3\nosupersub /кг\b0\par )"));
    EXPECT_NE(Body().find(TableRow({"-2", "19.75", "15.30", "37.39", "20.00"})), std::string::npos);
}

TEST(ZoneFloorTableTest, AboveGroundOnlyAndEmpty) {
    // This is the density at 14 °C (287.15 K), the tsl of the header note.
    const double rhoSl = 353 / 287.15;
    // NП = 0: Pr = 20 - g (h + 0.5 hd) (ρsl - ρc) with ρc = ρa.
    const auto t = ZoneFloorTable(3, 0, kRhoA, 2, 80, 10, rhoSl, 2, 3, 3, 5);
    ASSERT_EQ(t.size(), 3u);
    const double expected[3][5] = {{3, 37.566158, 80, 82.377157, 20.385638},
                                   {2, 31.710772, 86, 82.498658, 20.241023},
                                   {1, 21.951795, 96, 82.701158, 20}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(t[i].Floor, expected[i][0]);
        EXPECT_NEAR(t[i].Pr, expected[i][1], 1e-6);
        EXPECT_NEAR(t[i].DP, expected[i][2], 1e-9);
        EXPECT_NEAR(t[i].Psv, expected[i][3], 1e-6);
        EXPECT_NEAR(t[i].PFan, expected[i][4], 1e-6);
    }
    EXPECT_TRUE(ZoneFloorTable(0, 0, kRhoA, 2, 80, 10, rhoSl, 2, 3, 3, 5).empty());
    // No density in the room: no fan pressure.
    EXPECT_EQ(ZoneFloorTable(1, 0, 0, 2, 80, 10, rhoSl, 2, 3, 3, 5)[0].Psv, 0);
}

}  // namespace
}  // namespace velmora
