/*
 * Checks the damper size table, the lookups built on it and the defaults of a new segment record,
 * then how a material name maps to its index. The size table is reached only through accessor
 * functions that take a row number. Rows outside the table give zero or empty text rather than
 * failing. ValveFromSize looks a width and height up as a row and takes either the outside-drive
 * or the inside-drive free area from it.
 */
#include <gtest/gtest.h>

#include "core/exhaust/SegmentEditor.h"
#include "core/exhaust/Segments.h"
#include "core/exhaust/ValveSizes.h"

namespace velmora {
namespace {

TEST(ValveSizeTableTest, RowsAndOutOfRangeQueries) {
    // 91 rows make the valid rows 0 to 90, so 91 is the first row out of range.
    EXPECT_EQ(ValveSizeTable.size(), 91u);
    EXPECT_EQ(ValveSizeText(0), "300 x 300");
    EXPECT_EQ(ValveSizeText(29), "800 x 600");
    EXPECT_EQ(ValveSizeText(90), "1500 x 1500");
    EXPECT_DOUBLE_EQ(ValveSizeFOut(29), 0.453);
    EXPECT_DOUBLE_EQ(ValveSizeFIn(29), 0.363);
    EXPECT_DOUBLE_EQ(ValveSizeZ(29), 0.28);
    EXPECT_DOUBLE_EQ(ValveSizeFIn(90), 1.959);
    EXPECT_DOUBLE_EQ(ValveSizeZ(12), 0.5);
    // Each accessor is checked below zero, just past the end and far past it.
    for (int row : {-1, 91, 1000}) {
        EXPECT_EQ(ValveSizeW(row), 0);
        EXPECT_EQ(ValveSizeH(row), 0);
        EXPECT_EQ(ValveSizeFOut(row), 0);
        EXPECT_EQ(ValveSizeFIn(row), 0);
        EXPECT_EQ(ValveSizeZ(row), 0);
        EXPECT_EQ(ValveSizeText(row), "");
    }
    // Sizes are unique, so FindValveSize finds every row back.
    for (int i = 0; i < kValveSizeCount; ++i)
        EXPECT_EQ(FindValveSize(ValveSizeW(i), ValveSizeH(i)), i);
    // Free area grows with the drive outside.
    for (const TValveSize& v : ValveSizeTable) EXPECT_GT(v.FOut, v.FIn);
}

TEST(ValveSizeTableTest, FindAndChooseDamper) {
    EXPECT_EQ(FindValveSize(800, 600), 29);
    // The lookup matches the ordered pair, so 600 x 800 is not found even though 800 x 600 is row
    // 29.
    EXPECT_EQ(FindValveSize(600, 800), -1);
    EXPECT_EQ(FindValveSize(850, 600), -1);

    // The third argument picks the outside-drive area when true and the inside one when false:
    // 1000 x 500 gives 0.46 or 0.385, with the same Z of 0.28.
    TValveChoice out = ValveFromSize(1000, 500, true);
    EXPECT_EQ(out.W, 1000);
    EXPECT_EQ(out.H, 500);
    EXPECT_DOUBLE_EQ(out.F, 0.46);
    EXPECT_DOUBLE_EQ(out.Z, 0.28);
    EXPECT_DOUBLE_EQ(ValveFromSize(1000, 500, false).F, 0.385);

    // An unknown size falls back to row 0.
    TValveChoice unknown = ValveFromSize(850, 600, false);
    EXPECT_EQ(unknown.W, 300);
    EXPECT_EQ(unknown.H, 300);
    EXPECT_DOUBLE_EQ(unknown.F, 0.032);
    EXPECT_DOUBLE_EQ(unknown.Z, 0.77);
    // A negative row does not give the zero of the accessors above: ValveFromRow still returns an
    // area of 0.077.
    EXPECT_EQ(ValveFromRow(-5, true).F, 0.077);
}

TEST(SegmentRecordTest, DefaultsMatchTheDamperRow) {
    Ychastok_record s;
    EXPECT_EQ(s.Storey, "");
    EXPECT_EQ(s.ValveW, 800);
    EXPECT_EQ(s.ValveH, 600);
    EXPECT_FALSE(s.ValveDO);
    // The defaults agree with a lookup of the record's own size: 800 x 600 without outside drive
    // is row 29, with area 0.363 and Z 0.28.
    TValveChoice v = ValveFromSize(s.ValveW, s.ValveH, s.ValveDO);
    EXPECT_EQ(s.ValveF, v.F);
    EXPECT_EQ(s.ValveZ, v.Z);
    EXPECT_DOUBLE_EQ(s.NodeZ, 1.8);
    EXPECT_DOUBLE_EQ(s.HA, 0.8);
    EXPECT_DOUBLE_EQ(s.HB, 0.6);
    EXPECT_DOUBLE_EQ(s.VA, 0.8);
    EXPECT_DOUBLE_EQ(s.VB, 0.6);
    EXPECT_EQ(s.HL, 0);
    EXPECT_EQ(s.VL, 3);
    EXPECT_EQ(s.HMtrl, "Металл");
    EXPECT_EQ(s.VMtrl, "Металл");
    EXPECT_EQ(s.HMtrlIdx, 1);
    EXPECT_EQ(s.VMtrlIdx, 1);
    EXPECT_EQ(NewWindowSegments().size(), 2u);
}

TEST(MaterialIndexTest, ByFirstLetter) {
    struct Case { const char* name; int idx; };
    // Only the first letter counts, and case matters: "Мрамор" shares its first letter with
    // "Металл" and gets 1, while lowercase "металл", Latin text and an empty name get 0.
    for (Case c : {Case{"Металл", 1}, Case{"Бетон", 2}, Case{"Кирпич", 3}, Case{"Штукатурка", 4},
                   Case{"Мрамор", 1}, Case{"", 0}, Case{"Steel", 0}, Case{"металл", 0}})
        EXPECT_EQ(MaterialIndex(c.name), c.idx) << c.name;
    // kMaterialNames entries 0 to 3 map to indices 1 to 4, which leaves 0 for a name that matches
    // none of them.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(MaterialIndex(kMaterialNames[i]), i + 1);
}

}  // namespace
}  // namespace velmora
