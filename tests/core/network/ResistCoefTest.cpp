/*
 * Checks the resistance coefficient tables as text cells, and the helpers that read one cell as a
 * number and add a coefficient to the text of an edit field, both using the current decimal
 * separator.
 */
#include <gtest/gtest.h>

#include "core/platform/Errors.h"

#include "core/exhaust/ResistCoef.h"
#include "tests/core/TestSupport.h"

namespace velmora {
namespace {

TEST(ResistCoefTest, TablesAsShown) {
    const auto& t = ResistCoefTables();
    EXPECT_EQ(t[0].Grid, "sgBranch");
    // The tables keep their cells as text, so the row and column counts here are the only
    // structure that the value lookups below depend on.
    EXPECT_EQ(t[0].Cells.size(), 2u);
    EXPECT_EQ(t[1].Cells.size(), 10u);
    EXPECT_EQ(t[2].Cells.size(), 3u);
    for (const auto& row : t[0].Cells) EXPECT_EQ(row.size(), 5u);
    for (const auto& row : t[1].Cells) EXPECT_EQ(row.size(), 5u);
    for (const auto& row : t[2].Cells) EXPECT_EQ(row.size(), 11u);
    EXPECT_EQ(t[1].Cells[1][4], "0,20");  // the trailing zero stays
    EXPECT_EQ(t[2].Cells[1][4], "0,5");   // as printed, not (1 - 0.3)²
    EXPECT_EQ(t[2].Cells[2][0], "Сужение");
    EXPECT_EQ(t[1].Notes.size(), 4u);
}

TEST(ResistCoefTest, PickingAValue) {
    test::ScopedDS ds(',');
    const auto& t = ResistCoefTables();
    // Read with the ',' separator: row 1, column 4 of the first table gives 0.21.
    EXPECT_EQ(ResistCoefCellValue(t[0], 1, 4), 0.21);
    EXPECT_EQ(ResistCoefCellValue(t[0], 0, 2), std::nullopt);  // "45°"
    EXPECT_EQ(ResistCoefCellValue(t[2], 2, 0), std::nullopt);  // "Сужение"
    // Rows of the third table have 11 cells, so column 11 is past the end and gives no value,
    // while column 10 gives 0.
    EXPECT_EQ(ResistCoefCellValue(t[2], 1, 11), std::nullopt);
    EXPECT_EQ(ResistCoefCellValue(t[2], 1, 10), 0.0);
    // The sum is written back as text with the current separator: 0.5 + 0.21 is "0,71", and adding
    // 0 leaves "0,5" as it was.
    EXPECT_EQ(AddResistCoef("0,5", 0.21), "0,71");
    EXPECT_EQ(AddResistCoef("0,5", 0), "0,5");
    // An empty edit counts as 0.
    EXPECT_EQ(AddResistCoef("", 0.13), "0,13");
    EXPECT_EQ(AddResistCoef("\xE2\x88\x92" "0,5", 1.8), "1,3");  // a pasted Unicode minus
    // Text with trailing characters is rejected as a whole rather than read up to its number.
    EXPECT_THROW(AddResistCoef("1,5x", 1.8), ConversionError);     // not 1,5 + 1,8
    // Under '.' the input "1,5" is still read, but the result is written with a point: 1.5 + 0.09
    // is "1.59".
    test::ScopedDS dot('.');
    EXPECT_EQ(AddResistCoef("1,5", 0.09), "1.59");
}

}  // namespace
}  // namespace velmora
