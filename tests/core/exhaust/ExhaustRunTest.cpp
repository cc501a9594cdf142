/*
 * Checks the exhaust smoke-ventilation run end to end: ExhaustRun reads an ExhaustForm into the
 * model's ExhInput, checks the values, computes the chosen variant and the network, and writes an
 * RTF report body that is then wrapped into the full document. Window bundles the form, model,
 * recording prompt and report that one run shares; its constructor starts the report, so every Run
 * replaces a body that already carries the heading. Each case sets a decimal separator with
 * ScopedDS, edits form texts or model input, runs, and compares model numbers, report lines,
 * prompt entries and the whole document. A run either completes, stops with one message, refuses
 * to start off the start page, or throws on unreadable text.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/exhaust/ExhaustCorridor.h"
#include "core/exhaust/ExhaustProject.h"
#include "core/exhaust/ExhaustRoom.h"
#include "core/exhaust/ExhaustRun.h"
#include "core/exhaust/ExhaustSections.h"
#include "core/platform/Errors.h"
#include "core/report/FieldRules.h"
#include "core/report/NumFormat.h"
#include "core/report/ResultChecks.h"
#include "core/run/ExhaustRunWithChart.h"
#include "tests/core/TestSupport.h"

using namespace velmora;
using velmora::test::ScopedDS;
using velmora::test::WithDS;

namespace {

// One exhaust window: its form, its model, its prompt and its report.
struct Window {
    // Members are built in declaration order, so form, model and prompt all exist before the
    // constructor body hands form and report to ExhaustReportStart; Run passes the same four
    // objects each time, so a second Run sees what the first one left.
    ExhaustForm form;
    ExhaustModel model;
    RecordingPrompt prompt;
    ExhaustReport report;

    // Starting the report here gives a fresh Window the title and the input heading before any
    // Run, which NewWindowShowsTitleAndHeadingOnly and the untouched-document checks rely on.
    Window() { ExhaustReportStart(form, report); }
    ExhaustRunResult Run() { return ExhaustRun(form, model, prompt, report); }
    const std::string& Body() const { return report.Body.bytes(); }
    // Expected lines are written as UTF-8 with RTF control words and escaped the same way, so the
    // search compares escaped bytes; a match may sit anywhere in the body, not only at a line
    // start.
    bool Has(const std::string& utf8Line) const { return Body().find(RTFEscape(utf8Line)) != std::string::npos; }
    // EndsWith proves that a stopped run wrote nothing after a given line; the size check comes
    // first because compare with an offset of size minus a longer tail would wrap around as
    // size_t.
    bool EndsWith(const std::string& utf8Line) const {
        const std::string tail = RTFEscape(utf8Line);
        return Body().size() >= tail.size() && Body().compare(Body().size() - tail.size(), tail.size(), tail) == 0;
    }
    // Maps the variant numbers to the radio buttons: 0 corridor, 2 room, 3 gallery, 5 car park;
    // any other number clears all four. The calls default to the corridor only because a new form
    // has that button set.
    void Select(int variant) {
        form.rbCalcCorridor = variant == 0;
        form.rbCalcRoom = variant == 2;
        form.rbCalcGallery = variant == 3;
        form.rbCalcParking = variant == 5;
    }
};

// The document a body gives under the exhaust title, built from its parts.
std::string ExpectedDoc(const std::string& body, const std::string& systemName) {
    // The logo resource is written into its own buffer so that its exact bytes can be spliced into
    // the expected title cell.
    ReportBuffer logo;
    RTFWriteResource(logo, "RTFLOGOR");
    // All four cell edges use the same single-line border, and the string is repeated for both
    // cells of the title row.
    const std::string border =
        R"(\clbrdrt\brdrs\brdrw1\brdrcf2 \clbrdrl\brdrs\brdrw1\brdrcf2 \clbrdrb\brdrs\brdrw1\brdrcf2 \clbrdrr\brdrs\brdrw1\brdrcf2 )";
    // The document is the RTF header, an empty paragraph, a two-cell title row (logo cell to 1258
    // twips, title cell to 9808), then the body and a closing brace; only the title text with the
    // system name goes through RTFEscape, because the body is already escaped.
    return std::string(kRtfHeader) + R"(\par )" + R"(\trowd\trgaph108\trleft118)" + border + R"(\cellx1258 )" + border +
           R"(\cellx9808 \pard\intbl \sb36 )" + logo.bytes() +
           RTFEscape(R"(\cell \sb144 \b\f0\fs22 РАСЧЁТ СИСТЕМЫ \i\cf3 ВЫТЯЖНОЙ\cf0\i0  ПРОТИВОДЫМНОЙ ВЕНТИЛЯЦИИ\b0\par )"
                     R"(\b Название системы:    )" + systemName + R"(\b0\cell \row \pard )") +
           body + "}";
}

}  // namespace

// Values below were worked out independently from the formulas with a small
// script (double precision); report texts follow from them by the report formats.

TEST(ExhaustRun, CorridorDefaults) {
    {
        // Comma as decimal separator: every number in the expected lines below is printed with a
        // comma unless it is a constant inside a formula.
        ScopedDS scoped(',');
        Window w;
        // ASSERT rather than EXPECT, so a stopped run does not go on to compare a report that ends
        // early.
        ASSERT_EQ(w.Run(), ExhaustRunResult::Completed);
        // An empty prompt means the default form passes every input check without a warning.
        EXPECT_TRUE(w.prompt.entries().empty());
        const auto has = [&](const char* line) { return w.Has(line); };
        EXPECT_TRUE(has(R"(\par\b Тип здания:    Общественное\b0\par )"));
        EXPECT_TRUE(has(R"(\par\b Размеры проемов, B\sub i\nosupersub  x H\sub i\nosupersub :\b0\par \tab\tab 1 x 2,1 м\par \par\b Горючие вещества:)"));
        EXPECT_TRUE(has(R"(\par\b Теплота сгорания дерева, Q\sub нд\nosupersub :    13,8 МДж/кг \b0 (константа)\b0\par )"));
        EXPECT_TRUE(has(R"(\par\b Предельная толщина дымового слоя, H\sub sm\nosupersub  = (h\sub к\nosupersub  - H\sub НЗ\nosupersub ):    2,5 м\b0\par )"));
        // Volume from the default room: 5 · 4 · 3.9 = 78 m³.
        EXPECT_TRUE(has(R"(\par V\b0  = a \u8729? b \u8729? h = 5 \u8729? 4 \u8729? 3,9 = \b 78 м\super 3\nosupersub )"));
        // Enclosure area Fw = 6 · V^(2/3) = 6 · 78^(2/3) = 109.53 m², matched exactly by EnclA
        // below.
        EXPECT_TRUE(has(R"(6 \u8729? 78\super 2/3\nosupersub  = \b 109,53 м\super 2\nosupersub )"));
        // 78 m³ is below 1000, so the openness takes the V^(2/3) form; CorridorEdgeCases covers
        // the other branch at exactly 1000.
        EXPECT_TRUE(has(R"(\par\par\b Проемность помещения (объем < 1000 м\super 3\nosupersub )\par П\b0 )"));
        EXPECT_TRUE(has(R"(V\super 2/3\nosupersub  = \b 0,1666 м\super 1/2\nosupersub )"));
        // Fire load per mass: 7200 MJ spread over the 500 kg default load gives 14.4 MJ/kg.
        EXPECT_TRUE(has(R"( = 7200 / 500 = \b 14,4 МДж/кг)"));
        EXPECT_TRUE(has(R"(0,263 \u8729? 14,4 = \b 3,78 м\super 3\nosupersub /кг)"));
        EXPECT_TRUE(has(R"(7200 / (13,8 \u8729? 20) = \b 26,08 кг/м\super 2\nosupersub )"));
        // The divisor is the walls without the openings, 109.53 − 2.1 = 107.43 m², which is why
        // openings of at least Fw stop the run in StopsWithTheMessageAndShowsTheInputSoFar.
        EXPECT_TRUE(has(R"(7200 / (13,8 \u8729? (109,53 - 2,1)) = \b 4,85 кг/м\super 2\nosupersub )"));
        EXPECT_TRUE(has(R"(78\super 1/3\nosupersub  / (6 \u8729? 3,78) = \b 6,47 кг/м\super 2\nosupersub )"));
        // 4.85 kg/m² is below the critical 6.47, so the load-regulated branch and its T0max
        // formula below are taken.
        EXPECT_TRUE(has(R"(ниже критической\par\tab =>  пожар, регулируемый нагрузкой)"));
        // 293 + 224 · 4.85^0.528 = 809 K; this format rounds to an integer, unlike the two-decimal
        // figures, which drop digits.
        EXPECT_TRUE(has(R"(293 + 224 \u8729? 4,85\super 0.528\nosupersub  = \b 809 K)"));
        EXPECT_TRUE(has(R"(0,8 \u8729? 809 = \b 647 K)"));
        EXPECT_TRUE(has(R"(293 + 1,22 \u8729? (647 - 293) \u8729? (2 \u8729? 2,5 + 90 / 30) / 30 \u8729?\par\tab (1 - exp(-0.58 \u8729? 30 / (2 \u8729? 2,5 + 90 / 30))) = \b 395 K)"));
        // Mass flow 1.2 · 2 · √2 = 3.39 kg/s; the same value divided by the density 353 / 395 =
        // 0.89 and times 3600 gives the volume flow 13677 m³/h.
        EXPECT_TRUE(has(R"(1,2 \u8729? 2 \u8729? 2\super 1/2\nosupersub  = \b 3,39 кг/с)"));
        EXPECT_TRUE(has(R"(353 / 395 = \b 0,89 кг/м\super 3\nosupersub )"));
        EXPECT_TRUE(w.Has(R"(3,39 / 0,89 \u8729? 3600 = \b 13677 м\super 3\nosupersub /час)"));

        // The model keeps full doubles; the tolerances scale with each value's size, so SmkL near
        // 1.4e4 gets 1e-7.
        const ExhInput& in = w.model.In;
        EXPECT_NEAR(in.EnclA, 109.53367326173148, 1e-9);
        EXPECT_NEAR(in.Openness, 0.16669882563481975, 1e-12);
        EXPECT_NEAR(in.FLoadCrit, 6.474044172381503, 1e-9);
        EXPECT_NEAR(in.T0Max, 808.966225828654, 1e-9);
        EXPECT_NEAR(in.SmkT, 395.1338590785812, 1e-9);
        EXPECT_NEAR(in.SmkG, 3.394112549695428, 1e-12);
        EXPECT_NEAR(in.SmkRho, 0.8933681381372028, 1e-12);
        EXPECT_NEAR(in.SmkL, 13677.23411804394, 1e-7);
        EXPECT_EQ(in.Hsm, 2.5);
        EXPECT_EQ(in.KSm, 1.2);
        EXPECT_EQ(in.AirTmp, 293);
        // Outside air 26 °C + 273 = 299 K, as the car-park report prints t_Н = 26 °C; the room air
        // 20 °C gives 293.
        EXPECT_EQ(in.OutAirTmp, 299);
        EXPECT_TRUE(in.HasExitSpeed);
        // The default system name is empty, so the title row ends right after the label.
        EXPECT_EQ(w.report.Doc.bytes(), ExpectedDoc(w.Body(), ""));
    }
    {
        // Numbers follow the separator; the constants of the formulas keep their comma.
        ScopedDS scoped('.');
        // Same defaults with a point separator; only the printed text changes, not the computed
        // numbers.
        Window w;
        ASSERT_EQ(w.Run(), ExhaustRunResult::Completed);
        EXPECT_TRUE(w.Has(R"(\par\b Размеры помещения, a x b x h:    5 x 4 x 3.9 м\b0\par )"));
        // 0,263 keeps its comma because it is a fixed formula constant, while the computed 14.4
        // follows the separator.
        EXPECT_TRUE(w.Has(R"(0,263 \u8729? 14.4 = \b 3.78 м\super 3\nosupersub /кг)"));
        EXPECT_TRUE(w.Has(R"(1.2 \u8729? 2 \u8729? 2\super 1/2\nosupersub  = \b 3.39 кг/с)"));
        EXPECT_NEAR(w.model.In.SmkL, 13677.23411804394, 1e-7);
    }
}

// Runs the room, gallery and car-park variants with their defaults. The expected Tk and Tsm are
// bisection points of SolveTemp: 548.14453125 = −100 + 6637 · 1600 / 2^14.
TEST(ExhaustRun, RoomGalleryAndCarParkDefaults) {
    ScopedDS scoped(',');
    struct Case {
        int variant;
        double G, Tk, Tsm, L;
        // Each listed line must appear somewhere in the body, in any order.
        std::vector<const char*> lines;
    };
    const Case cases[] = {
        {2, 8.701895311842835, 548.14453125, 535.83984375, 47552.86121024419,
         {R"(\par\b Местонахождение:    в городе\b0\par )",
          R"(\par\b Полнота сгорания, \u0951?:    0,85\b0\par )",
          R"(\par l\sub sm\nosupersub\b0  = 2 \u8729? (a + b) = \b 18 м)",
          R"(U\sub лmax\nosupersub\b0  = \b 0,0154 м/с)", R"(\u0964?\sub o\nosupersub\b0  = \b 600 с)",
          R"(\u0964?\sub o\nosupersub  \u8729? 2 = \b 18,48 м)",
          R"(\par\par\b Очаг пожара достигнет стен помещения,)",
          R"(\u0936?\sub ср\nosupersub  \u8729? F\sub o\nosupersub  = \b 3305 кВт)",
          R"(\super 2/5\nosupersub  = \b 3,78 м)",
          R"(\par G\sub k\nosupersub\b0  = 0.032 \u8729? (r \u8729? Q\sub f\nosupersub )\super 3/5\nosupersub  \u8729? (h - H\sub sm\nosupersub ) = \b 8,70 кг/с)",
          R"(\super 1/20.761095\nosupersub  = \b 1,1167 кДж/(кг\u8729?K))",
          R"((C\sub pk\nosupersub  \u8729? G\sub k\nosupersub ) = \b 548 K)",
          R"(\super 1/20.761095\nosupersub  = \b 1,1132 кДж/(кг\u8729?K))",
          R"( - 273)) = \b 0,0212 кВт/(м\super 2\nosupersub \u8729?K))",
          R"((C\sub psm\nosupersub  \u8729? G\sub k\nosupersub ))) = \b 536 K)",
          R"(353 / T\sub sm\nosupersub  = \b 0,65 кг/м\super 3\nosupersub )",
          R"(\par L\sub ПГ\nosupersub\b0  = G\sub ПГ\nosupersub  / \u0961?\sub ПГ\nosupersub  \u8729? 3600 = \b 47553 м\super 3\nosupersub /час)"}},
        {3, 75.40426806596913, 324.12109375, 324.12109375, 249247.6198874119,
         {R"(\par\b Начальная ширина струи дыма, W:    2 м\b0\par )",
          R"(\par\b Высота от потолка галереи до нижней границы дымового слоя, Z\sub b\nosupersub :    9 м\b0\par )",
          R"(\par\b Высота до потолка галереи, H\sub g\nosupersub :    3 м\b0\par )",
          R"((Z\sub b\nosupersub  + 0.25 \u8729? H\sub g\nosupersub ) = \b 75,40 кг/с)",
          R"(= \b 249248 м\super 3\nosupersub /час)"}},
        {5, 11.156006217298273, 590.72265625, 578.61328125, 65830.16460886934,
         {R"(\par z\sub l\nosupersub\b0  = 0,166 \u8729? (r \u8729? Q\sub f\nosupersub )\super 2/5\nosupersub  = \b 4,46 м)",
          R"((h - H\sub sm\nosupersub ) = \b 11,15 кг/с)",
          R"(\par L\sub ПГ\nosupersub\b0  = G\sub k\nosupersub  / \u0961?\sub ПГ\nosupersub  \u8729? 3600 = \b 65830 м\super 3\nosupersub /час)"}},
    };
    // SCOPED_TRACE tags each failure with the variant, since one loop covers all three.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        Window w;
        w.Select(c.variant);
        ASSERT_EQ(w.Run(), ExhaustRunResult::Completed);
        EXPECT_TRUE(w.prompt.entries().empty());
        // The streamed line names which expected text was missing.
        for (const char* line : c.lines) EXPECT_TRUE(w.Has(line)) << line;
        const ExhInput& in = w.model.In;
        EXPECT_EQ(in.Variant, c.variant);
        EXPECT_NEAR(in.SmkG, c.G, 1e-9);
        EXPECT_NEAR(in.ColumnT, c.Tk, 1e-9);
        EXPECT_NEAR(in.SmkT, c.Tsm, 1e-9);
        // The density is always 353 / Tsm, checked against each case's temperature rather than a
        // stored number.
        EXPECT_NEAR(in.SmkRho, 353 / c.Tsm, 1e-12);
        EXPECT_NEAR(in.SmkL, c.L, 1e-6);
        // The flow of the room variants is not reported in the car park.
        EXPECT_EQ(w.Has("Суммарная масса горючих веществ"), c.variant != 5);
    }
}

// Each case fixes the fire area source: a given positive area wins over sprinklers, sprinklers
// give 3 · 3 or 4 · 4, and otherwise the fire spreads as a circle of diameter d_o until it reaches
// the walls.
TEST(ExhaustRun, FireArea) {
    ScopedDS scoped(',');
    struct Case {
        const char* name;
        const char* fireArea;
        // Selects which of the three sprinkler buttons is set; 0 means none.
        int aupt;           // 0, 3 or 4
        int mode;           // room size mode
        const char *a, *b;  // length (mode 0) or floor area (mode 1), width
        bool outOfTown;
        // Expected FireA in m². The circle case is π · 12.96² / 4 = 131.917; the 20 min case
        // doubles d_o to 25.92 m, wider than the 20 m room, so the whole 400 m² floor burns.
        double area;
        const char* line;
    };
    const Case cases[] = {
        {"given beats sprinklers", "25", 3, 0, "5", "4", false, 25,
         R"(\par\par\b Площадь очага пожара задана пользователем\par F\sub o\nosupersub\b0  = \b 25 м\super 2\nosupersub )"},
        {"negative given is computed", "-7", 0, 0, "5", "4", false, 20, R"(\b 12,96 м)"},
        {"sprinklers 3 x 3", "", 3, 0, "5", "4", false, 9,
         R"(\par\par\b Площадь очага пожара принята по параметрам АУПТ\par F\sub o\nosupersub\b0  = \b 9 м\super 2\nosupersub )"},
        {"sprinklers 4 x 4", "", 4, 0, "5", "4", false, 16, R"(= \b 16 м\super 2\nosupersub )"},
        {"covers a 5 x 4 room", "", 0, 0, "5", "4", false, 20,
         R"(\par\par\b Очаг пожара достигнет стен помещения,\par площадь очага принята равной площади помещения\par F\sub o\nosupersub\b0  = F\sub f\nosupersub  = \b 20 м\super 2\nosupersub )"},
        {"circle in a 20 x 20 room", "", 0, 0, "20", "20", false, 131.91673216129686,
         R"(\par\par\b Очаг пожара не достигнет стен помещения,\par площадь очага принята равной площади круга диаметром d\sub o\nosupersub\par F\sub o\nosupersub\b0  = \u0960? \u8729? d\sub o\nosupersub\super 2\nosupersub  / 4 = \b 131,91 м\super 2\nosupersub )"},
        {"the shorter side limits", "", 0, 0, "40", "12,96", false, 518.4, R"(достигнет стен)"},
        {"out of town burns 20 min", "", 0, 0, "20", "20", true, 400, R"(\b 1200 с)"},
        {"mode 1 limited by the width", "", 0, 1, "400", "20", false, 131.91673216129686, R"(= \b 131,91 м)"},
        {"mode 1 narrow room", "", 0, 1, "400", "10", false, 400, R"(\b 400 м\super 2\nosupersub )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        w.Select(2);
        // The default load is replaced by index 0, whose speed makes d_o = 2 · 0.0108 · 600 s =
        // 12.96 m.
        w.model.In.FLoad[0].Indx = 0;  // flame speed 0.0108 m/s: d_o = 12.96 m in 10 min
        w.form.EditFireArea = c.fireArea;
        w.form.rbAUPTNo = c.aupt == 0;
        w.form.rbAUPTSprinkler3x3 = c.aupt == 3;
        w.form.rbAUPTSprinkler4x4 = c.aupt == 4;
        w.form.rbInTownBuilding = !c.outOfTown;
        w.form.rbOutTownBuilding = c.outOfTown;
        w.model.In.RSVrnt = c.mode;
        (c.mode == 0 ? w.form.EditRoomLength : w.form.EditFloorAreaSH) = c.a;
        (c.mode == 0 ? w.form.EditRoomWidth : w.form.EditRoomWidthSH) = c.b;
        ASSERT_EQ(w.Run(), ExhaustRunResult::Completed);
        // "-7" is not taken as a given area, so the default 5 × 4 room is fully covered (20 m²),
        // while the 40 × 12.96 room is covered too because its shorter side does not exceed d_o.
        EXPECT_NEAR(w.model.In.FireA, c.area, 1e-9);
        EXPECT_TRUE(w.Has(c.line)) << c.line;
        // The heat release follows from the area: 13.8 * 0.85 * 1000 * 0.0145 * F_o.
        EXPECT_NEAR(w.model.In.FHPwr, 13.8 * 0.85 * 1000 * 0.0145 * c.area, 1e-6);
        // The run reads the fire-area edit but leaves its text as entered, even when it ignores a
        // negative value.
        EXPECT_EQ(w.form.EditFireArea, c.fireArea);
    }
}

// A given perimeter replaces 2 · (a + b), and a low flame height switches the smoke mass flow to
// the 0.071 formula.
TEST(ExhaustRun, GivenPerimeterAndSlowFlame) {
    ScopedDS scoped(',');
    Window w;
    w.Select(2);
    // Without this the perimeter is 2 · (5 + 4) = 18 m, as the room variant reports.
    w.form.EditRoomMaxSmkPerim = "30";
    w.form.EditHeatRadiation = "0,2";
    w.form.EditNoSmokeHeight = "3";
    ASSERT_EQ(w.Run(), ExhaustRunResult::Completed);
    EXPECT_TRUE(w.Has(R"(\par\par\b Макс. периметр горизонтального сечения дымового слоя задан пользователем\par l\sub sm\nosupersub\b0  = \b 30 м)"));
    // Z = 0.166 (0.2 * 3304.8)^0.4 = 2.23 m is below H_нз = 3 m: the 0.071 formula,
    // G_k = 0.071 * 660.96^(1/3) * 3^(5/3) + 0.0018 * 660.96 = 5.049 kg/s.
    EXPECT_TRUE(w.Has(R"(\super 2/5\nosupersub  = \b 2,22 м)"));
    EXPECT_TRUE(w.Has(R"(\par G\sub k\nosupersub\b0  = 0.071 \u8729? (r \u8729? Q\sub f\nosupersub )\super 1/3\nosupersub  \u8729? (h - H\sub sm\nosupersub )\super 5/3\nosupersub  + 0.0018 \u8729? r \u8729? Q\sub f\nosupersub  = \b 5,04 кг/с)"));
    EXPECT_NEAR(w.model.In.SmkG, 5.049119468453473, 1e-9);
    // The given perimeter is stored in the model as read.
    EXPECT_EQ(w.model.In.MaxSmkPerimeter, 30);
}

// Exactly at the boundary, a flame height equal to the smoke-free height, the car-park calculation
// still takes the 0.032 formula.
TEST(ExhaustRun, FlameHeightEqualToTheSmokeFreeZoneTakesThe032Formula) {
    ScopedDS scoped(',');
    ExhInput in;
    in.Variant = kVariantParking;
    in.Hsm = 1.4;
    // Sets the smoke-free height to the flame height 0.166 · (r · Q_f)^0.4 with r = 0.75 and Q_f =
    // 5000, the values the car-park report shows as defaults.
    in.NoSmkH = 0.166 * std::pow(0.75 * 5000, 0.4);
    Derivation d;
    // Calls the car-park calculation directly, bypassing the form, so only the branch choice is
    // checked.
    ExhParkingCalc(in, d);
    const DFormula* gk = d.find("Gk");
    ASSERT_NE(gk, nullptr);
    // rfind with position 0 only looks for the text at the start, so this is a prefix check on the
    // first piece of the Gk formula.
    EXPECT_EQ(gk->parts.at(0).pieces().at(0).text.rfind("0.032", 0), 0u);
}

// SolveTemp looks for T with rhs(T) = T between −100 and 1500 by halving the interval; after 14
// midpoints the step is 1600 / 2^14 = 0.09765625.
TEST(ExhaustRun, SolveTempReturnsThe14thMidpoint) {
    int calls = 0;
    const auto rhs = [&](double t) { ++calls; return 0.5 * t + 251; };
    const TSolveResult r = SolveTemp(rhs, -100, 1500, 0.1, 0, 0);
    // The root of 0.5 t + 251 = t is 502; the 14th midpoint is −100 + 6165 · 0.09765625 =
    // 502.05078125.
    EXPECT_EQ(r.T, 502.05078125);
    // The residual is rhs(T) − T: 0.5 · 502.05078125 + 251 − 502.05078125 = −0.025390625.
    EXPECT_EQ(r.Residual, -0.025390625);
    EXPECT_EQ(calls, 15);  // the lower end once, then 14 midpoints

    calls = 0;
    const TSolveResult exact = SolveTemp([&](double t) { ++calls; return 0.5 * t + 350; }, -100, 1500, 0.1, 0, 0);
    // The first midpoint (−100 + 1500) / 2 = 700 gives 0.5 · 700 + 350 = 700, a zero residual, so
    // the search stops after one midpoint.
    EXPECT_EQ(exact.T, 700);  // the first midpoint is the root
    EXPECT_EQ(calls, 2);

    // The same sign at both ends runs to the upper end.
    EXPECT_EQ(SolveTemp([](double t) { return t + 1; }, -100, 1500, 0.1, 0, 0).T, 1499.90234375);
}

// SpecHeat and HeatTransfer are the C_p and α formulas the report prints; 548.14453125 is the room
// case's Tk and 535.83984375 its Tsm.
TEST(ExhaustRun, HeatFunctions) {
    EXPECT_NEAR(SpecHeat(548.14453125), 1.1167173087102447, 1e-14);
    EXPECT_NEAR(SpecHeat(293), 1.0468674104156197, 1e-14);
    // At 273 K the exponent 0.0023 · (T − 273) is 0, leaving the bare 0.01163.
    EXPECT_NEAR(HeatTransfer(273), 0.01163, 1e-16);
    EXPECT_NEAR(HeatTransfer(535.83984375), 0.021287490658339587, 1e-15);
}

// Each case breaks one input rule; the run must stop with one prompt whose kind and text match,
// keep that text in both result and derivation, and end the report at the last input line it
// echoed.
TEST(ExhaustRun, StopsWithTheMessageAndShowsTheInputSoFar) {
    ScopedDS scoped(',');
    using Kind = RecordingPrompt::Kind;
    struct Case {
        const char* name;
        int variant;
        // A captureless lambda converts to this plain function pointer, so each case carries its
        // own form edit.
        void (*setup)(Window&);
        Kind kind;
        const char* message;
        const char* lastLine;
    };
    // The first case sets the smoke-free height to 4 m in a 3.9 m room; H_sm = 3.9 − 4 = −0.1 is
    // printed before the check refuses it.
    const Case cases[] = {
        {"smoke-free zone above the room", 2, [](Window& w) { w.form.EditNoSmokeHeight = "4"; }, Kind::Warning,
         "Высота незадымляемой зоны должна быть\rне менее 0 и не более высоты помещения.",
         R"(\par\b Предельная толщина дымового слоя, H\sub sm\nosupersub  = (h - H\sub НЗ\nosupersub ):    -0,1 м\b0\par )"},
        {"negative smoke-free zone", 5, [](Window& w) { w.form.EditNoSmokeHeight = "-0,5"; }, Kind::Warning,
         "Высота незадымляемой зоны должна быть\rне менее 0 и не более высоты помещения.", R"(:    4,4 м\b0\par )"},
        {"no fire load", 0, [](Window& w) { w.model.In.FLoad[0].Indx = -1; }, Kind::Error,
         "Не заданы горючие вещества.", R"(\par\b Горючие вещества:\b0\par )"},
        {"chosen load without mass", 2, [](Window& w) { w.form.EditFLMass0 = ""; }, Kind::Error,
         "Общая масса горючих веществ должна быть больше 0 кг.",
         R"(\tab     m\sub i\nosupersub  = 0 кг      Q\sub нi\nosupersub  = 14,4 МДж/кг      \u0936?\sub i\nosupersub  = 0,0135 кг/м\super 2\nosupersub /с\par )"},
        {"corridor smoke-free zone too high", 0, [](Window& w) { w.form.EditCrdrNoSmokeHeight = "2,6"; },
         Kind::Warning, "Высота незадымляемой зоны Hнз должна быть в диапазоне\rот 2 до 2,5 м  (0,4*hк - 0,5*hк).",
         R"(\par\b Высота незадымляемой зоны, H\sub НЗ\nosupersub :    2,6 м\b0\par )"},
        {"corridor smoke-free zone too low", 0,
         [](Window& w) { w.form.EditCorridorHeight = "4,5"; w.form.EditCrdrNoSmokeHeight = "1,7"; }, Kind::Warning,
         "Высота незадымляемой зоны Hнз должна быть в диапазоне\rот 1,8 до 2,25 м  (0,4*hк - 0,5*hк).",
         R"(:    1,7 м\b0\par )"},
        // The corridor's fire load divides by the room's volume and floor area and by
        // the walls without the openings, 6 V^(2/3) - A0.
        {"corridor room of no length", 0, [](Window& w) { w.form.EditRoomLength = "0"; }, Kind::Warning,
         "Поле \"Размеры помещения, a\" должно быть больше 0:\rна объём и площадь пола помещения делится расчёт "
         "пожарной нагрузки.",
         R"(\tab\tab 1 x 2,1 м\par )"},
        {"corridor room of no floor area", 0,
         [](Window& w) {
             // Switching to the floor-area mode first, so that a zero floor area is the field the
             // check names.
             RoomSizeModeChange(w.form, w.model.In, 1);
             w.form.EditFloorAreaSH = "0";
         },
         Kind::Warning,
         "Поле \"Размеры помещения, площадь, Ff\" должно быть больше 0:\rна объём и площадь пола помещения делится "
         "расчёт пожарной нагрузки.",
         R"(\tab\tab 1 x 2,1 м\par )"},
        // 1 x 1 x 1 m: Fw = 6 m², openings 1 x 2,1 + 2 x 2 = 6,1 m².
        {"corridor openings larger than the walls", 0,
         [](Window& w) {
             w.form.EditRoomLength = w.form.EditRoomWidth = w.form.EditRoomHeight = "1";
             w.form.sgDoorSizes[1] = {"2", "2"};
         },
         Kind::Warning,
         "Суммарная площадь проёмов A0 = 6,1 м² не меньше площади ограждающих конструкций Fw = 6·V^(2/3) = 6 м²,\rа на "
         "их разность делится пожарная нагрузка. Проверьте размеры помещения и проёмов.",
         R"(\tab\tab 2 x 2 м\par )"},
        {"completeness above 1", 2, [](Window& w) { w.form.EditBurningFullness = "1,01"; }, Kind::Error,
         "Полнота сгорания должна быть в диапазоне от 0 до 1.",
         R"(\par\b Полнота сгорания, \u0951?:    1,01\b0\par )"},
        {"negative heat loss", 3, [](Window& w) { w.form.EditHeatRadiation = "-0,5"; }, Kind::Error,
         "Коэффициент теплопотерь на излучение\rдолжен быть в диапазоне от 0 до 1.",
         R"(\par\b Коэффициент теплопотерь на излучение, r:    -0,5\b0\par )"},
        {"one segment with a shaft", 0, [](Window& w) { w.model.In.Segments.resize(1); }, Kind::Warning,
         "Необходимо задать хотя бы 2 участка сети.", R"(\par\b Скорость ветра, V\sub В\nosupersub :    2 м/с\b0\par )"},
        {"no segment without a shaft", 5,
         [](Window& w) { w.form.cbShaft = false; w.model.In.Segments.clear(); }, Kind::Warning,
         "Необходимо задать хотя бы 1 участок сети.", R"(:    2 м/с\b0\par )"},
        // What a project file gives without the dialogs gets their fields' rules.
        {"user fire load without heat of combustion", 2,
         [](Window& w) {
             // User loads are numbered from 1000, so index 1000 picks the one just appended; its
             // heat of combustion 0 breaks the rule of the dialog field.
             w.model.Loads.AppendUser({"Склад", "", "", 0, 0.03, 0.021});
             w.model.In.FLoad[0].Indx = 1000;
         },
         Kind::Warning,
         "Горючая нагрузка \"Склад\" (добавлено пользователем): Поле \"Низшая рабочая теплота сгорания\": \"0\" — "
         "допустимо больше 0 и не более 1000",
         R"(\tab     m\sub i\nosupersub  = 500 кг      Q\sub нi\nosupersub  = 0 МДж/кг      \u0936?\sub i\nosupersub  = 0,021 кг/м\super 2\nosupersub /с\par )"},
        {"damper outside the table", 5,
         [](Window& w) {
             // A damper size that is not in the valve table stops the run with the segment named
             // from 1.
             w.model.In.Segments[0].ValveW = 1000;
             w.model.In.Segments[0].ValveH = 200;
         },
         Kind::Warning, "Участок 1: клапан 1000 x 200 мм — такого размера нет в таблице клапанов",
         R"(\par\b Скорость истечения продуктов горения из выбросного устройства, v\sub f\nosupersub :    20 м/с\b0\par )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        w.Select(c.variant);
        c.setup(w);
        // Stopped, not Completed, and no calculated values: the stop happens during reading and
        // checking.
        ASSERT_EQ(w.Run(), ExhaustRunResult::Stopped);
        ASSERT_EQ(w.prompt.entries().size(), 1u);
        EXPECT_EQ(w.prompt.entries()[0].kind, c.kind);
        EXPECT_EQ(w.prompt.entries()[0].text, c.message);
        // The result and the derivation keep the message; the report ends before it.
        EXPECT_EQ(w.model.Result.Messages, std::vector<std::string>{c.message});
        EXPECT_EQ(w.model.Derived.messages(), std::vector<std::string>{c.message});
        // Neither flag is set, which sets these stops apart from the non-finite case, where
        // Calculated is true.
        EXPECT_FALSE(w.model.Result.Calculated || w.model.Result.Completed);
        // On failure the message shows the last 300 bytes of the body, or all of it when shorter.
        EXPECT_TRUE(w.EndsWith(c.lastLine)) << w.Body().substr(w.Body().size() > 300 ? w.Body().size() - 300 : 0);
        // The calculated-values heading never appears, so no variant calculation started.
        EXPECT_EQ(w.Body().find(RTFEscape("РАСЧЁТНЫЕ ВЕЛИЧИНЫ")), std::string::npos);
        // The document is still rebuilt around the cut-off body.
        EXPECT_EQ(w.report.Doc.bytes(), ExpectedDoc(w.Body(), ""));
    }
}

// A stop keeps every value read before the failing check and leaves later sections at their
// defaults.
TEST(ExhaustRun, StopKeepsWhatWasRead) {
    ScopedDS scoped(',');
    Window w;
    w.Select(2);
    w.form.EditBurningFullness = "1,5";
    w.form.EditWindSpeed = "7";
    w.form.EditRoomMaxSmkPerim = "-3";
    ASSERT_EQ(w.Run(), ExhaustRunResult::Stopped);
    // 1.5 is out of range yet stored, since the value is read before it is checked.
    EXPECT_EQ(w.model.In.BurnK, 1.5);
    EXPECT_EQ(w.model.In.MaxSmkPerimeter, 0);  // read and clipped before the check
    EXPECT_EQ(w.model.In.WindSpeed, 2);        // its section did not run
    EXPECT_EQ(w.model.In.FireTime, 10);
}

// Both ends of each range are accepted: height 0 and the room height 3.9, the corridor's 2 and
// 2.5, and 0 and 1 for both coefficients.
TEST(ExhaustRun, BoundaryValuesPass) {
    ScopedDS scoped(',');
    struct Case { int variant; const char* field; const char* text; };
    const Case cases[] = {
        {2, "NoSmkH", "0"}, {2, "NoSmkH", "3,9"}, {0, "Crdr", "2"}, {0, "Crdr", "2,5"},
        {2, "BurnK", "0"}, {2, "BurnK", "1"}, {3, "HeatK", "0"}, {3, "HeatK", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + "=" + c.text);
        Window w;
        w.Select(c.variant);
        const std::string f = c.field;
        (f == "NoSmkH" ? w.form.EditNoSmokeHeight
         : f == "Crdr" ? w.form.EditCrdrNoSmokeHeight
         : f == "BurnK" ? w.form.EditBurningFullness
                        : w.form.EditHeatRadiation) = c.text;
        EXPECT_EQ(w.Run(), ExhaustRunResult::Completed);
        EXPECT_TRUE(w.prompt.entries().empty());
    }
}

// Texts that do not parse as numbers throw ConversionError and leave the report, the document and
// every model value from the previous run as they were.
TEST(ExhaustRun, ConversionErrorChangesNothing) {
    ScopedDS scoped(',');
    for (const char* bad : {",", "-.", " , "}) {
        SCOPED_TRACE(bad);
        Window w;
        // A completed first run provides the state that must survive the failing one.
        ASSERT_EQ(w.Run(), ExhaustRunResult::Completed);
        const std::string body = w.Body();
        const std::string doc = w.report.Doc.bytes();
        const double smkT = w.model.In.SmkT;
        w.form.EditProjectName = "Другой";
        w.form.EditRoomLength = "10";
        w.form.EditCorridorLength = bad;
        EXPECT_THROW(w.Run(), ConversionError);
        EXPECT_EQ(w.Body(), body);
        EXPECT_EQ(w.report.Doc.bytes(), doc);
        // Even the fields read before the bad corridor length keep their old values: room length
        // stays 5 and the name stays empty, so nothing is stored until all texts convert.
        EXPECT_EQ(w.model.In.RoomL, 5);
        EXPECT_EQ(w.model.In.Name, "");
        EXPECT_EQ(w.model.In.SmkT, smkT);
        EXPECT_TRUE(w.prompt.entries().empty());
    }
}

// A refused text names what the window focuses: the edit, or the grid cell with
// its row in the caption.
TEST(ExhaustRun, ARefusedTextNamesItsControlAndCell) {
    // Each refusal is a FieldError whose what() gives the message and whose field() names the
    // control, grid row and column, rule and label.
    ScopedDS scoped(',');
    struct Case {
        // A pointer to a string member of the form; null means the text goes into sgDoorSizes at
        // row and column.
        std::string ExhaustForm::*edit;  // null: the grid cell
        int row, column;
        const char* text;
        const char* control;
        const char* rule;
        const char* label;
        const char* message;
    };
    // Grid labels count rows from 1: row 2 is H3 and row 9 is B10. The mass edit 3 is labelled as
    // substance 4.
    const Case cases[] = {
        {nullptr, 2, 1, "x", "sgDoorSizes", "sgDoorSizesH", "Высота H3, м", "Поле \"Высота H3, м\": \"x\" — не число"},
        {nullptr, 9, 0, "-5000", "sgDoorSizes", "sgDoorSizesW", "Ширина B10, м",
         "Поле \"Ширина B10, м\": \"-5000\" — допустимо от -100 до 100"},
        {&ExhaustForm::EditFLMass3, -1, -1, "abc", "EditFLMass3", "", "",
         "Поле \"Масса горючего вещества 4, кг\": \"abc\" — не число"},
        {&ExhaustForm::EditFireArea, -1, -1, "abc", "EditFireArea", "", "",
         "Поле \"Площадь очага пожара, Fo\": \"abc\" — не число"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Window w;
        (c.edit ? w.form.*c.edit : w.form.sgDoorSizes[c.row][c.column]) = c.text;
        try {
            w.Run();
            // Reached only if Run returns instead of throwing.
            ADD_FAILURE() << "ran";
        } catch (const FieldError& e) {
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.field().control, c.control);
            EXPECT_EQ(e.field().row, c.row);
            EXPECT_EQ(e.field().column, c.column);
            EXPECT_EQ(e.field().rule, c.rule);
            EXPECT_EQ(e.field().label, c.label);
        }
    }
}

// Off the start page the run does nothing: it returns NotStartPage before reading, so the
// unreadable corridor length does not throw.
TEST(ExhaustRun, OnlyOnTheStartPage) {
    Window w;
    const std::string doc = w.report.Doc.bytes();
    w.form.PageControlSmk = "tshReport";
    w.form.EditCorridorLength = ",";  // not read at all
    EXPECT_EQ(w.Run(), ExhaustRunResult::NotStartPage);
    EXPECT_EQ(w.report.Doc.bytes(), doc);
    EXPECT_TRUE(w.prompt.entries().empty());
}

// Starting the report again after a new system name replaces the title and leaves only the input
// heading in the body.
TEST(ExhaustRun, NewWindowShowsTitleAndHeadingOnly) {
    Window w;
    w.form.EditSystemName = "ДУ-1";
    ExhaustReportStart(w.form, w.report);
    const std::string heading = RTFEscape(R"(\pard\fi708\b\f0\fs22\par\par ИСХОДНЫЕ ДАННЫЕ\par\pard\fi118\b0)");
    EXPECT_EQ(w.Body(), heading);
    EXPECT_EQ(w.report.Doc.bytes(), ExpectedDoc(heading, "ДУ-1"));
}

// A second run after switching the variant rebuilds the body from the heading, so no corridor text
// remains.
TEST(ExhaustRun, SwitchingTheVariantReplacesTheReport) {
    ScopedDS scoped(',');
    Window w;
    ASSERT_EQ(w.Run(), ExhaustRunResult::Completed);
    ASSERT_TRUE(w.Has("удаляемых из коридора"));
    w.Select(5);
    ASSERT_EQ(w.Run(), ExhaustRunResult::Completed);
    EXPECT_FALSE(w.Has("коридор"));
    EXPECT_FALSE(w.Has("Горючие вещества"));
    EXPECT_TRUE(w.Has(R"(\par\b Мощность тепловыделения, Q\sub f\nosupersub :    5000 кВт\b0\par )"));
    // find equal to rfind means the input heading occurs only once, so the body was replaced
    // rather than appended.
    EXPECT_EQ(w.Body().find(RTFEscape("ИСХОДНЫЕ ДАННЫЕ")), w.Body().rfind(RTFEscape("ИСХОДНЫЕ ДАННЫЕ")));
}

// Rows with a missing or negative size are dropped from the openings, and fire loads are summed
// over the chosen entries only.
TEST(ExhaustRun, RoomSizeOpeningsAndLoads) {
    ScopedDS scoped(',');
    Window w;
    w.form.sgDoorSizes[1] = {"0,9", "2"};
    w.form.sgDoorSizes[2] = {"1,5", ""};
    w.form.sgDoorSizes[3] = {"-1", "2"};
    // Appended as user load 1000; 1001 below names no load.
    w.model.Loads.AppendUser({"Склад пластика", "", "", 31.5, 0.03, 0.021});
    w.model.In.FLoad[3] = {1000, 0};
    w.form.EditFLMass3 = "80";
    // Load 1001 is skipped in the sums and the report but its mass is still read.
    w.model.In.FLoad[4] = {1001, 0};  // no such user load: skipped
    w.form.EditFLMass4 = "1000";
    ASSERT_EQ(w.Run(), ExhaustRunResult::Completed);
    // Only the default 1 × 2.1 row and the 0.9 × 2 row are listed; the rows with an empty height
    // and a negative width are not.
    EXPECT_TRUE(w.Has(R"(\tab\tab 1 x 2,1 м\par \tab\tab 0,9 x 2 м\par \par\b Горючие вещества)"));
    EXPECT_EQ(w.model.In.Door[2].W, 0);
    EXPECT_EQ(w.model.In.Door[2].H, 0);
    EXPECT_EQ(w.model.In.Door[3].H, 0);
    EXPECT_EQ(w.model.In.Door[1].W, 0.9);
    EXPECT_TRUE(w.Has(R"(\tab Склад пластика (добавлено пользователем)\par \tab     m\sub i\nosupersub  = 80 кг      Q\sub нi\nosupersub  = 31,5 МДж/кг      \u0936?\sub i\nosupersub  = 0,021 кг/м\super 2\nosupersub /с\par )"));
    // 500 kg default plus 80 kg user load; the 1000 kg of the skipped entry is left out.
    EXPECT_EQ(w.model.In.FLMassSum, 580);
    EXPECT_EQ(w.model.In.FLoad[4].Mass, 1000);  // read although skipped
    // 500 · 14.4 + 80 · 31.5 = 7200 + 2520 = 9720 MJ, and ψ is the mass-weighted mean of 0.0135
    // and 0.021.
    EXPECT_NEAR(w.model.In.FLHeatSum, 500 * 14.4 + 80 * 31.5, 1e-9);
    EXPECT_NEAR(w.model.In.FLPsiAvg, (500 * 0.0135 + 80 * 0.021) / 580, 1e-15);
    // The largest flame speed of the chosen loads, here the user load's 0.03.
    EXPECT_EQ(w.model.In.FLSpeedMax, 0.03);
    // A_0 = 2.1 + 1.8; the openness sums 2.1^1.5 + 0.9 * 2^1.5 over 78^(2/3).
    EXPECT_TRUE(w.Has(R"(= \b 3,9 м\super 2\nosupersub )"));
    EXPECT_NEAR(w.model.In.Openness, (std::pow(2.1, 1.5) + 0.9 * std::pow(2.0, 1.5)) / std::pow(78.0, 2.0 / 3.0), 1e-12);

    // Mode 1 with the width 0: no length, the entered floor area stays.
    Window m;
    // Floor-area mode with width 0: no length can be derived, so RoomL is 0 and the entered floor
    // area is used as given.
    m.model.In.RSVrnt = 1;
    m.form.EditFloorAreaSH = "120";
    m.form.EditRoomWidthSH = "0";
    ASSERT_EQ(m.Run(), ExhaustRunResult::Completed);
    EXPECT_EQ(m.model.In.RoomL, 0);
    EXPECT_EQ(m.model.In.FloorA, 120);
    EXPECT_TRUE(m.Has(R"(\par\b Площадь пола, F\sub f\nosupersub :    120 м\super 2\nosupersub \b0\par \par\b Минимальная ширина, b:    0 м\b0\par \par\b Высота помещения, h:    3,9 м\b0\par )"));
    // The volume uses the given floor area: 120 · 3.9 = 468 m³, and no floor-area formula is
    // printed.
    EXPECT_TRUE(m.Has(R"(\par\par\b Объем помещения\par V\b0  = F\sub f\nosupersub  \u8729? h = 120 \u8729? 3,9 = \b 468 м\super 3\nosupersub )"));
    EXPECT_FALSE(m.Has("Площадь пола\\par F"));
}

TEST(ExhaustRun, CorridorEdgeCases) {
    ScopedDS scoped(',');
    {
        // 10 x 10 x 10 m: V = 1000 takes the floor-area form of the openness.
        Window w;
        // 10 × 10 × 10 gives V = 1000 exactly, which already takes the ≥ 1000 form.
        w.form.EditRoomLength = "10";
        w.form.EditRoomWidth = "10";
        w.form.EditRoomHeight = "10";
        ASSERT_EQ(w.Run(), ExhaustRunResult::Completed);
        EXPECT_TRUE(w.Has(R"(\par\par\b Проемность помещения (объем \u8805? 1000 м\super 3\nosupersub )\par П\b0 )"));
        // That form divides by the floor area: 2.1^1.5 / 100.
        EXPECT_NEAR(w.model.In.Openness, std::pow(2.1, 1.5) / 100, 1e-15);
    }
    {
        // No openings: A_0 = 0, П = 0, g_kкр = V^(1/3) / (6 V_0).
        Window w;
        // Clearing the only opening row leaves A_0 = 0, so the critical load is 78^(1/3) / (6 ·
        // 0.263 · 14.4).
        w.form.sgDoorSizes[0] = {"", ""};
        ASSERT_EQ(w.Run(), ExhaustRunResult::Completed);
        EXPECT_EQ(w.model.In.OpenA, 0);
        EXPECT_EQ(w.model.In.Openness, 0);
        EXPECT_NEAR(w.model.In.FLoadCrit, std::cbrt(78.0) / (6 * 0.263 * 14.4), 1e-12);
    }
    {
        // The corridor length divides the smoke temperature formula: 0 is refused, naming the field,
        // before the report or the record change.
        Window w;
        // A corridor length of 0 is refused as a FieldError before the report changes, since the
        // length divides the smoke temperature formula.
        w.form.EditCorridorLength = "0";
        const std::string before = w.report.Doc.bytes();
        try {
            w.Run();
            ADD_FAILURE() << "a corridor length of 0 was accepted";
        } catch (const FieldError& e) {
            EXPECT_EQ(e.control(), "EditCorridorLength");
            EXPECT_STREQ(e.what(), "Поле \"Длина коридора, lc\": \"0\" — допустимо больше 0 и не более 10000");
        }
        EXPECT_EQ(w.report.Doc.bytes(), before);
    }
    {
        // Heavy load in a tight room: ventilation-regulated, T_0max from g_0.
        // 5000 kg of furniture: g_0 = 72000 / 13.8 / 20 = 260.87, T_0max = 293 + 940 exp(0.0047 g_0 - 0.141).
        Window w;
        // 5000 kg · 14.4 MJ/kg = 72000 MJ gives g_0 = 72000 / 13.8 / 20 = 260.87, above the
        // critical load, so the ventilation-regulated branch is taken.
        w.form.EditFLMass0 = "5000";
        // Both building-type buttons are set, so the living type is chosen and printed.
        w.form.rbLivingBuilding = true;
        w.form.rbPublicBuilding = false;
        ASSERT_EQ(w.Run(), ExhaustRunResult::Completed);
        EXPECT_TRUE(w.Has(R"(выше критической\par\tab =>  пожар, регулируемый вентиляцией)"));
        EXPECT_TRUE(w.Has(R"(293 + 940 \u8729? exp(0.0047 \u8729? 260,87 - 0.141) = \b 3075 K)"));
        EXPECT_NEAR(w.model.In.T0Max, 3075.1153421702647, 1e-8);
        EXPECT_TRUE(w.Has(R"(\par\b Тип здания:    Жилое\b0\par )"));
        // The mass flow here is exactly 2√2 = 2.83 kg/s.
        EXPECT_NEAR(w.model.In.SmkG, 2 * std::sqrt(2.0), 1e-15);
    }
}

// Segment lines of the network input: storey names, valves, horizontal and vertical parts, and the
// stop on a shaft piece of zero length.
TEST(ExhaustRun, NetworkLines) {
    ScopedDS scoped(',');
    Window w;
    TSegments& s = w.model.In.Segments;
    s.resize(3);
    s[0].Storey = "1 этаж";
    for (size_t k = 0; k < 3; ++k) {
        s[k].HL = 4;
        // Heights 1.5, 2.5 and 3.5 for the three horizontal parts.
        s[k].HZ = 1.5 + static_cast<double>(k);
    }
    // A shaft piece without a length is listed without its vertical part, and then
    // refused by the segment editor's rule, named.
    s[2].VL = 0;
    // The listing is written before the segment check, so the stopped report still holds all three
    // segments.
    ASSERT_EQ(w.Run(), ExhaustRunResult::Stopped);
    // Segment errors carry the segment number from 1 before the field message.
    EXPECT_EQ(w.prompt.texts(), std::vector<std::string>{"Участок 3: Поле \"Вертикальный участок: длина L\": \"0\" — "
                                                         "допустимо больше 0 и не более 10000"});
    const std::string expected =
        R"(\par\b Участки сети вытяжной противодымной вентиляции (всего 3)\b0\par )"
        R"(Участок 1 - 1 этаж:\par )"
        R"(    Клапан 800 x 600 мм,     Сечение 0,363 м\super 2\nosupersub \par )"
        R"(    Горизонтальный участок\par )"
        R"(\tab F\sub ВВ\nosupersub  = 0,48 м\super 2\nosupersub ,     L\sub ВВ\nosupersub  = 4 м,     Z\sub ВВ\nosupersub  = 1,5,     Металл\par )"
        R"(    Вертикальный участок\par )"
        R"(\tab F\sub Ш\nosupersub  = 0,48 м\super 2\nosupersub ,     L\sub Ш\nosupersub  = 3 м,     Z\sub Ш\nosupersub  = 0,     Металл\par )"
        R"(Участок 2:\par )"
        R"(    Клапан 800 x 600 мм,     Сечение 0,363 м\super 2\nosupersub \par )"
        R"(    Горизонтальный участок\par )"
        R"(\tab F\sub ВВ\nosupersub  = 0,48 м\super 2\nosupersub ,     L\sub ВВ\nosupersub  = 4 м,     Металл\par )"
        R"(    Вертикальный участок\par )"
        R"(\tab F\sub Ш\nosupersub  = 0,48 м\super 2\nosupersub ,     L\sub Ш\nosupersub  = 3 м,     Z\sub Ш\nosupersub  = 0,     Металл\par )"
        R"(Участок 3:\par )"
        R"(    Горизонтальный участок\par )"
        R"(\tab F\sub ВВ\nosupersub  = 0,48 м\super 2\nosupersub ,     L\sub ВВ\nosupersub  = 4 м,     Z\sub ВВ\nosupersub  = 3,5,     Металл\par )"
        R"(\par\b Суммарное сопротивление)";
    EXPECT_TRUE(w.Has(expected));
    // A positive shaft length lets the same network complete.
    s[2].VL = 2;
    ASSERT_EQ(w.Run(), ExhaustRunResult::Completed);

    // Without a shaft only the fire storey is listed; a roof fan drops the end lines.
    w.form.cbShaft = false;
    w.form.rbEndExhaust = false;
    w.form.rbEndRoofFan = true;
    w.form.EditExhaustGasSpeed = "0";
    // With no shaft only the fire-storey segment is printed, under a single network heading; with
    // a roof fan and exit speed 0 there is no total resistance line and no exit-speed input.
    ASSERT_EQ(w.Run(), ExhaustRunResult::Completed);
    EXPECT_TRUE(w.Has(
        R"(\par\b Температура наружного воздуха, t\sub Н\nosupersub :    26 °C\b0\par )"
        R"(\par\b Скорость ветра, V\sub В\nosupersub :    2 м/с\b0\par )"
        R"(\par\b Сеть вытяжной противодымной вентиляции\b0\par )"
        R"(    Клапан 800 x 600 мм,     Сечение 0,363 м\super 2\nosupersub \par )"
        R"(    Горизонтальный участок\par )"
        R"(\tab F\sub ВВ\nosupersub  = 0,48 м\super 2\nosupersub ,     L\sub ВВ\nosupersub  = 4 м,     Z\sub ВВ\nosupersub  = 1,5,     Металл\par )"
        R"(\pard\fi708\b\f0\fs22\par\par РАСЧЁТНЫЕ ВЕЛИЧИНЫ)"));
    EXPECT_FALSE(w.Has("Участок 1"));
    EXPECT_FALSE(w.Has("Суммарное сопротивление"));
    EXPECT_FALSE(w.model.In.EndExhaust);
    EXPECT_FALSE(w.model.In.HasExitSpeed);
    // The connecting-duct resistance keeps 100 even though its line is not printed.
    EXPECT_EQ(w.model.In.ConDuctResist, 100);
}

// The document of one small case, byte for byte up to the network part.
TEST(ExhaustRun, CarParkDocumentByteExact) {
    ScopedDS scoped(',');
    // The car-park defaults with a project and system name, compared byte for byte from the
    // heading up to the end of the variant calculation.
    Window w;
    w.Select(5);
    w.form.EditProjectName = "Гараж";
    w.form.EditSystemName = "ДУ-2";
    ASSERT_EQ(w.Run(), ExhaustRunResult::Completed);
    const std::string body = RTFEscape(
        R"(\pard\fi708\b\f0\fs22\par\par ИСХОДНЫЕ ДАННЫЕ\par\pard\fi118\b0)"
        R"(\par\b Название проекта:    Гараж\b0\par )"
        R"(\par\b Вариант:    Удаление дыма из закрытых надземных и подземных автостоянок\b0\par )"
        R"(\par\b Размеры помещения, a x b x h:    5 x 4 x 3,9 м\b0\par )"
        R"(\par\b Высота незадымляемой зоны, H\sub НЗ\nosupersub :    2,5 м\b0\par )"
        R"(\par\b Предельная толщина дымового слоя, H\sub sm\nosupersub  = (h - H\sub НЗ\nosupersub ):    1,4 м\b0\par )"
        R"(\par\b Мощность тепловыделения, Q\sub f\nosupersub :    5000 кВт\b0\par )"
        R"(\par\b Температура воздуха в помещении, t\sub r\nosupersub :    20 °C\b0\par )"
        R"(\par\b Макс. периметр горизонтального сечения дымового слоя, l\sub sm\nosupersub :    18 м\b0\par )"
        R"(\par\b Эквивалентная площадь горизонтального сечения дымового слоя, A\sub sm\nosupersub :    20 м\super 2\nosupersub \b0\par )"
        R"(\par\b Коэффициент теплопотерь на излучение, r:    0,75\b0\par )"
        R"(\par\b Температура наружного воздуха, t\sub Н\nosupersub :    26 °C\b0\par )"
        R"(\par\b Скорость ветра, V\sub В\nosupersub :    2 м/с\b0\par )"
        R"(\par\b Участки сети вытяжной противодымной вентиляции (всего 2)\b0\par )"
        R"(Участок 1:\par )"
        R"(    Клапан 800 x 600 мм,     Сечение 0,363 м\super 2\nosupersub \par )"
        R"(    Вертикальный участок\par )"
        R"(\tab F\sub Ш\nosupersub  = 0,48 м\super 2\nosupersub ,     L\sub Ш\nosupersub  = 3 м,     Z\sub Ш\nosupersub  = 0,     Металл\par )"
        R"(Участок 2:\par )"
        R"(    Вертикальный участок\par )"
        R"(\tab F\sub Ш\nosupersub  = 0,48 м\super 2\nosupersub ,     L\sub Ш\nosupersub  = 3 м,     Z\sub Ш\nosupersub  = 0,     Металл\par )"
        R"(\par\b Суммарное сопротивление присоединительных воздуховодов, P\sub d\nosupersub :    100 Па\b0\par )"
        R"(\par\b Скорость истечения продуктов горения из выбросного устройства, v\sub f\nosupersub :    20 м/с\b0\par )"
        R"(\pard\fi708\b\f0\fs22\par\par РАСЧЁТНЫЕ ВЕЛИЧИНЫ\par\pard\fi118\b0)"
        R"(\par\b Площадь пола\par F\sub f\nosupersub\b0  = a \u8729? b = 5 \u8729? 4 = \b 20 м\super 2\nosupersub )"
        R"(\par\par\b Объем помещения\par V\b0  = a \u8729? b \u8729? h = 5 \u8729? 4 \u8729? 3,9 = \b 78 м\super 3\nosupersub )"
        R"(\par\par\b Высота факела пламени\par z\sub l\nosupersub\b0  = 0,166 \u8729? (r \u8729? Q\sub f\nosupersub )\super 2/5\nosupersub  = \b 4,46 м)"
        R"(\par\par\b Конвективный массовый расход дыма)"
        R"(\par G\sub k\nosupersub\b0  = 0.032 \u8729? (r \u8729? Q\sub f\nosupersub )\super 3/5\nosupersub  \u8729? (h - H\sub sm\nosupersub ) = \b 11,15 кг/с)"
        R"(\par\par\b Температура воздуха в помещении\par T\sub r\nosupersub\b0  = t\sub r\nosupersub  + 273 = \b 293 K)"
        R"(\par\par\b Удельная теплоемкость конвективной колонки)"
        R"(\par C\sub pk\nosupersub\b0  = 1.3615803 / (1 + exp(7.0065648 - 0.0053034712 \u8729? T\sub k\nosupersub ))\super 1/20.761095\nosupersub  = \b 1,1287 кДж/(кг\u8729?K))"
        R"(\par\par\b Температура в конвективной колонке)"
        R"(\par T\sub k\nosupersub\b0  = T\sub r\nosupersub  + r \u8729? Q\sub f\nosupersub  / (C\sub pk\nosupersub  \u8729? G\sub k\nosupersub ) = \b 591 K)"
        R"(\par\par\b Удельная теплоемкость дымового слоя)"
        R"(\par C\sub psm\nosupersub\b0  = 1.3615803 / (1 + exp(7.0065648 - 0.0053034712 \u8729? T\sub sm\nosupersub ))\super 1/20.761095\nosupersub  = \b 1,1252 кДж/(кг\u8729?K))"
        R"(\par\par\b Коэффициент теплоотдачи дымового слоя в ограждающие конструкции)"
        R"(\par \u0945?\b0  = 0.01163 \u8729? exp(0.0023 \u8729? (T\sub sm\nosupersub  - 273)) = \b 0,0234 кВт/(м\super 2\nosupersub \u8729?K))"
        R"(\par\par\b Средняя температура дымового слоя в помещении)"
        R"(\par T\sub sm\nosupersub\b0  = T\sub r\nosupersub  + C\sub psm\nosupersub  \u8729? r \u8729? Q\sub f\nosupersub  / )"
        R"((C\sub pk\nosupersub  \u8729? \u0945? \u8729? (H\sub sm\nosupersub  \u8729? l\sub sm\nosupersub  + A\sub sm\nosupersub )) \u8729? )"
        R"((1 - exp(-\u0945? \u8729? (H\sub sm\nosupersub  \u8729? l\sub sm\nosupersub  + A\sub sm\nosupersub ) / )"
        R"((C\sub psm\nosupersub  \u8729? G\sub k\nosupersub ))) = \b 579 K)"
        R"(\par\par\b Массовый расход продуктов горения, удаляемых из помещения)"
        R"(\par G\sub ПГ\nosupersub\b0  = G\sub k\nosupersub  = \b 11,15 кг/с)"
        R"(\par\par\b Средняя плотность продуктов горения, удаляемых из помещения)"
        R"(\par \u0961?\sub ПГ\nosupersub\b0  = 353 / T\sub sm\nosupersub  = \b 0,61 кг/м\super 3\nosupersub )"
        R"(\par\par\b Объемный расход продуктов горения, удаляемых из помещения)"
        R"(\par L\sub ПГ\nosupersub\b0  = G\sub k\nosupersub  / \u0961?\sub ПГ\nosupersub  \u8729? 3600 = \b 65830 м\super 3\nosupersub /час)");
    // The network part follows the variant calculation.
    ASSERT_GT(w.Body().size(), body.size());
    // Only the prefix is compared, since the network results follow it.
    EXPECT_EQ(w.Body().substr(0, body.size()), body);
    EXPECT_EQ(w.report.Doc.bytes(), ExpectedDoc(w.Body(), "ДУ-2"));
    // The full values behind the printed 4,46, 1,1287, 1,1252 and 0,0234.
    EXPECT_NEAR(w.model.In.FlameH, 4.463963091270167, 1e-12);
    EXPECT_NEAR(w.model.In.ColumnCp, 1.1287055768394638, 1e-12);
    EXPECT_NEAR(w.model.In.LayerCp, 1.1252881495804312, 1e-12);
    EXPECT_NEAR(w.model.In.WallAlpha, 0.023488208127466922, 1e-14);
}

TEST(ExhaustRun, ANonFiniteResultIsNoCompletedRun) {
    // 100 000 t of furniture in 20 m²: g_0 = 1,44e9 / 13,8 / 20 = 5,2e6 kg/m², and
    // T_0max = T_r + 940 exp(0,0047 g_0 - 0,141) overflows.
    ScopedDS scoped(',');
    Window w;
    // 100 000 000 kg makes exp(0.0047 · g_0 − 0.141) overflow, so T0max is not finite.
    w.form.EditFLMass0 = "100000000";
    // The run computes but stops: the non-finite result is reported with a warning and no
    // completion.
    EXPECT_EQ(w.Run(), ExhaustRunResult::Stopped);
    ASSERT_EQ(w.prompt.entries().size(), 1u);
    EXPECT_EQ(w.prompt.entries()[0].kind, RecordingPrompt::Kind::Warning);
    EXPECT_EQ(w.prompt.entries()[0].text, kNonFiniteMessage);
    // The message is appended to the body as a bold paragraph after the calculated lines.
    EXPECT_TRUE(w.EndsWith(std::string(R"(\par\par\b )") + kNonFiniteMessage + R"(\b0\par )"));
    EXPECT_EQ(w.report.Doc.bytes().find(RTFEscape(kNonFiniteMessage)) != std::string::npos, true);
    // The result ran but came out non-finite: it keeps the message and draws no chart.
    const ExhaustResult& r = w.model.Result;
    EXPECT_TRUE(r.Calculated);
    EXPECT_FALSE(r.Finite || r.Completed);
    EXPECT_EQ(r.Messages, std::vector<std::string>{kNonFiniteMessage});
    EXPECT_EQ(w.model.Derived.messages(), std::vector<std::string>{kNonFiniteMessage});
    // A result that is not finite draws an empty chart.
    EXPECT_TRUE(ExhaustRunChart(r).Empty());
}

TEST(ExhaustRun, ACarParkNeedsASmokeLayerPerimeterOrArea) {
    // Both 0 leave the layer no surface to lose heat through: A = 0 divides the layer balance.
    ScopedDS scoped(',');
    Window w;
    w.Select(5);
    // Perimeter and area both 0 leave the smoke layer no surface: the check stops the run.
    w.form.EditParkMaxSmkPerim = "0";
    w.form.EditSmokeEquArea = "0";
    EXPECT_EQ(w.Run(), ExhaustRunResult::Stopped);
    ASSERT_EQ(w.prompt.entries().size(), 1u);
    EXPECT_EQ(w.prompt.entries()[0].text, "Макс. периметр сечения дымового слоя lsm и эквивалентная площадь Asm\r"
                                          "не могут быть одновременно равны 0.");
    // One of the two non-zero is enough: area 20 with perimeter 0 completes.
    Window ok;
    ok.Select(5);
    ok.form.EditParkMaxSmkPerim = "0";
    ok.form.EditSmokeEquArea = "20";
    EXPECT_EQ(ok.Run(), ExhaustRunResult::Completed);
    EXPECT_TRUE(ok.prompt.entries().empty());
}

TEST(ExhaustRun, ARunawayNetworkStopsAndNamesTheSegmentThatFailed) {
    // The office sample's shaft stretched to 1200 storeys: the leakage grows
    // with the shaft pressure and the walk runs away (1e184 kg/s and more).
    ScopedDS scoped(',');
    Window w;
    // The sample project path comes from VELMORA_SAMPLES; loading fills both form and model.
    ExhaustProjectLoad(std::string(VELMORA_SAMPLES) + "/Офис_коридор_5_этажей.exhprj", w.form, w.model);
    TSegments& segs = w.model.In.Segments;
    const Ychastok_record storey = segs.at(1);
    // Copies the second segment until there are 1200, making the shaft tall enough for the network
    // walk to diverge.
    segs.resize(1200, storey);
    EXPECT_EQ(w.Run(), ExhaustRunResult::Stopped);
    ASSERT_FALSE(w.model.In.NetOk);
    ASSERT_EQ(w.model.Warnings.size(), 1u);
    const RunWarning& net = w.model.Warnings[0];
    // One warning, of the network kind, naming the segment where the walk failed.
    EXPECT_EQ(net.kind, WarningKind::NetworkNotSolved);
    EXPECT_EQ(net.segment, w.model.In.NetFailedSegment);
    ASSERT_GT(net.segment, 1);
    // The stored segment index counts from 0 while the text counts from 1, hence segment + 1.
    EXPECT_NE(net.text.find("Участок " + std::to_string(net.segment + 1) + " "), std::string::npos);
    // The report says where: the first unsolved segment is the failed one.
    EXPECT_TRUE(w.Has(R"(\par\b     Не удалось расчитать!)"));
}
