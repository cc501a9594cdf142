// Expected values were worked out with a separate script from the method's
// formulas; the two-equation system there is solved by bisection on G2 + G1.
#include <gtest/gtest.h>

#include <cmath>

#include "core/inlet/InletProject.h"
#include "core/inlet/LiftShaft.h"
#include "tests/core/inlet_solver/InletRunFixture.h"

namespace velmora {
namespace {

using test::InletRunFixture;
using test::TableRow;

using LiftRun = InletRunFixture;

TEST_F(LiftRun, ShaftWithBothPartsSolvesTheStorey1System) {
    form.EditLiftWindSpeed = "9";  // no outer wall: the wind plays no part
    ASSERT_TRUE(Run(kVariantLift));
    EXPECT_TRUE(prompt.entries().empty());
    // Upper fan: GLup = 9.124113 kg/s, PLup = 31.847794 Pa.
    EXPECT_NEAR(In().FanFlow, 22997.418, 0.01);
    EXPECT_NEAR(In().FanPress, 198.308, 0.001);

    EXPECT_TRUE(Has(R"(\par Расход воздуха в открытых проёмах шахты на 1-м этаже, поступаюшего сверху)"
                    R"(\par\b G\sub l(2)\nosupersub\b0  = \b 2,77 кг/с\b0\par )"));
    EXPECT_TRUE(Has(R"(\par\b G\sub l(-1)\nosupersub\b0  = \b 4,01 кг/с\b0\par )"));
    EXPECT_TRUE(Has(R"(\par\b Условия:\b0\par     Надземно-подземная лифтовая шахта.\par     Лифтовая шахта центрального ядра надземной части.\par )"));
    EXPECT_TRUE(Has(R"(\nosupersub  - \u0961?\sub r\nosupersub ) = \b 18,51 Па\b0\par )"));  // Pl2
    EXPECT_TRUE(Has(R"(\nosupersub  - \u0961?\sub r\nosupersub ) = \b 19,74 Па\b0\par )"));  // Pl1
    EXPECT_TRUE(Has(R"(\par\b Система уравнений для расчёта надземно-подземной ЛШ\b0 )"));
    // The lower fan is written but the upper one is the duty point.
    EXPECT_TRUE(Has(R"(\par\b Приток в нижнюю часть лифтовой шахты\b0\par )"));
    EXPECT_TRUE(Has(R"(\par\b L\sub V\nosupersub\b0  = 3600 \u8729? G\sub L\nosupersub  / \u0961?\sub a\nosupersub  = \b 10756 м\super 3\nosupersub /ч\b0\par )"));
    EXPECT_TRUE(Has(R"(\par\b L\sub V\nosupersub\b0  = 3600 \u8729? G\sub L\nosupersub  / \u0961?\sub a\nosupersub  = \b 22997 м\super 3\nosupersub /ч\b0\par )"));

    // Storey 1: G1 = 6.778690 kg/s through one hall door of 2 m² and two shaft doors.
    EXPECT_TRUE(Has(R"(\par\b L\sub холл1э\nosupersub\b0  = \b 17086 м\super 3\nosupersub /ч\b0\par )"));
    EXPECT_TRUE(Has(R"(\par\b V\sub холл1э\nosupersub\b0  = \b 2,37 м/с\b0\par )"));
    EXPECT_TRUE(Has(R"(\par\b L\sub лифт1э\nosupersub\b0  = \b 8543 м\super 3\nosupersub /ч\b0\par )"));
    EXPECT_TRUE(Has(R"(\par\b V\sub лифт1э\nosupersub\b0  = \b 1,26 м/с\b0\par )"));

    // Table 1: the top row, storey 1 (no PL, no DG), the lowest underground storey.
    EXPECT_NE(Body().find(TableRow({"16", "53,00", "13,34", "31,85", "0,464", "8,66"})), std::string::npos);
    EXPECT_NE(Body().find(TableRow({"2", "11,00", "2,97", "21,48", "0,381", "2,769"})), std::string::npos);
    EXPECT_NE(Body().find(TableRow({"1", "6,00", "1,74", "", "", "6,779"})), std::string::npos);
    EXPECT_NE(Body().find(TableRow({"-2", "0,00", "0,26", "20,00", "0,128", "4,267"})), std::string::npos);
}

TEST(LiftSolver, FlowsMatchAnIndependentSolutionAndZeroTheResidual) {
    RecordingPrompt prompt;
    // Default shaft: ρl = 353 / 287.15, ξl = 4.3 + 3 / 3.5, Pl2 and Pl1 at P20 = 20.
    const double rhoL = 353 / 287.15;
    TLiftSystem s{2, 1.89, rhoL, true, 1, 2, 2.44, 4.3 + 3 / 3.5, 18.50668434269764, 19.740829514021904};
    double G2 = 0, G1 = 0;
    ASSERT_TRUE(LiftSolveFlows(s, prompt, G2, G1));
    EXPECT_NEAR(G2, 2.769246089, 1e-6);
    EXPECT_NEAR(G1, 4.009443498, 1e-6);
    TVector F;
    ASSERT_TRUE(LiftResidual(s, {G2, G1}, F));
    EXPECT_NEAR(F[0], 0, 1e-9);
    EXPECT_NEAR(F[1], 0, 1e-9);

    // Without a storey-1 hall its zero door area plays no part.
    s.hall1 = false;
    s.m = 0;
    ASSERT_TRUE(LiftSolveFlows(s, prompt, G2, G1));
    EXPECT_NEAR(G2, 8.317962190, 1e-6);
    EXPECT_NEAR(G1, 8.808825589, 1e-6);

    EXPECT_TRUE(prompt.entries().empty());

    // With the hall a zero door area cannot be evaluated: no flows, and the solver
    // having said nothing, the shaft says so.
    s.hall1 = true;
    EXPECT_FALSE(LiftResidual(s, {1, 1}, F));
    EXPECT_FALSE(LiftSolveFlows(s, prompt, G2, G1));
    EXPECT_EQ(G2, 0);
    EXPECT_EQ(G1, 0);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{kLiftNotSolvedMessage});
}

// A system without a solution is no completed run: its message, the report
// written on with both storey-1 flows 0 (as before), no warnings.
TEST_F(LiftRun, UnsolvedSystemIsNoCompletedRun) {
    struct Case {
        const char* what;
        std::string InletForm::*edit;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"a divisor of 0", &InletForm::EditLiftHallDoorArea, "0", kLiftNotSolvedMessage},
        {"divergence", &InletForm::EditLiftSecondFloorLevel, "100",
         "Метод расходится!\rСмените исходную точку или метод"},
        {"divergence", &InletForm::EditLiftOGExPress, "1000", "Метод расходится!\rСмените исходную точку или метод"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InletSetDefaults(form, model);
        prompt.clear();
        form.*c.edit = c.text;
        EXPECT_FALSE(Run(kVariantLift));
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(Has(R"(\par\b G\sub l(2)\nosupersub\b0  = \b 0,00 кг/с\b0\par )"));
        EXPECT_TRUE(Has(R"(\par\b G\sub l(-1)\nosupersub\b0  = \b 0,00 кг/с\b0\par )"));
        EXPECT_TRUE(Has(R"(\par\b Таблица 1. Давление и расходы воздуха на этажах\b0\par\par )"));
        EXPECT_GT(In().FanFlow, 0);  // the leakages still need a fan
        EXPECT_TRUE(model.Warnings.empty());
    }
}

TEST_F(LiftRun, AboveGroundShaftOnAnOuterWallWithHalls) {
    form.rbLiftOG = true;
    form.rbLiftOGUG = false;
    CheckPair(form, &InletForm::rbLiftJoinWall, &InletForm::rbLiftNotJoinWall, true);
    CheckPair(form, &InletForm::rbLiftAboveFenceHall, &InletForm::rbLiftAboveFenceHallNo, true);
    form.EditLiftOGFloorQty = "5";
    form.EditLiftLevelStart = "3";
    form.EditLiftLevelFinish = "0";  // every storey from 3 up to the top
    ASSERT_TRUE(Run(kVariantLift));

    EXPECT_NEAR(In().FanFlow, 18033.495, 0.01);
    EXPECT_NEAR(In().FanPress, 136.106, 0.001);
    EXPECT_TRUE(Has(R"(\par Ветровой напор\par\b P\sub wind\nosupersub\b0  = 0,25 \u8729? (K\sub WW\nosupersub  - K\sub W0\nosupersub ) \u8729? \u0961?\sub a\nosupersub  \u8729? v\sub a\nosupersub\super 2\nosupersub  = \b 2,00 Па\b0\par )"));
    EXPECT_TRUE(Has(R"(    Скорость ветра:    \b v\sub a\nosupersub  = 2,00 м/с\b0\par )"));
    EXPECT_TRUE(Has(R"(\par\b G\sub l(2)\nosupersub\b0  = \{ 2 \u8729? \u0961?\sub l\nosupersub  \u8729? )"
                    R"([P\sub 20Н\nosupersub  - g \u8729? (h\sub (2)\nosupersub  + 0,5 \u8729? h\sub dl\nosupersub ) \u8729? )"
                    R"((\u0961?\sub l\nosupersub  - \u0961?\sub r\nosupersub ) + 0,5 \u8729? g \u8729? h\sub dl\nosupersub  \u8729? )"
                    R"((\u0961?\sub a\nosupersub  - \u0961?\sub l\nosupersub ) + P\sub wind\nosupersub ] / )"
                    R"(\par\tab [\u0958?\sub l\nosupersub  / (n \u8729? F\sub dl\nosupersub )\super 2\nosupersub )"
                    R"( + (\u0958?\sub d\nosupersub  + 1) / (m \u8729? F\sub dr\nosupersub )\super 2\nosupersub )"
                    R"(] \}\super 1/2\nosupersub  = \b 6,74 кг/с\b0\par )"));
    EXPECT_FALSE(Has("Подземная"));
    EXPECT_FALSE(Has("Приток в нижнюю часть"));
    // Storey 2 is below the lowest served storey: no leakage.
    EXPECT_NE(Body().find(TableRow({"5", "14,00", "3,71", "22,22", "0,141", "7,014"})), std::string::npos);
    EXPECT_NE(Body().find(TableRow({"3", "8,00", "2,23", "20,74", "0,136", "6,74"})), std::string::npos);
    EXPECT_NE(Body().find(TableRow({"2", "5,00", "1,49", "20,00", "", "6,74"})), std::string::npos);
    EXPECT_NE(Body().find(TableRow({"1", "0,00", "0,26", "", "", "6,74"})), std::string::npos);
}

TEST_F(LiftRun, UndergroundShaftTakesTheLowerFan) {
    form.rbLiftUG = true;
    form.rbLiftOGUG = false;
    form.EditLiftUGFloorQty = "3";
    form.EditLiftWindSpeed = "9";  // no outer wall: the wind plays no part
    ASSERT_TRUE(Run(kVariantLift));
    // GLdown = Gl1 + the three leakages = 7.014373 kg/s.
    EXPECT_NEAR(In().FanFlow, 17679.797, 0.01);
    EXPECT_NEAR(In().FanPress, 130.376, 0.001);
    EXPECT_TRUE(Has(R"(\par\b G\sub L\nosupersub\b0  = \b 7 кг/с\b0\par )"));
    EXPECT_NE(Body().find(TableRow({"-3", "0,00", "0,26", "20,00", "0,128", "7,014"})), std::string::npos);
    EXPECT_NE(Body().find(TableRow({"1", "9,00", "2,48", "", "", "6,624"})), std::string::npos);
    EXPECT_FALSE(Has("Ветровой напор"));
    EXPECT_FALSE(Has("Число надземных этажей"));
    EXPECT_FALSE(Has("Приток в верхнюю часть"));
}

TEST_F(LiftRun, HallLinesFollowTheShaftTypeAndItsHalls) {
    struct Case {
        bool og, ogug;  // else underground
        bool above, below;
        bool halls;
    };
    const Case cases[] = {
        {true, false, false, true, false}, {true, false, true, false, true},
        {false, true, false, false, false}, {false, true, false, true, true},
        {false, true, true, false, true},  {false, false, true, false, false},
        {false, false, false, true, true},
    };
    for (const Case& c : cases) {
        SetUp();
        prompt.clear();
        form.rbLiftOG = c.og;
        form.rbLiftOGUG = c.ogug;
        form.rbLiftUG = !c.og && !c.ogug;
        CheckPair(form, &InletForm::rbLiftAboveFenceHall, &InletForm::rbLiftAboveFenceHallNo, c.above);
        CheckPair(form, &InletForm::rbLiftBelowFenceHall, &InletForm::rbLiftBelowFenceHallNo, c.below);
        ASSERT_TRUE(Run(kVariantLift));
        SCOPED_TRACE(testing::Message() << c.og << c.ogug << c.above << c.below);
        EXPECT_EQ(Has("Площадь дверей лифтовых холлов"), c.halls);
        EXPECT_EQ(Has("Количество дверей каждого лифтового холла"), c.halls);
        EXPECT_EQ(Has(R"(\par Сопротивление воздухопроницанию дверей лифтового холла\par)"), c.halls);
        EXPECT_EQ(Has("Нижний обслуживаемый этаж"), c.og || c.ogug);
        EXPECT_GT(In().FanFlow, 0);
    }
}

TEST_F(LiftRun, StopsOnAMissingStoreyCountAServedStoreyOutsideOrATooLowOverpressure) {
    struct Case {
        const char* type;  // which radio
        std::string InletForm::*edit;
        const char* text;
        const char* focus;
        const char* message;
        const char* after;  // the control's text after the run
    };
    const Case cases[] = {
        {"UG", &InletForm::EditLiftOGFloorQty, "0", "EditLiftOGFloorQty",
         "Число надземных этажей должно быть больше 0:\r    Nнэ > 0", "0"},
        {"OGUG", &InletForm::EditLiftOGFloorQty, "-3", "EditLiftOGFloorQty",
         "Число надземных этажей должно быть больше 0:\r    Nнэ > 0", "-3"},
        {"OGUG", &InletForm::EditLiftOGExPress, "15", "EditLiftOGExPress",
         "Задано слишком малое избыточное давление\rв надземной части ЛШ (исправлено на 20 Па).", "20"},
        {"UG", &InletForm::EditLiftUGExPress, "19,9", "EditLiftUGExPress",
         "Задано слишком малое избыточное давление\rв подземной части ЛШ (исправлено на 20 Па).", "20"},
        // A served storey above the building, named with the storey count (a new
        // window serves up to storey 16).
        {"OGUG", &InletForm::EditLiftOGFloorQty, "9", "EditLiftLevelFinish",
         "Поле \"Верхний обслуживаемый этаж, НЭв\": \"16\" — больше, чем поле \"Число надземных этажей, Nнэ\" = 9:\r"
         "такого этажа в здании нет.", "9"},
        {"OGUG", &InletForm::EditLiftLevelFinish, "30", "EditLiftLevelFinish",
         "Поле \"Верхний обслуживаемый этаж, НЭв\": \"30\" — больше, чем поле \"Число надземных этажей, Nнэ\" = 16:\r"
         "такого этажа в здании нет.", "30"},
        {"OGUG", &InletForm::EditLiftLevelStart, "17", "EditLiftLevelStart",
         "Поле \"Нижний обслуживаемый этаж, НЭн\": \"17\" — больше, чем поле \"Число надземных этажей, Nнэ\" = 16:\r"
         "такого этажа в здании нет.", "17"},
    };
    for (const Case& c : cases) {
        SetUp();
        prompt.clear();
        form.rbLiftOGUG = std::string(c.type) == "OGUG";
        form.rbLiftUG = !form.rbLiftOGUG;
        form.*c.edit = c.text;
        EXPECT_FALSE(Run(kVariantLift));
        ASSERT_EQ(prompt.entries().size(), 1u);
        EXPECT_EQ(prompt.entries()[0].kind, RecordingPrompt::Kind::Warning);
        EXPECT_EQ(prompt.entries()[0].text, c.message);
        EXPECT_EQ(form.FocusControl, c.focus);
        EXPECT_EQ(form.*c.edit, c.after);
        EXPECT_FALSE(Has("РАСЧЁТ"));
        EXPECT_EQ(In().FanFlow, 0);
        // The corrected value passes the next run.
        if (std::string(c.after) == "20") {
            prompt.clear();
            EXPECT_TRUE(Run(kVariantLift));
            EXPECT_TRUE(prompt.entries().empty());
            EXPECT_EQ(form.FocusControl, "");
        }
    }

    // Served storeys up to the top, and those of a shaft with no above-ground part, pass.
    SetUp();
    form.EditLiftLevelFinish = "0";
    EXPECT_TRUE(Run(kVariantLift));
    form.rbLiftOGUG = false;
    form.rbLiftUG = true;
    form.EditLiftLevelFinish = "30";
    EXPECT_TRUE(Run(kVariantLift));
}

TEST_F(LiftRun, ComputedDoorResistancesServeOneRunOnly) {
    ASSERT_TRUE(Run(kVariantLift));
    EXPECT_TRUE(Has(R"(\par\b S\sub dl\nosupersub\b0  = 2600 / \u0961?\sub l\nosupersub  = \b 2114,99 м\super 3\nosupersub /кг\b0\par )"));
    EXPECT_EQ(form.EditLiftShaftDoorSpecResist, "");
    EXPECT_EQ(In().LShaftDoorSR, 0);
    EXPECT_EQ(In().LCageXil, 0);

    form.EditLiftShaftAirTemp = "20";
    ASSERT_TRUE(Run(kVariantLift));
    EXPECT_TRUE(Has(R"(\par\b S\sub dl\nosupersub\b0  = 2600 / \u0961?\sub l\nosupersub  = \b 2159,18 м\super 3\nosupersub /кг\b0\par )"));

    // A given resistance is reported with the inputs and not computed.
    form.EditLiftShaftDoorSpecResist = "1500";
    ASSERT_TRUE(Run(kVariantLift));
    EXPECT_TRUE(Has(R"(    Сопротивление воздухопроницанию дверей лифтовой шахты:    \b S\sub dl\nosupersub  = 1500,00 м\super 3\nosupersub /кг\b0\par )"));
    EXPECT_FALSE(Has("2600 / "));
}

TEST(LiftWalkTest, UpperStoreysBelowTheServedRangeDoNotLeak) {
    // Two storeys above ground, served from storey 5 only: nothing leaks.
    const TLiftWalk w = LiftWalk(2, 0, 5, 1.5, 0, 20, 0, 5, 1.2, 1.2, 3, 3, 2.1, 100, 100, 0, 16);
    ASSERT_EQ(w.Floors.size(), 2u);
    EXPECT_EQ(w.Floors[0].Floor, 2);
    EXPECT_EQ(w.Floors[0].DG, 0);
    EXPECT_EQ(w.Floors[0].PL, 20);
    EXPECT_EQ(w.GLup, 1.5);
    EXPECT_EQ(w.Floors[1].Floor, 1);
    EXPECT_EQ(w.Floors[1].G, 1.5);

    // A negative pressure difference draws air in through the lower doors' resistance.
    const TLiftWalk in = LiftWalk(2, 0, 1, 1.5, 0, -16, 0, 5, 1.2, 1.2, 3, 3, 2.1, 100, 4, 0, 16);
    EXPECT_DOUBLE_EQ(in.Floors[0].DG, -2);
    EXPECT_DOUBLE_EQ(in.GLup, -0.5);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The sample project end to end: load, run, the duty point and Table 1's ends.
TEST(LiftSample, LoadedProjectComputesTheShaft) {
    test::ScopedDS ds(',');
    InletForm form;
    InletModel model;
    InletSetDefaults(form, model);
    InletProjectLoad(std::string(VELMORA_SAMPLES) + "/Лифтовая_шахта.incprj", form, model.Input);
    RecordingPrompt prompt;
    ASSERT_TRUE(InletRun(form, model, prompt));
    EXPECT_TRUE(prompt.entries().empty());
    EXPECT_EQ(model.Input.LiftType, 2);
    // 17 storeys, 3 cars, halls of two doors: Gl2 = 6.054188, Gl1 = 6.887537 kg/s.
    EXPECT_NEAR(model.Input.FanFlow, 39680.808, 0.01);
    EXPECT_NEAR(model.Input.FanPress, 202.589, 0.001);
    const std::string& body = model.ReportBody.bytes();
    EXPECT_NE(body.find(TableRow({"17", "55,80", "9,42", "28,55", "0,659", "15,213"})), std::string::npos);
    EXPECT_NE(body.find(TableRow({"1", "6,60", "1,27", "", "", "12,942"})), std::string::npos);
    EXPECT_NE(body.find(TableRow({"-2", "0,00", "0,17", "20,00", "0,244", "7,379"})), std::string::npos);
}

}  // namespace
}  // namespace velmora
