/*
 * Tests the per-page table of field rules and how typed text is checked against it. FindFieldRule
 * looks a rule up by page and control name. CheckField turns text into either a value or a message
 * that names the field's label. ReadControlReal and ReadControlInt read leniently, except for a
 * registered form's members inside a StrictFormScope on the current thread, where they throw
 * FieldError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <thread>

#include "core/report/FieldRules.h"
#include "core/report/NumFormat.h"
#include "TestSupport.h"

using namespace velmora;

// Every rule must have min below max and a non-empty label without a trailing colon, since the
// messages quote the label themselves. No page may list the same control twice.
TEST(FieldRules, EveryRuleIsUsable) {
    std::set<std::pair<int, std::string>> seen;
    for (const FieldRule& r : FieldRules()) {
        SCOPED_TRACE(r.control);
        EXPECT_LT(r.min, r.max);
        EXPECT_GT(std::string(r.label).size(), 0u);
        EXPECT_NE(std::string(r.label).back(), ':');
        EXPECT_TRUE(seen.insert({static_cast<int>(r.page), r.control}).second) << "twice on one page";
    }
    // The same control name on two pages keeps each page's label.
    EXPECT_STREQ(FindFieldRule(FieldPage::Inlet, "EditOutsideAirTemp")->label, "Температура наружного воздуха, ta");
    EXPECT_STREQ(FindFieldRule(FieldPage::Exhaust, "EditOutsideAirTemp")->label, "Температура наружного воздуха, tн");
    // A control with no rule on a page gives nullptr rather than some other page's rule.
    EXPECT_EQ(FindFieldRule(FieldPage::Inlet, "EditProjectName"), nullptr);
}

TEST(FieldRules, TypedTextsEndInAValueOrAMessageNamingTheField) {
    test::ScopedDS ds(',');
    const FieldRule& ta = *FindFieldRule(FieldPage::Inlet, "EditOutsideAirTemp");
    const FieldRule& storeys = *FindFieldRule(FieldPage::Inlet, "EditOGFloorQty");
    const FieldRule& cut = *FindFieldRule(FieldPage::Inlet, "EditSWCuttingFloor");
    const FieldRule& corridor = *FindFieldRule(FieldPage::Exhaust, "EditCorridorLength");
    struct Case {
        const FieldRule* rule;
        const char* text;
        double value;         // when message is empty
        const char* message;  // empty: the text is taken
    };
    // The cases show the bounds of EditOutsideAirTemp are inclusive (-101 fails, 1300 passes)
    // while the corridor's lower bound is exclusive (0 fails, 0,5 passes). "1e400" overflows a
    // double and counts as not a number. The storey count must be whole, but "17,0" passes and
    // surrounding blanks are ignored. An empty cutting floor is accepted with value 0.
    const Case cases[] = {
        {&ta, "abc", 0, "Поле \"Температура наружного воздуха, ta\": \"abc\" — не число"},
        {&ta, "", 0, "Поле \"Температура наружного воздуха, ta\" не заполнено — нужно число"},
        {&ta, "\xE2\x88\x92" "28", -28, ""},
        {&ta, "-26,5", -26.5, ""},
        {&ta, "1e400", 0, "Поле \"Температура наружного воздуха, ta\": \"1e400\" — не число"},
        {&ta, "1,2,3", 0, "Поле \"Температура наружного воздуха, ta\": \"1,2,3\" — не число"},
        {&ta, "-101", 0, "Поле \"Температура наружного воздуха, ta\": \"-101\" — допустимо от -100 до 1300"},
        {&ta, "1300", 1300, ""},
        {&storeys, "abc", 0, "Поле \"Число этажей, Nнэ\": \"abc\" — не число"},
        {&storeys, "", 0, "Поле \"Число этажей, Nнэ\" не заполнено — нужно число"},
        {&storeys, "1,2,3", 0, "Поле \"Число этажей, Nнэ\": \"1,2,3\" — не число"},
        {&storeys, "2,5", 0, "Поле \"Число этажей, Nнэ\": \"2,5\" — нужно целое число"},
        {&storeys, "747", 0, "Поле \"Число этажей, Nнэ\": \"747\" — допустимо от 1 до 500"},
        {&storeys, "0", 0, "Поле \"Число этажей, Nнэ\": \"0\" — допустимо от 1 до 500"},
        {&storeys, "17,0", 17, ""},
        {&storeys, " 500 ", 500, ""},
        {&cut, "", 0, ""},  // not given: no cut
        {&corridor, "0", 0, "Поле \"Длина коридора, lc\": \"0\" — допустимо больше 0 и не более 10000"},
        {&corridor, "0,5", 0.5, ""},
        // A long text is quoted by its first 24 characters, never cut inside a letter.
        {&ta, "1000000000000000000000000000000", 0,
         "Поле \"Температура наружного воздуха, ta\": \"100000000000000000000000…\" — допустимо от -100 до 1300"},
        {&ta, "жжжжжжжжжжжжжжжжжжжжжжжжжж", 0,
         "Поле \"Температура наружного воздуха, ta\": \"жжжжжжжжжжжжжжжжжжжжжжжж…\" — не число"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const FieldCheck check = CheckField(*c.rule, c.text);
        EXPECT_EQ(check.message, c.message);
        // ok and an empty message must agree; the value is compared only when the text was
        // accepted.
        EXPECT_EQ(check.ok, std::string(c.message).empty());
        if (check.ok) {
            EXPECT_EQ(check.value, c.value);
        }
    }
    // "-0" keeps its sign rather than coming back as +0.
    EXPECT_FALSE(std::signbit(CheckField(ta, "-0").value));
}

TEST(FieldRules, ControlsAreStrictOnlyInsideARunScope) {
    test::ScopedDS ds(',');
    struct Form {
        std::string typed = "abc7";
        std::string other = "x8";  // a member without a control
    };
    Form form, copy;
    // Members are recorded by their place in a Form, so a scope can later apply them to any Form
    // object, as the inner scope over copy shows.
    FormFields fields(FieldPage::Inlet, sizeof(Form));
    fields.add(&form, form.typed, ControlField("EditOutsideAirTemp"));
    // A save or any code outside a run reads as forgivingly as before.
    EXPECT_EQ(ReadControlReal(form.typed), 7);
    EXPECT_EQ(ReadControlInt(form.typed), 7);
    {
        const StrictFormScope scope(fields, &form);
        try {
            ReadControlReal(form.typed);
            ADD_FAILURE() << "read inside the scope";
        } catch (const FieldError& e) {
            EXPECT_EQ(e.control(), "EditOutsideAirTemp");
            EXPECT_STREQ(e.what(), "Поле \"Температура наружного воздуха, ta\": \"abc7\" — не число");
        }
        EXPECT_EQ(ReadControlReal(form.other), 8);  // no control of the form
        EXPECT_EQ(ReadControlReal(copy.typed), 7);  // a control of another form
        {
            // A run inside the run reads its own form strictly, and only that one.
            const StrictFormScope inner(fields, &copy);
            EXPECT_THROW(ReadControlReal(copy.typed), FieldError);
            // While the inner scope lives, only copy is strict; form reads leniently again.
            EXPECT_EQ(ReadControlReal(form.typed), 7);
        }
        // Once the inner scope ends, the outer one is back in force.
        EXPECT_THROW(ReadControlInt(form.typed), FieldError);
        // Another thread is in no run.
        int elsewhere = 0;
        // Strictness is held per thread, so the same read on a new thread stays lenient.
        std::thread([&] { elsewhere = ReadControlInt(form.typed); }).join();
        EXPECT_EQ(elsewhere, 7);
    }
    // After the last scope ends, reads are lenient again.
    EXPECT_EQ(ReadControlReal(form.typed), 7);
}
