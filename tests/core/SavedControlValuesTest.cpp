#include <gtest/gtest.h>

#include <cmath>

#include "core/platform/Errors.h"
#include "core/report/SavedControlValues.h"
#include "TestSupport.h"

using namespace velmora;

// What a save stores for a control: the number a run reads where the text is a
// typed number, the old forgiving reading for anything else.
TEST(SavedControlValues, NumbersAsTheRunReadsThemOtherTextsAsBefore) {
    for (const char ds : {',', '.'}) {
        test::ScopedDS scoped(ds);
        SCOPED_TRACE(ds);
        const struct {
            const char* text;
            double real;
            int integer;
        } cases[] = {
            {"\xE2\x88\x92" "5", -5, -5},   // U+2212: the forgiving reader dropped it
            {"\xE2\x80\x93" "5", -5, -5},   // en dash
            {" -5", -5, -5},                // a blank before the sign
            {"+5", 5, 5},
            {"5,0", 5, 5},                  // whole: the digits alone read 50
            {"5.0", 5, 5},
            {"1 200", 1200, 1200},
            {"-0", 0, 0},
            // No typed number: as before (the run refuses these texts).
            {"12abc", 12, 12},
            {"--5", -5, 5},
            {"", 0, 0},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            EXPECT_EQ(SavedControlReal(c.text), c.real);
            EXPECT_EQ(SavedControlInt(c.text), c.integer);
        }
        EXPECT_FALSE(std::signbit(SavedControlReal("-0")));
        EXPECT_THROW(SavedControlReal(","), ConversionError);  // a lone separator, as before
    }
}

TEST(SavedControlValues, TextsNoRunReadsAreKeptWithTheirPlaces) {
    const UntypedControlTexts outer;
    SavedControlReal("x1");
    {
        const UntypedControlTexts log;
        SavedControlReal("1");
        SavedControlReal("1x");
        SavedControlInt("  ");
        SavedControlInt("2,5");  // no whole number
        SavedControlReal("\xE2\x88\x92" "2");
        const std::vector<std::pair<int, std::string>> expected = {{1, "1x"}, {2, "  "}, {3, "2,5"}};
        EXPECT_EQ(log.texts(), expected);
        ASSERT_NE(log.firstNotBlank(), nullptr);
        EXPECT_EQ(*log.firstNotBlank(), "1x");
        EXPECT_EQ(log.summary(), "1:1x\n2:  \n3:2,5\n");
    }
    ASSERT_EQ(outer.texts().size(), 1u);  // the nested reads are the inner log's
    EXPECT_EQ(outer.texts()[0].second, "x1");

    const UntypedControlTexts blanks;
    SavedControlReal("");
    SavedControlReal(" ");
    EXPECT_EQ(blanks.texts().size(), 2u);
    EXPECT_EQ(blanks.firstNotBlank(), nullptr);
}
