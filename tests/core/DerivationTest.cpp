/*
 * Tests the report model and its RTF writer. Expr strings carry notation (`_{}`, `^{}`, `@`
 * escapes); NotationRtf turns that notation into RTF control words and escapes, and NotationText
 * turns it into plain text. A Derivation gathers headings, titles, formulas, inputs, tables and
 * text in order, and WriteDerivationRtf writes the body bytes for all of them. The Derivation
 * tests also check quantities(), find(), tables(), finite() and how an Expr stores its pieces.
 * ScopedDS fixes the decimal separator that numbers are written with while it lives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TestSupport.h"
#include "core/report/Derivation.h"
#include "core/report/DerivationRtf.h"

using namespace velmora;
using velmora::test::ScopedDS;

TEST(DerivationRtf, NotationTokens) {
    ScopedDS ds(',');
    struct Case {
        Expr in;
        std::string out;
    };
    // Each expected string is compared byte for byte, so the spacing between control words and
    // text is part of what is checked.
    const Case cases[] = {
        // A control word takes its blank before text, never before another control word.
        {Expr("F_{f}"), "F\\sub f\\nosupersub"},
        {Expr("A_{i} * H_{i}^{1/2})"), "A\\sub i\\nosupersub  \\u8729? H\\sub i\\nosupersub\\super 1/2\\nosupersub )"},
        // Greek letters and ÷ with four digits, other signs as text escapes.
        {Expr("ρ_{ПГ} ÷ ≥ °"), "\\u0961?\\sub \\u1055?\\u1043?\\nosupersub  \\u0247? \\u8805? \\u176?"},
        // The large sum sign runs into its font words; the plain one is a text sign.
        {Expr("∑m_{i}@ = "), "\\f1\\fs24\\u8721?\\f0\\fs22 m\\sub i\\nosupersub\\ = "},
        {Expr("@∑G"), "\\u8721?G"},
        {Expr("x =@n4 @t@b@u5@/u@/b"), "x =\\par\\tab 4 \\tab\\b\\ul 5\\ul0\\b0"},
        {Expr("м^{2}@;"), "\\u1084?\\super 2\\nosupersub "},
        {Expr("@{ a @} @* @_ @@"), "\\{ a \\} * _ @"},
        // Plain text is never read as notation; numbers take the run's separator.
        {Expr(Plain{"a_{b}*"}, " = ", N2(1.239), " / ", N4(0.12345), " / ", Whole(2.5), " / ", Fix2(3)),
         "a_{b}* = 1,23 / 0,1234 / 2 / 3,00"},
        // A number inside a superscript; a script inside a script switches it.
        {Expr("(P)^{", N2(0.65), "} v_{f^{2}} h_{", Whole(3), "}"),
         "(P)\\super 0,65\\nosupersub  v\\sub f\\super 2\\nosupersub  h\\sub 3\\nosupersub"},
        {Expr(Plain{"ρ@n{x}"}), "\\u961?@n{x}"},
    };
    for (const Case& c : cases) EXPECT_EQ(NotationRtf(c.in), c.out);
}

// The same numbers print with a point here, e.g. 1.5 and 1.17.
TEST(DerivationRtf, ReportLinesOfAHeadingTitlesAndFormulas) {
    ScopedDS ds('.');
    Derivation d;
    d.heading("ИТОГ");
    // With gap off, only one \par comes between the heading and this title. The second title,
    // which keeps its gap, gets \par\par.
    d.title("Площадь").gap = false;
    // The arguments are key, symbol, steps, result and unit. The output shows the symbol in bold,
    // each step after " = ", and then the result in bold followed by the unit.
    d.formula("F", "F_{f}", {"a * b", Expr(N2(2), " * ", N2(1.5))}, N2(3), "м^{2}");
    d.title("Плотность", "@t=>  вторая строка");
    // A step starting with @n breaks the line and tabs in, giving "=\par\tab 353 / 300". The
    // result 353/300.4 = 1.1751… is shown as 1.17.
    d.formula("rho", "ρ", {"353 / T", Expr("@n353 / ", Whole(300.4))}, N2(353 / 300.4), "кг/м^{3}");
    // With no steps, the symbol is followed at once by " = " and the bold result.
    d.formula("l", "l_{sm}", {}, N2(36), "м");
    d.text("@p", Plain{"Имя"});
    // Only the body is written: the expected bytes start at \pard and carry no document header.
    ReportBuffer body;
    WriteDerivationRtf(d, body);
    EXPECT_EQ(body.bytes(),
              "\\pard\\fi708\\b\\f0\\fs22\\par\\par \\u1048?\\u1058?\\u1054?\\u1043?\\par\\pard\\fi118\\b0"
              "\\par\\b \\u1055?\\u1083?\\u1086?\\u1097?\\u1072?\\u1076?\\u1100?"
              "\\par F\\sub f\\nosupersub\\b0  = a \\u8729? b = 2 \\u8729? 1.5 = \\b 3 \\u1084?\\super 2\\nosupersub "
              "\\par\\par\\b \\u1055?\\u1083?\\u1086?\\u1090?\\u1085?\\u1086?\\u1089?\\u1090?\\u1100?"
              "\\par\\tab =>  \\u1074?\\u1090?\\u1086?\\u1088?\\u1072?\\u1103? \\u1089?\\u1090?\\u1088?\\u1086?\\u1082?\\u1072?"
              "\\par \\u0961?\\b0  = 353 / T =\\par\\tab 353 / 300 = \\b 1.17 \\u1082?\\u1075?/\\u1084?\\super 3\\nosupersub "
              "\\par l\\sub sm\\nosupersub\\b0  = \\b 36 \\u1084?"
              "\\par \\u1048?\\u1084?\\u1103?");
}

TEST(Derivation, QuantitiesKeepTheirKeySectionAndFullValue) {
    Derivation d;
    d.heading("РАСЧЁТНЫЕ ВЕЛИЧИНЫ");
    d.formula("rho_a", "ρ_{a}", {"353 / T_{a}"}, N2(353.0 / 245), "кг/м^{3}");
    d.heading("СЕТЬ");
    d.formula("Pwind", "P_{wind}", {}, Whole(12.75), "Па");
    // quantities() lists the formulas in the order they were added. section() is the heading above
    // each one, and value keeps the full double (353/245 = 1.4408…), not the two shown digits.
    const auto q = d.quantities();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0]->key, "rho_a");
    EXPECT_EQ(q[0]->section(), "РАСЧЁТНЫЕ ВЕЛИЧИНЫ");
    EXPECT_EQ(q[0]->value.value, 353.0 / 245);
    EXPECT_EQ(q[1]->section(), "СЕТЬ");
    EXPECT_EQ(d.find("Pwind"), q[1]);
    EXPECT_EQ(d.find("T0"), nullptr);
    // The plain form keeps subscripts inline, turns * into a middle dot and uses superscript
    // characters where they exist. ^{1/2} has no such characters, so it falls back to ^(1/2). @{
    // and @} become braces and @; vanishes.
    EXPECT_EQ(NotationText(q[0]->symbol), "ρa");
    EXPECT_EQ(NotationText("кДж/(кг*K) м^{3}/час @{x@} 10^{-6} м^{1/2} м^{2}@;"),
              "кДж/(кг·K) м³/час {x} 10⁻⁶ м^(1/2) м²");
}

TEST(DerivationRtf, InletInputLinesAndATableWithEmptyCells) {
    ScopedDS ds(',');
    Derivation d;
    d.input("Число этажей", Whole(17), "", "N_{нэ}");
    d.input("Площадь", Fix2(1.891), "м^{2}@;", "F_{d}");
    // The table takes a key, a title, columns as {key, name, unit} and rows of numbers.
    // Fix2OrBlank(0) leaves its cell empty, as the "2\cell \cell" in the expected output shows.
    d.table({"t", "T", {{"storey", "Этаж", ""}, {"P", "P", "Па"}}, {{Whole(2), Fix2OrBlank(0)}, {Whole(1), Fix2OrBlank(20.5)}}});
    d.text("@p@;");
    ReportBuffer body;
    WriteDerivationRtf(d, body);
    const std::string border =
        "\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrs\\brdrw10 \\clbrdrb\\brdrs\\brdrw10 \\clbrdrr\\brdrs\\brdrw10 ";
    // Every row, the header included, repeats this prefix with bordered cells whose right edges
    // are at 1700 and 2900.
    const std::string row = "\\trowd\\trgaph108\\trleft500" + border + "\\cellx1700 " + border + "\\cellx2900 \\pard\\intbl ";
    EXPECT_EQ(body.bytes(),
              "    \\u1063?\\u1080?\\u1089?\\u1083?\\u1086? \\u1101?\\u1090?\\u1072?\\u1078?\\u1077?\\u1081?:    "
              "\\b N\\sub \\u1085?\\u1101?\\nosupersub  = 17\\b0\\par "
              "    \\u1055?\\u1083?\\u1086?\\u1097?\\u1072?\\u1076?\\u1100?:    "
              "\\b F\\sub d\\nosupersub  = 1,89 \\u1084?\\super 2\\nosupersub \\b0\\par " +
                  row + "\\b \\u1069?\\u1090?\\u1072?\\u1078?\\b0 \\cell \\b P, \\u1055?\\u1072?\\b0 \\cell \\row " +
                  row + "2\\cell \\cell \\row " + row + "1\\cell 20,50\\cell \\row \\pard \\par ");
    ASSERT_EQ(d.tables().size(), 1u);
    EXPECT_EQ(d.tables()[0]->rows[1][1].value, 20.5);
}

TEST(Derivation, FiniteFindsANonFiniteNumberInAnyElement) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each case starts from the same finite heading and formula, so a false result can only come
    // from the one element added.
    const auto with = [](auto add) {
        Derivation d;
        d.heading("H");
        d.formula("x", "x", {"a * b", Expr(N2(1), " * ", N2(2))}, N2(2), "м");
        add(d);
        return d.finite();
    };
    EXPECT_TRUE(with([](Derivation&) {}));
    EXPECT_FALSE(with([&](Derivation& d) { d.formula("y", "y", {}, N2(nan)); }));
    EXPECT_FALSE(with([&](Derivation& d) { d.formula("y", "y", {Expr(N2(inf), " + 1")}, N2(1)); }));
    EXPECT_FALSE(with([&](Derivation& d) { d.text("t = ", Fix2(-inf)); }));
    EXPECT_FALSE(with([&](Derivation& d) { d.input("h", N2(nan), "м"); }));
    EXPECT_FALSE(with([&](Derivation& d) { d.table({"t", "T", {{"s", "S", ""}}, {{Fix2OrBlank(nan)}}}); }));
    // formula() returns the stored formula, so its shown expression can be swapped in afterwards;
    // finite() looks there too.
    EXPECT_FALSE(with([&](Derivation& d) { d.formula("y", "y", {}, N2(1)).shown = Expr("(", Whole(nan), ")"); }));
}

// An expression keeps its pieces in one string, numbers and plain texts behind a mark
// byte: any byte of a plain text, and the mark itself in a notation, come back as given.
TEST(Derivation, ExpressionPiecesComeBackAsGiven) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The nested Expr is flattened into pieces 6 and 7. The notation "\x01q" is split into a plain
    // piece holding the mark and the notation "q", which makes 8 pieces in all.
    const Expr e("a_{b}", N2(1.5), Plain{std::string("x\x01{y}\0z", 7)}, "\x01q", Fix2OrBlank(-0.0), Expr(N6(nan), "r"));
    const std::vector<Expr::Piece> p = e.pieces();
    ASSERT_EQ(p.size(), 8u);
    EXPECT_EQ(p[0].kind, Expr::Piece::Notation);
    EXPECT_EQ(p[0].text, "a_{b}");
    EXPECT_EQ(p[1].kind, Expr::Piece::Number);
    EXPECT_EQ(p[1].number.value, 1.5);
    EXPECT_EQ(p[1].number.style, NumStyle::Num2);
    EXPECT_EQ(p[2].kind, Expr::Piece::PlainText);
    // The explicit length keeps the embedded \0 and what follows it.
    EXPECT_EQ(p[2].text, std::string_view("x\x01{y}\0z", 7));
    EXPECT_EQ(p[3].kind, Expr::Piece::PlainText);  // the mark byte of a notation
    EXPECT_EQ(p[3].text, "\x01");
    EXPECT_EQ(p[4].kind, Expr::Piece::Notation);
    EXPECT_EQ(p[4].text, "q");
    EXPECT_EQ(p[5].kind, Expr::Piece::Number);
    // -0.0 keeps its sign bit, and the blank-zero flag travels with the number.
    EXPECT_TRUE(std::signbit(p[5].number.value));
    EXPECT_EQ(p[5].number.style, NumStyle::Fix2);
    EXPECT_TRUE(p[5].number.blankZero);
    EXPECT_TRUE(std::isnan(p[6].number.value));
    EXPECT_EQ(p[7].text, "r");
    EXPECT_TRUE(e.startsWith("a_{"));
    // An Expr that starts with a number has no leading notation to match.
    EXPECT_FALSE(Expr(N2(1)).startsWith("@n"));
}
