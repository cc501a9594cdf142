// Whole exhaust runs from project files, as the window and the command line do
// them: load, then calculate.
#include <gtest/gtest.h>

#include "core/exhaust/ExhaustProject.h"
#include "core/exhaust/ExhaustRun.h"
#include "core/exhaust/Network.h"
#include "core/report/FieldRules.h"
#include "core/platform/FileIO.h"
#include "core/platform/IniFile.h"
#include "core/report/NumFormat.h"
#include "tests/core/TestSupport.h"

using namespace velmora;
using velmora::test::ScopedDS;

namespace {
bool Has(const ExhaustReport& r, const std::string& utf8) {
    return r.Body.bytes().find(RTFEscape(utf8)) != std::string::npos;
}
}  // namespace

// The office sample: a residential corridor, four openings (one of them without
// a height), two catalogue and two user loads. Expected values were worked out
// from the formulas with a small script.
TEST(ExhaustProjectRun, OfficeCorridorSample) {
    ScopedDS scoped(',');
    ExhaustForm form;
    ExhaustModel model;
    ExhaustProjectLoad(std::string(VELMORA_SAMPLES) + "/Офис_коридор_5_этажей.exhprj", form, model);
    RecordingPrompt prompt;
    ExhaustReport report;
    ASSERT_EQ(ExhaustRun(form, model, prompt, report), ExhaustRunResult::Completed);
    EXPECT_TRUE(prompt.entries().empty());

    EXPECT_TRUE(Has(report, R"(\par\b Название проекта:    Бизнес-центр «Северный»\b0\par )"));
    EXPECT_TRUE(Has(report, R"(\par\b Тип здания:    Жилое\b0\par )"));
    EXPECT_TRUE(Has(report, R"(\tab\tab 1,2 x 2,1 м\par \tab\tab 0,9 x 2 м\par \tab\tab 2,4 x 1,5 м\par \par\b Горючие)"));
    EXPECT_TRUE(Has(report, R"(\tab Склад пластика (добавлено пользователем)\par )"));
    EXPECT_TRUE(Has(report, R"(\tab Пользовательская 2 (добавлено пользователем)\par )"));
    EXPECT_TRUE(Has(report, R"(\tab Кабинет; мебель + бумага (0.75+0.25)\par \tab     m\sub i\nosupersub  = 150 кг      Q\sub нi\nosupersub  = 14,002 МДж/кг)"));
    EXPECT_TRUE(Has(report, R"(\par\b Температура наружного воздуха, t\sub Н\nosupersub :    -28 °C\b0\par )"));
    EXPECT_TRUE(Has(report, R"(= \b 7,92 м\super 2\nosupersub )"));
    EXPECT_TRUE(Has(report, R"(V\super 2/3\nosupersub  = \b 0,5809 м\super 1/2\nosupersub )"));
    EXPECT_TRUE(Has(report, R"( = 9492,3 / 570 = \b 16,65 МДж/кг)"));
    EXPECT_TRUE(Has(report, R"(T\sub r\nosupersub\b0  = t\sub a\nosupersub  + 273 = 18 + 273 = \b 291 K)"));
    EXPECT_TRUE(Has(report, R"(9492,3 / (13,8 \u8729? 20) = \b 34,39 кг)"));
    EXPECT_TRUE(Has(report, R"(= \b 6,76 кг)"));
    EXPECT_TRUE(Has(report, R"(= \b 9,07 кг)"));
    EXPECT_TRUE(Has(report, R"(=>  пожар, регулируемый нагрузкой)"));
    EXPECT_TRUE(Has(report, R"(0,8 \u8729? 906 = \b 725 K)"));
    EXPECT_TRUE(Has(report, R"((1 - exp(-0.58 \u8729? 42,5 / (2 \u8729? 3 + 120 / 42,5))) = \b 394 K)"));
    EXPECT_TRUE(Has(report, R"(1 \u8729? 1,8 \u8729? 2,1\super 1/2\nosupersub  = \b 2,60 кг/с)"));
    EXPECT_TRUE(Has(report, R"(2,60 / 0,89 \u8729? 3600 = \b 10484 м\super 3\nosupersub /час)"));

    const ExhInput& in = model.In;
    EXPECT_EQ(in.NoSmkH, 2);  // the lower bound 0.4 h_к passes
    EXPECT_EQ(in.FLMassSum, 570);
    EXPECT_NEAR(in.FLHeatSum, 9492.3, 1e-9);
    EXPECT_NEAR(in.Openness, 0.5809990246913427, 1e-12);
    EXPECT_NEAR(in.FLoadCrit, 9.071737156600982, 1e-9);
    EXPECT_NEAR(in.T0Max, 905.8557706687643, 1e-9);
    EXPECT_NEAR(in.SmkT, 394.1245330120728, 1e-9);
    EXPECT_NEAR(in.SmkG, 2.6084478143140992, 1e-12);
    EXPECT_NEAR(in.SmkL, 10484.396023032474, 1e-7);
}

// Values too small for the general format without an exponent reach the
// calculation unchanged: the form shows them in plain decimals, so reading the
// field gives them back (not 16 or 26 from the digits of "1E-6", "2E-6").
TEST(ExhaustProjectRun, TinyValuesSurviveTheInputFields) {
    for (char ds : {',', '.'}) {
        ScopedDS scoped(ds);
        ExhaustForm form;
        ExhaustModel model;
        ExhaustProjectLoad(IniFile::Parse("[Room]\r\nVariant=2\r\nFireA=1E-6\r\n"
                                          "[FLoad0]\r\nIndx=19\r\nMass=500\r\n"
                                          "[Shaft]\r\nWithShaft=1\r\n"
                                          "[Shaft0]\r\nHL=5\r\nHZ=2E-6\r\n"
                                          "[Shaft1]\r\nHL=5\r\nHZ=1\r\n"),
                           form, model);
        EXPECT_EQ(form.EditFireArea, velmora::test::WithDS("0,000001", ds));
        RecordingPrompt prompt;
        ExhaustReport report;
        ASSERT_EQ(ExhaustRun(form, model, prompt, report), ExhaustRunResult::Completed)
            << (prompt.entries().empty() ? "" : prompt.entries()[0].text);
        EXPECT_EQ(model.In.FireA, 1e-6);
        EXPECT_EQ(model.In.Segments[0].HZ, 2e-6);
        EXPECT_TRUE(Has(report, R"(\par\par\b Площадь очага пожара задана пользователем\par F\sub o\nosupersub\b0  = \b 1E-6 м\super 2\nosupersub )"));
        EXPECT_TRUE(Has(report, R"(     Z\sub ВВ\nosupersub  = 2E-6,)"));
        // Q_f = 14.4 * 0.85 * 1000 * 0.0135 * 1e-6 kW.
        EXPECT_NEAR(model.In.FHPwr, 14.4 * 0.85 * 1000 * 0.0135 * 1e-6, 1e-18);
    }
}

// A first-floor level so high that doubles cannot resolve the node pressure to
// 0.001 Pa: every search still ends, and the network reports that it was not
// solved instead of looping (it never ended before).
TEST(ExhaustProjectRun, HugeFloorLevelIsRefusedAndTheNetworkSearchEnds) {
    const std::string text = ReadWholeFile(std::string(VELMORA_TEST_DATA) + "/repro/floor1lvl_1e20.exhprj");
    const auto withLevel = [&](const char* level) {
        std::string changed = text;
        const size_t at = changed.find("Floor1Lvl=");
        changed.replace(at, changed.find('\r', at) - at, std::string("Floor1Lvl=") + level);
        return changed;
    };
    for (const char* level : {"1e15", "1e20", "1e300", "-1e15"}) {
        ExhaustForm form;
        ExhaustModel model;
        ExhaustProjectLoad(IniFile::Parse(withLevel(level)), form, model);
        RecordingPrompt prompt;
        ExhaustReport report;
        try {
            ExhaustRun(form, model, prompt, report);
            ADD_FAILURE() << level << " ran";
        } catch (const FieldError& e) {
            EXPECT_EQ(e.control(), "EditFirstFloorLevel") << level;
            EXPECT_NE(std::string(e.what()).find("h1"), std::string::npos) << e.what();
        }
    }
    // The network search itself ends on such a level (it looped before): not solved.
    ExhaustForm form;
    ExhaustModel model;
    ExhaustProjectLoad(IniFile::Parse(withLevel("0")), form, model);
    RecordingPrompt prompt;
    ExhaustReport report;
    ASSERT_EQ(ExhaustRun(form, model, prompt, report), ExhaustRunResult::Completed);
    for (const double level : {1e15, 1e20, 1e300, -1e15}) {
        model.In.Floor1Lvl = level;
        ReportBuffer body;
        ExhNetworkCalc(model.In, false, body);
        EXPECT_FALSE(model.In.NetOk) << level;
    }
}
