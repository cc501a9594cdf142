// What velmora-calc --set types into: each numeric project key names the edits
// that the project file's key is saved from, so a value typed through the key
// is the value the file keeps under it.
#include <gtest/gtest.h>

#include <ctime>
#include <set>
#include <string>

#include "core/exhaust/ExhaustProject.h"
#include "core/platform/IniFile.h"
#include "tests/core/TestSupport.h"

namespace velmora {
namespace {

std::string SavedValue(const ExhaustForm& form, const std::string& key) {
    ExhaustModel model;
    const std::tm moment{};
    const IniFile ini = IniFile::Parse(ExhaustProjectText(form, model, moment));
    const size_t dot = key.find('.');
    return ini.ReadString(key.substr(0, dot), key.substr(dot + 1), "<none>");
}

TEST(ExhaustKeyControls, EveryKeyTypesIntoTheEditItsValueIsSavedFrom) {
    test::ScopedDS ds(',');
    for (int mode : {0, 1}) {
        ExhaustForm probe;
        ExhaustModel m;
        RoomSizeModeChange(probe, m.In, mode);
        const std::vector<ProjectKeyControls> keys = ExhaustProjectKeyControls(probe);
        std::set<std::string> names;
        for (size_t i = 0; i < keys.size(); ++i) {
            const std::string& key = keys[i].key;
            SCOPED_TRACE(key + " in size mode " + std::to_string(mode));
            EXPECT_TRUE(names.insert(key).second) << "twice";
            ASSERT_FALSE(keys[i].texts.empty());
            ExhaustForm form;
            ExhaustModel model;
            RoomSizeModeChange(form, model.In, mode);
            const std::vector<ProjectKeyControls> own = ExhaustProjectKeyControls(form);
            for (std::string* text : own[i].texts) *text = "7,25";
            // The panel of the other size mode is hidden: the floor area is then
            // 5 x 4 m (mode 0), the length the one held (mode 1).
            std::string expected = "7,25";
            if (mode == 0 && key == "Room.FloorA") expected = "20";
            if (mode == 1 && key == "Room.RoomL") expected = "5";
            EXPECT_EQ(SavedValue(form, key), expected);
        }
        // The file's numeric keys outside the dialogs' sections, codes and flags aside.
        for (const char* key : {"Room.FireA", "Room.RoomL", "Room.RoomW", "Room.RoomH", "Room.FloorA", "Room.Door9H",
                                "Room.NoSmkH", "Room.AirTmp", "FLoad.FHPwr", "FLoad9.Mass", "Corridor.Floor1Lvl",
                                "FPlace.GTopH", "Outside.AirTmp", "Outside.WindSpeed", "ShaftEnd.ExhaustGasSpeed"})
            EXPECT_EQ(names.count(key), 1u) << key;
        EXPECT_EQ(names.count("Project.Name"), 0u);
        EXPECT_EQ(names.count("Room.Variant"), 0u);
        EXPECT_EQ(names.count("FLoad0.Indx"), 0u);
    }
}

}  // namespace
}  // namespace velmora
