// Expected values come from an independent re-computation of the formulas
// (a short script written from the description, not from this code).
#include <gtest/gtest.h>

#include "core/report/FieldRules.h"

#include <cmath>
#include <string>

#include "core/inlet/InletRun.h"
#include "core/inlet/OverGndStair.h"
#include "core/inlet/UnderGndStair.h"
#include "core/report/ReportRtf.h"
#include "tests/core/TestSupport.h"

namespace velmora {
namespace {

using test::ScopedDS;

// Page bundles one inlet window for a test: form, model and a prompt that records messages. The
// constructor sets the defaults and then checks the variant radio, so a test only edits form
// fields and calls go(). Variant 0 is the one the OverGndStair tests use; the UnderGndStair tests
// pass 1.
struct Page {
    InletForm form;
    InletModel model;
    RecordingPrompt prompt;
    bool completed = false;
    explicit Page(int variant = 0) {
        InletSetDefaults(form, model);
        CheckVariantRadio(form, variant);
    }
    // completed stays false until go() runs, then holds InletRun's return value. A test that
    // expects a FieldError checks for the throw instead of reading this flag.
    void go() { completed = InletRun(form, model, prompt); }
    const std::string& body() const { return model.ReportBody.bytes(); }
    // Expected text is passed through RTFEscape before the search, so tests write readable
    // Cyrillic with RTF control words rather than escaped bytes.
    bool has(const std::string& text) const { return body().find(RTFEscape(text)) != std::string::npos; }
};

// A table row as RTFWriteTable writes it, from the cell texts.
std::string Row(std::initializer_list<std::string> cells) {
    // Builds the row header with a left offset of 500. Each cell then moves its right edge 1200
    // further, so three cells give \cellx1700, \cellx2900 and \cellx4100.
    std::string s = "\\trowd\\trgaph108\\trleft500";
    int x = 500;
    for (size_t i = 0; i < cells.size(); ++i) {
        x += 1200;
        // Every cell definition carries single 10-wide borders on all four sides, followed by its
        // right edge.
        s += "\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrs\\brdrw10 \\clbrdrb\\brdrs\\brdrw10 \\clbrdrr\\brdrs\\brdrw10 "
             "\\cellx" +
             std::to_string(x) + " ";
    }
    // Cell texts follow the definitions in the same order, and an empty string still yields a
    // "\cell ", so blank columns keep their place.
    s += "\\pard\\intbl ";
    for (const std::string& c : cells) s += c + "\\cell ";
    return s + "\\row ";
}

TEST(OverGndStair, DefaultStairwell) {
    // The comma separator makes the report print numbers such as "4056,08". The test with '.'
    // expects "42.10" instead.
    ScopedDS ds(',');
    Page r;
    r.form.rbOverGndStair = false;  // no variant checked: the above-ground stairwell
    r.go();
    EXPECT_EQ(r.model.Input.Variant, 0);
    EXPECT_TRUE(r.completed);
    // The solver's result is compared to the script's value within a small tolerance, not for
    // exact equality.
    EXPECT_NEAR(r.model.Input.FanFlow, 19058.5961947897, 1e-6);
    EXPECT_NEAR(r.model.Input.FanPress, 153.08618796259893, 1e-9);
    // Sd computed for an ordinary door at ta = -26, tr = 20
    EXPECT_NEAR(r.model.Input.DoorResist, 4056.076487252124, 1e-6);
    // The computed door resistance is not written back to the field, which stays empty after the
    // run.
    EXPECT_EQ(r.form.EditClosedDoorSpecResist, "");
    // The air densities are 353 / T. At ta = -26 and tr = 20 the stairwell uses their mean, -3 °C,
    // so ρs = 353 / 270.15 ≈ 1.3067 and Sd = 5300 / 1.3067 ≈ 4056.08.
    EXPECT_TRUE(r.has("    принято как для обычной двери:    \\b S\\sub d\\nosupersub \\b0  = 5300 / \\u0961?\\sub "
                      "s\\nosupersub  = \\b 4056,08 м\\super 3\\nosupersub /кг\\b0\\par "));
    // The default form matches the case with Term1 false and Term3 true in the table below: the
    // same 13,92 Pa and the same fan values.
    EXPECT_TRUE(r.has("(\\u0961?\\sub s\\nosupersub  - \\u0961?\\sub r\\nosupersub ) = \\b 13,92 Па\\b0\\par "));
    EXPECT_TRUE(r.has("]\\}\\super 1/2\\nosupersub  = \\b 4,42 кг/с\\b0\\par "));
    // top row and the storey below the fire storey
    EXPECT_TRUE(r.has(Row({"16", "51,57", "0,30", "", "7,56", "19059", "153"})));
    // Storey 2 starts at 13,92 Pa. Storey 1 has no pressure cell because Term3 separates it from
    // the stairwell.
    EXPECT_TRUE(r.has(Row({"2", "13,92", "", "", "4,42", "", ""})));
    EXPECT_TRUE(r.has(Row({"1", "", "", "", "4,42", "", ""})));  // Term3: storey 1 separated
    // Term1 false: no wind and no window lines, door leakage without the wind
    EXPECT_FALSE(r.has("Ветровой напор"));
    EXPECT_FALSE(r.has("Оконные проёмы"));
    EXPECT_FALSE(r.has("Скорость ветра"));
    EXPECT_TRUE(r.has("(\\u0961?\\sub s\\nosupersub  - \\u0961?\\sub r\\nosupersub )]\\super 1/2\\nosupersub \\par "));
    EXPECT_TRUE(r.has("    Без рассечек\\par "));
    EXPECT_FALSE(r.has("нижнего оголовка"));
    // the tail of the report
    EXPECT_TRUE(r.body().ends_with("\\cell \\row \\pard \\par "));
}

TEST(OverGndStair, OneAndTwoStoreys) {
    ScopedDS ds(',');
    Page one;
    one.form.EditOGFloorQty = "1";
    one.go();
    // A single storey needs no fan, so both fan values are exactly 0.
    EXPECT_EQ(one.model.Input.FanFlow, 0);
    EXPECT_EQ(one.model.Input.FanPress, 0);
    // The trailing "\pard \par " shows that storey 1's row is the last one in the table.
    EXPECT_TRUE(one.has(Row({"1", "13,92", "", "", "4,42", "", ""}) + "\\pard \\par "));

    Page two;
    two.form.EditOGFloorQty = "2";
    two.go();
    EXPECT_NEAR(two.model.Input.FanFlow, 11145.748923222967, 1e-6);
    EXPECT_NEAR(two.model.Input.FanPress, 79.35553561365586, 1e-9);
    EXPECT_TRUE(two.has(Row({"2", "13,92", "", "", "4,42", "11146", "79"}) + Row({"1", "", "", "", "4,42", "", ""}) +
                        "\\pard \\par "));
}

TEST(OverGndStair, CutStoreyOnAnOuterWallWithWindows) {
    // The dot separator here makes every report number print with '.'.
    ScopedDS ds('.');
    Page r;
    InletForm& f = r.form;
    f.EditOGFloorQty = "10";
    f.EditSWCuttingFloor = "5";
    f.EditWindSpeed = "5";
    CheckPair(f, &InletForm::rbSWJoinWall, &InletForm::rbSWNotJoinWall, true);
    CheckPair(f, &InletForm::rbFirstFloorNotJoinSW, &InletForm::rbFirstFloorJoinSW, false);
    r.go();
    EXPECT_NEAR(r.model.Input.FanFlow, 19163.309934, 1e-5);
    EXPECT_NEAR(r.model.Input.FanPress, 108.928005, 1e-5);

    // The same inputs are fed straight to OGStairWalk. ρa, ρr and ρs are 353 / T for -26, 20 and
    // -3 °C.
    OGStairWalkArgs a;  // the same stairwell through the walk alone
    const double rhoA = 353 / 247.15, rhoR = 353 / 293.15, rhoS = 353 / 270.15;
    a.Gs = 6.507470819044126;
    a.Ps = 31.441466164185783;
    a.Fs = 16.84;
    a.rhoA = rhoA;
    a.rhoR = rhoR;
    a.rhoS = rhoS;
    a.XIs = 60;
    a.Fd = 1.89;
    a.Sd = 4056.076487252124;
    a.dh = 3;
    a.h2 = 5;
    a.hd = 2.1;
    a.N = 10;
    a.Pw = 12.497471171353428;
    a.Kw = 2.5 / 0.47132579652216694 / 3600;
    a.CF = 5;
    a.H0Above = 5;
    a.H0Below = 1;
    a.PdsAbove = 60;
    a.PdsBelow = 150;
    const TOverGndStairResult w = OGStairWalk(a);
    // The walk gives one entry per storey, ordered from the top: w[0] is storey 10, w[10 - k] is
    // storey k and w[9] is storey 1.
    ASSERT_EQ(w.size(), 10u);
    // With the cut at 5, storey 4 holds the lower zone's fan values, while storey 5 restarts the
    // pressure and carries no fan volume.
    const TOverGndStairFloor& s4 = w[10 - 4];  // the lower zone closes below the cut
    EXPECT_NEAR(s4.Lv, 17350.259214, 1e-5);
    EXPECT_NEAR(s4.Psv, 204.980579, 1e-5);
    const TOverGndStairFloor& s5 = w[10 - 5];  // the upper zone starts like a fire storey
    EXPECT_NEAR(s5.P, 17.361399, 1e-6);
    EXPECT_NEAR(s5.G, 6.64342, 1e-5);
    EXPECT_NEAR(s5.DGWin, 0.003233, 1e-6);
    EXPECT_EQ(s5.Lv, 0);
    EXPECT_NEAR(w[9].G, 6.673873, 1e-6);  // storey 1 leaks, Term3 false
    EXPECT_EQ(w[9].DGDoor, 0);
    EXPECT_NEAR(w[10 - 2].P, 35.047446, 1e-6);
    EXPECT_NEAR(w[0].DGDoor, 0.219903, 1e-6);
    EXPECT_NEAR(w[0].DGWin, 0.005258, 1e-6);
    EXPECT_EQ(w[10 - 3].Floor, 3);

    // the report of the same run
    EXPECT_TRUE(r.has(Row({"4", "42.10", "0.19", "0.00", "6.88", "17350", "205"})));
    EXPECT_TRUE(r.has("    С рассечкой на 5-м этаже\\par "));
    EXPECT_TRUE(r.has("нижнего оголовка ЛК:    \\b h\\sub 0l\\nosupersub  = 1.00 м\\b0\\par "));
    // With Term3 false the starting pressure is taken at storey 1. With Term1 true it includes P
    // wind.
    EXPECT_TRUE(r.has("\\par Давление на уровне двери ЛК 1-го этажа\\par\\b P\\sub s(1)\\nosupersub\\b0  = 20 + "
                      "P\\sub wind\\nosupersub  - 0,5 \\u8729? g \\u8729? h\\sub d\\nosupersub  \\u8729? "
                      "(\\u0961?\\sub s\\nosupersub  - \\u0961?\\sub r\\nosupersub ) = \\b 31.44 Па\\b0\\par "));
    EXPECT_TRUE(r.has("= \\b 12.50 Па\\b0\\par "));  // wind pressure
    EXPECT_TRUE(r.has(" - P\\sub wind\\nosupersub ]\\super 1/2\\nosupersub \\par "));
    EXPECT_TRUE(r.has("Утечки через неплотности оконных проёмов"));
    EXPECT_TRUE(r.has("    Скорость ветра:    \\b v\\sub a\\nosupersub  = 5.00 м/с\\b0\\par "));
    EXPECT_EQ(r.form.EditSWCuttingFloor, "5");
}

TEST(OverGndStair, CutStoreyBelowThreeOrAboveTheTopHasNoLowerZone) {
    // Cut storeys 2 and 17 (above the top of 16) still appear in the report with the lower-head
    // loss line, yet the fan equals the uncut stairwell's fan.
    for (const char* cf : {"2", "17"}) {
        Page r;
        r.form.EditSWCuttingFloor = cf;
        r.go();
        EXPECT_TRUE(r.has(std::string("    С рассечкой на ") + cf + "-м этаже\\par "));
        EXPECT_TRUE(r.has("Потери давления в сети до нижнего оголовка ЛК"));
        // the fan of the whole stairwell, as without a cut
        EXPECT_NEAR(r.model.Input.FanFlow, 19058.5961947897, 1e-6) << cf;
        EXPECT_NEAR(r.model.Input.FanPress, 153.08618796259893, 1e-9) << cf;
    }
    Page zero;
    zero.form.EditSWCuttingFloor = "0";
    zero.go();
    EXPECT_EQ(zero.form.EditSWCuttingFloor, "");
    EXPECT_TRUE(zero.has("    Без рассечек\\par "));
    Page empty;
    empty.form.EditSWCuttingFloor = "";  // not given: no cut
    empty.go();
    EXPECT_TRUE(empty.has("    Без рассечек\\par "));
    Page minus;
    minus.form.EditSWCuttingFloor = "-";  // a lone minus is no storey number
    // The ADD_FAILURE after go() fails the test if no FieldError is thrown. The catch then checks
    // which control and which message it names.
    try {
        minus.go();
        ADD_FAILURE() << "a lone minus was read";
    } catch (const FieldError& e) {
        EXPECT_EQ(e.control(), "EditSWCuttingFloor");
        EXPECT_STREQ(e.what(), "Поле \"Номер этажа рассечки\": \"-\" — не число");
    }
}

TEST(OverGndStair, OuterWallAndFirstStoreyConditionsChangeFormulasAndValues) {
    ScopedDS ds(',');
    // The common tail of every starting-pressure line; each case adds its own lead-in and value.
    const std::string rho = "(\\u0961?\\sub s\\nosupersub  - \\u0961?\\sub r\\nosupersub ) = \\b ";
    const struct {
        bool term1, term3;
        const char* ps;  // the starting pressure line up to its value
        const char* value;
        double fanFlow, fanPress;
    } cases[] = {
        {false, false,
         "\\par Давление на уровне двери ЛК 1-го этажа\\par\\b P\\sub s(1)\\nosupersub\\b0  = 20 - 0,5 \\u8729? g "
         "\\u8729? h\\sub d\\nosupersub  \\u8729? ",
         "18,94", 22495.006092997624, 173.24067856301585},
        {false, true,
         "\\par Давление на уровне двери ЛК 2-го этажа\\par\\b P\\sub s(2)\\nosupersub\\b0  = 20 - g \\u8729? (h\\sub "
         "(2)\\nosupersub  + 0,5 \\u8729? h\\sub d\\nosupersub ) \\u8729? ",
         "13,92", 19058.5961947897, 153.08618796259893},
        {true, false,
         "\\par Давление на уровне двери ЛК 1-го этажа\\par\\b P\\sub s(1)\\nosupersub\\b0  = 20 + P\\sub "
         "wind\\nosupersub  - 0,5 \\u8729? g \\u8729? h\\sub d\\nosupersub  \\u8729? ",
         "20,94", 22669.939526376056, 175.31100169513462},
        {true, true,
         "\\par Давление на уровне двери ЛК 2-го этажа\\par\\b P\\sub s(2)\\nosupersub\\b0  = 20 + P\\sub "
         "wind\\nosupersub  - g \\u8729? (h\\sub (2)\\nosupersub  + 0,5 \\u8729? h\\sub d\\nosupersub ) \\u8729? ",
         "15,91", 19208.530781648173, 155.0416844346238},
    };
    for (const auto& c : cases) {
        Page r;
        CheckPair(r.form, &InletForm::rbSWJoinWall, &InletForm::rbSWNotJoinWall, c.term1);
        CheckPair(r.form, &InletForm::rbFirstFloorNotJoinSW, &InletForm::rbFirstFloorJoinSW, c.term3);
        r.go();
        // A bool converts to "0" or "1", so each failure is tagged "01", "10" and so on.
        const std::string where = std::to_string(c.term1) + std::to_string(c.term3);
        EXPECT_TRUE(r.has(c.ps + rho + c.value + " Па\\b0\\par ")) << where;
        EXPECT_NEAR(r.model.Input.FanFlow, c.fanFlow, 1e-6) << where;
        EXPECT_NEAR(r.model.Input.FanPress, c.fanPress, 1e-9) << where;
        // the outside exit flow: the first-storey terms only with Term3
        EXPECT_EQ(r.has("[20 + P\\sub wind\\nosupersub  - g \\u8729? (h\\sub (2)"), c.term3) << where;
        EXPECT_EQ(r.has(" + \\u0958?\\sub s\\nosupersub  / F\\sub s\\nosupersub\\super 2\\nosupersub ]\\}"), c.term3)
            << where;
        // The exit flow is 4,42 kg/s with Term3 and 5,40 kg/s without it.
        EXPECT_TRUE(r.has(c.term3 ? "= \\b 4,42 кг/с" : "= \\b 5,40 кг/с")) << where;
        EXPECT_EQ(r.has("Ветровой напор в лестничной клетке"), c.term1) << where;
        EXPECT_EQ(r.has("Нормированное  сопротивление"), c.term1) << where;
    }
}

// Without an outside exit the report loses the stairwell count, the exit flow and the fire-storey
// lines, and the fan drops to about 1144 m³/h.
TEST(OverGndStair, ExitsThroughTambourLocksWithoutOutsideExit) {
    Page r;
    r.form.EditOGFloorQty = "5";
    CheckPair(r.form, &InletForm::rbSWWithExit, &InletForm::rbSWWOExit, false);
    CheckPair(r.form, &InletForm::rbExitsToSWViaTambour, &InletForm::rbExitsToSWViaDoor, true);
    r.go();
    EXPECT_NEAR(r.model.Input.FanFlow, 1143.7480532626469, 1e-6);
    EXPECT_NEAR(r.model.Input.FanPress, 88.38297453872485, 1e-9);
    EXPECT_FALSE(r.has("Количество лестничных клеток"));
    EXPECT_FALSE(r.has("Расход воздуха через наружный выход"));
    EXPECT_FALSE(r.has("на этаже пожара"));
    EXPECT_TRUE(r.has("    Лестничная клетка не имеет выхода наружу.\\par "));
}

TEST(OverGndStair, DoorTypeAndTambourKind) {
    ScopedDS ds(',');
    Page gas;
    CheckPair(gas.form, &InletForm::rbDoorIsGasProof, &InletForm::rbDoorIsOrdinary, true);
    gas.go();
    // A gas-proof door uses 60000 / ρs = 60000 / 1.3067 ≈ 45917.85.
    EXPECT_NEAR(gas.model.Input.DoorResist, 45917.84702549574, 1e-6);
    EXPECT_TRUE(gas.has("дымогазонепроницаемой двери:    \\b S\\sub d\\nosupersub \\b0  = 60000 / \\u0961?\\sub "
                        "s\\nosupersub  = \\b 45917,85 м"));

    Page given;
    given.form.EditClosedDoorSpecResist = "16";
    given.go();
    // A resistance given in the field is used exactly as written.
    EXPECT_EQ(given.model.Input.DoorResist, 16);
    EXPECT_TRUE(given.has("    согласно техническим данным изготовителя:    \\b S\\sub d\\nosupersub  = 16,00 м"));
    Page exponent;
    // An exponent form is rejected with FieldError instead of being read as a number.
    exponent.form.EditClosedDoorSpecResist = "1E-6";  // no longer read as the digits 1 and 6
    EXPECT_THROW(exponent.go(), FieldError);

    const struct {
        const char* xir;
        const char* kind;
    } kinds[] = {{"0", "прямой"}, {"0,99", "прямоугольный"}, {"4", "Z-образный"}, {"0.98", "Z-образный"}};
    // Each case is tagged with its xir text, so a failure shows which tambour input picked the
    // wrong kind.
    for (const auto& k : kinds) {
        Page r;
        r.form.EditOutsideTambourKoefXir = k.xir;
        r.go();
        EXPECT_TRUE(r.has(std::string("    КМС тамбура наружного выхода (") + k.kind + "):")) << k.xir;
    }
}

TEST(UnderGndStair, DefaultStairwell) {
    ScopedDS ds(',');
    Page r(1);
    // The underground variant does not read this wall radio, as its report lacks the "примыкает"
    // condition line.
    CheckPair(r.form, &InletForm::rbSWJoinWall, &InletForm::rbSWNotJoinWall, true);  // ignored here
    r.go();
    EXPECT_TRUE(r.completed);
    EXPECT_NEAR(r.model.Input.FanFlow, 15686.350708780295, 1e-6);
    EXPECT_NEAR(r.model.Input.FanPress, 129.8771166024208, 1e-9);
    EXPECT_TRUE(r.has("P\\sub s(-1)"));
    EXPECT_TRUE(r.has("= \\b 21,96 Па\\b0\\par "));
    EXPECT_TRUE(r.has("= \\b 6,07 кг/с\\b0\\par "));  // Gsa, taken
    EXPECT_TRUE(r.has("/ \\u0961?\\sub a\\nosupersub  = \\b 15686 м\\super 3\\nosupersub /ч\\b0\\par "));
    // the Psv line uses UGH0Below alone; the table and FanPress one storey more
    EXPECT_TRUE(r.has("P\\sub ds\\nosupersub ] / \\u0961?\\sub a\\nosupersub  = \\b 124,34 Па\\b0\\par "));
    // There are two underground storeys, listed from -1 down. The fan columns appear only on the
    // lowest row, -2.
    EXPECT_TRUE(r.has(Row({"-1", "21,96", "0,00", "6,07", "", ""}) + Row({"-2", "26,00", "0,15", "6,22", "15686", "130"}) +
                      "\\pard \\par "));
    EXPECT_FALSE(r.has("Условия:\\b0\\par     Лестничная клетка примыкает"));
    EXPECT_TRUE(r.has("    Скорость ветра:"));  // always exposed to the wind
    EXPECT_FALSE(r.has("Без рассечек"));
}

TEST(UnderGndStair, NoAndOneUndergroundStorey) {
    ScopedDS ds(',');
    // An underground stairwell without underground storeys has nothing to pressurise.
    Page none(1);
    // Zero underground storeys fails the 1 to 500 range check. The message and the control name
    // come from the FieldError.
    none.form.EditUGFloorQty = "0";
    try {
        none.go();
        ADD_FAILURE() << "0 underground storeys computed";
    } catch (const FieldError& e) {
        EXPECT_STREQ(e.what(), "Поле \"Чмсло этажей, Nпэ\": \"0\" — допустимо от 1 до 500");
        EXPECT_EQ(e.control(), "EditUGFloorQty");
    }

    Page one(1);
    one.form.EditUGFloorQty = "1";
    one.form.EditUGFloorHeight = "-3";  // taken as its absolute value
    one.go();
    // The negative height is stored as 3.
    EXPECT_EQ(one.model.Input.UGFloorH, 3);
    EXPECT_NEAR(one.model.Input.FanFlow, 13656.936197246047, 1e-6);
    EXPECT_NEAR(one.model.Input.FanPress, 123.94700882378707, 1e-9);
    EXPECT_TRUE(one.has(Row({"-1", "18,94", "0,00", "5,42", "13657", "124"}) + "\\pard \\par "));
}

TEST(UnderGndStair, WalkDownLeavesTwentyPascalAcrossTheFirstDoor) {
    UGStairWalkArgs a;
    a.NP = 3;
    a.rhoA = 1.4;
    a.rhoR = 1.2;
    a.rhoS = 1.3;
    a.Fd = 2;
    a.Sd = 4000;
    a.hd = 2;
    a.dhP = 3;
    a.XIs = 0;  // no loss in the flights: only the level term changes
    a.Fs = 16;
    a.Gs = 5;
    // With XIs = 0 only the level term separates storeys. Storey -1's level factor is 2·3 - 1 = 5
    // and ρa - ρs = 0.1, so Ps = 20 + 9.81·0.5 leaves exactly 20 Pa across its door.
    a.Ps = 20 + 9.81 * (2 * 3 - 1) * 0.1;  // 20 Pa across the door of storey -1
    const TUnderGndStairResult w = UGStairWalk(a);
    ASSERT_EQ(w.size(), 3u);
    // storey -i: D = Ps - g·((3 - i)·3 - 1)·0.1
    EXPECT_NEAR(w[1].P, 20 + 9.81 * 0.3, 1e-12);
    EXPECT_NEAR(w[2].P, 20 + 9.81 * 0.6, 1e-12);
    // The door leak is Fd·√(D / Sd) = 2·√(22.94 / 4000) ≈ 0.151 kg/s.
    EXPECT_NEAR(w[1].DG, 2 * std::sqrt((20 + 9.81 * 0.3) / 4000), 1e-12);
    EXPECT_EQ(w[2].Floor, -3);
    // The flow accumulates downward: the lowest storey carries Gs plus every storey's leak, w[0]
    // included.
    EXPECT_NEAR(w[2].G, 5 + w[1].DG + w[2].DG, 1e-12);
    // Only the lowest storey converts its flow to a fan volume, 3600·G / ρa; the others stay 0.
    EXPECT_EQ(w[1].Lv, 0);
    EXPECT_NEAR(w[2].Lv, 3600 * w[2].G / 1.4, 1e-9);
}

}  // namespace
}  // namespace velmora
