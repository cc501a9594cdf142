/*
 * Tests the fire-load catalogue and the FireLoads object that answers queries by index. Indices 0
 * to 80 reach the built-in catalogue, and 1000 upward reach the user loads. The user loads are
 * appended, added with defaults, read back by position or cleared. Slot captions and labels are
 * checked under both decimal separators.
 */
#include <gtest/gtest.h>

#include "core/exhaust/FireLoads.h"
#include "tests/core/TestSupport.h"

using namespace velmora;
using velmora::test::ScopedDS;

// Column sums and text sizes of the catalogue as listed, worked out from the
// list itself, so that a changed digit or letter anywhere shows.
TEST(FireLoads, CatalogueHoldsTheListedEntries) {
    // The standard combo list holds one item more than this count, for its leading "not set"
    // entry.
    ASSERT_EQ(FireLoadCatalogue.size(), 81u);
    // The sums are compared with a tolerance because adding many decimal fractions in double
    // gathers rounding error.
    double energy = 0, speed = 0, burn = 0;
    size_t textBytes = 0;
    int withComposition = 0;
    for (const TFireLoad& f : FireLoadCatalogue) {
        energy += f.MBEnergy;
        speed += f.FSpeed;
        burn += f.SBSpeed;
        // size() counts the bytes of the stored text, not its letters.
        textBytes += f.FLName.size() + f.Composition.size();
        withComposition += f.Composition.empty() ? 0 : 1;
        // GetShortName still gives the plain name for these entries, as the query cases expect.
        EXPECT_TRUE(f.ShortName.empty());
    }
    EXPECT_NEAR(energy, 1737.851, 1e-9);
    EXPECT_NEAR(speed, 7.6576, 1e-12);
    EXPECT_NEAR(burn, 1.8456, 1e-12);
    EXPECT_EQ(textBytes, 5404u);
    EXPECT_EQ(withComposition, 49);

    // Catalogue positions are 0-based, while combo items number from 1, so this entry is item
    // "20." in the standard list.
    const TFireLoad& furniture = FireLoadCatalogue[19];
    EXPECT_EQ(furniture.FLName, "Мебель");
    EXPECT_EQ(furniture.Composition, "дерево + облицовка");
    EXPECT_EQ(furniture.MBEnergy, 14.4);
    EXPECT_EQ(furniture.FSpeed, 0.0154);
    EXPECT_EQ(furniture.SBSpeed, 0.0135);
    EXPECT_EQ(FireLoadCatalogue[62].FLName, "Индустриальное масло");
    // A zero fire speed is a listed value here, not a missing one.
    EXPECT_EQ(FireLoadCatalogue[62].FSpeed, 0);
    EXPECT_EQ(FireLoadCatalogue[80].FLName, "Спортзалы");
    EXPECT_EQ(FireLoadCatalogue[58].Composition, "0.3 (резина, бензин) + 0.15 (ППУ, иск. кожа ПВХ) + 0.1 эмаль");
}

TEST(FireLoads, IndexRulesAndQueries) {
    FireLoads loads;
    // The second text is not shown: the long name of index 1000 below is the first text alone.
    // Index 1000 is the first user slot.
    loads.AppendUser({"Склад пластика", "не показывается", "", 31.5, 0.03, 0.021});

    struct Case {
        int index;
        bool names, user;
        const char* longName;
        const char* shortName;
        double energy, speed, burn;
    };
    // Cases 81, 500, 999, 1001 and -1 fall outside the catalogue and outside the single user load.
    // Each query on them answers false, an empty text or zero.
    const Case cases[] = {
        {0, true, false, "Здание 1-2 степени огнестойкости; мебель + бытовые изделия",
         "Здание 1-2 степени огнестойкости; мебель + бытовые изделия", 13.8, 0.0108, 0.0145},
        {7, true, false, "Помещение, облицованное панелями ДВП", "Помещение, облицованное панелями ДВП", 18.1, 0.0405,
         0.0143},
        {80, true, false, "Спортзалы", "Спортзалы", 16.7, 0.0045, 0.014},
        {1000, true, true, "Склад пластика", "Склад пластика", 31.5, 0.03, 0.021},
        {81, false, false, "", "", 0, 0, 0},
        {-1, false, false, "", "", 0, 0, 0},
        {999, false, false, "", "", 0, 0, 0},
        {1001, false, false, "", "", 0, 0, 0},
        {500, false, false, "", "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(loads.Names(c.index), c.names);
        EXPECT_EQ(loads.IsUser(c.index), c.user);
        EXPECT_EQ(loads.GetLongName(c.index), c.longName);
        EXPECT_EQ(loads.GetShortName(c.index), c.shortName);
        EXPECT_EQ(loads.GetMinBurnEnergy(c.index), c.energy);
        EXPECT_EQ(loads.GetFireSpeed(c.index), c.speed);
        EXPECT_EQ(loads.GetSpecBurnSpeed(c.index), c.burn);
    }
}

TEST(FireLoads, UserListOperations) {
    FireLoads loads;
    // AddUserLoad returns the index of the new load, counting up by one from 1000.
    EXPECT_EQ(loads.AddUserLoad(), 1000);
    EXPECT_EQ(loads.AddUserLoad(), 1001);
    ASSERT_EQ(loads.UserCount(), 2);
    // UserLoad takes a 0-based position in the user list, not a 1000-based index. A new load's
    // name ends with its 1-based position.
    const TFireLoad second = loads.UserLoad(1);
    EXPECT_EQ(second.FLName, "Пользовательская 2");
    EXPECT_EQ(second.Composition, "");
    EXPECT_EQ(second.MBEnergy, 13.8);
    EXPECT_EQ(second.FSpeed, 0.022);
    EXPECT_EQ(second.SBSpeed, 0.0145);
    EXPECT_EQ(loads.GetLongName(1001), "Пользовательская 2");

    // A position past the end or below zero gives an empty record with zero values.
    const TFireLoad outside = loads.UserLoad(2);
    EXPECT_EQ(outside.FLName, "");
    EXPECT_EQ(outside.MBEnergy, 0);
    EXPECT_EQ(loads.UserLoad(-1).FLName, "");

    // User items are numbered "n." from 1, with two spaces before the name, after the leading "not
    // set" item.
    EXPECT_EQ(loads.UserComboItems(),
              (std::vector<std::string>{"НЕ ЗАДАНО", "1.  Пользовательская 1", "2.  Пользовательская 2"}));
    loads.ClearUser();
    EXPECT_EQ(loads.UserCount(), 0);
    // After ClearUser, index 1000 no longer resolves.
    EXPECT_FALSE(loads.Names(1000));
    EXPECT_EQ(loads.UserComboItems(), std::vector<std::string>{"НЕ ЗАДАНО"});

    const auto standard = FireLoads::StandardComboItems();
    ASSERT_EQ(standard.size(), 82u);
    EXPECT_EQ(standard[0], "НЕ ЗАДАНО");
    EXPECT_EQ(standard[1], "1.  Здание 1-2 степени огнестойкости; мебель + бытовые изделия");
    EXPECT_EQ(standard[18], "18.  Издательство, типографии");
}

TEST(FireLoads, SlotTexts) {
    // Each pass sets one separator for the scope, and WithDS builds the expected text for that
    // separator.
    for (char ds : {',', '.'}) {
        ScopedDS scoped(ds);
        FireLoads loads;
        // The caption is a space, the name, then "; " and the composition. The speed label shows
        // SBSpeed, 0.0135, not FSpeed.
        EXPECT_EQ(FireLoadSlotCaption(loads, 19), " Мебель; дерево + облицовка");
        EXPECT_EQ(FireLoadSlotEnergyLabel(loads, 19), velmora::test::WithDS("14,4 МДж/кг", ds));
        EXPECT_EQ(FireLoadSlotSpeedLabel(loads, 19), velmora::test::WithDS("0,0135 кг/м²/с", ds));
        // Index -1 and an empty user slot give the dash caption or empty labels.
        EXPECT_EQ(FireLoadSlotCaption(loads, -1), " - - -");
        EXPECT_EQ(FireLoadSlotEnergyLabel(loads, -1), "");
        EXPECT_EQ(FireLoadSlotSpeedLabel(loads, 1000), "");
    }
}
