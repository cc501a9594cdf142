#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/platform/Errors.h"
#include "core/platform/FileIO.h"
#include "core/platform/IniFile.h"
#include "core/platform/Regional.h"
#include "tests/core/TestSupport.h"

using namespace velmora;

namespace {
std::filesystem::path TempDir() {
    return test::NewTempFolder(std::string("velmora-ini-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
}
}  // namespace

TEST(IniFile, ReadsTheWayEngineersMachinesWriteIt) {
    const IniFile ini = IniFile::Parse(
        "\xEF\xBB\xBF;\r\n; Exhaust Smoke Removal Project\r\n;\r\n"
        "[Room]\r\n  RoomL = 12,5  \r\nroomw=4\r\n; a remark\r\n\r\n"
        "[NETWORK]\nSegments=3\nFlag=1\nWord=true\nBad=1x\n[room]\nExtra=9\n");
    EXPECT_EQ(ini.LeadingComments(), (std::vector<std::string>{";", "; Exhaust Smoke Removal Project", ";"}));
    EXPECT_TRUE(ini.HasSection("ROOM"));
    EXPECT_TRUE(ini.HasSection("network"));
    EXPECT_FALSE(ini.HasSection("Fire"));
    EXPECT_EQ(ini.ReadString("room", "ROOML", ""), "12,5");
    EXPECT_EQ(ini.ReadString("Room", "RoomW", ""), "4");
    EXPECT_EQ(ini.ReadString("Room", "Extra", ""), "9");  // a repeated section joins the first
    EXPECT_EQ(ini.ReadString("Room", "Missing", "def"), "def");
    EXPECT_EQ(ini.ReadInteger("Network", "Segments", 0), 3);
    EXPECT_EQ(ini.ReadInteger("Network", "Bad", 7), 7);
    EXPECT_EQ(ini.ReadInteger("Network", "Missing", -2), -2);
    EXPECT_TRUE(ini.ReadBool("Network", "Flag", false));
    EXPECT_FALSE(ini.ReadBool("Network", "Word", false));  // only integers are booleans
    EXPECT_TRUE(ini.ReadBool("Network", "Word", true));
    EXPECT_EQ(ini.Keys("Room"), (std::vector<std::string>{"RoomL", "roomw", "Extra"}));
}

TEST(IniFile, WritesSectionsOnceWithCrLfAndBlankLinesBetween) {
    IniFile ini;
    ini.SetLeadingComments({";", "; Header", ";"});
    ini.WriteString("A", "x", "1");
    ini.WriteString("B", "y", "2");
    ini.WriteString("a", "z", "3");  // joins A, written where A stands
    ini.WriteBool("B", "f", true);
    ini.WriteInteger("B", "n", -5);
    ini.WriteString("A", "X", "4");  // replaces x
    EXPECT_EQ(ini.Serialize(),
              ";\r\n; Header\r\n;\r\n"
              "[A]\r\nx=4\r\nz=3\r\n\r\n"
              "[B]\r\ny=2\r\nf=1\r\nn=-5\r\n");
    // Reading back what was written gives the same file.
    EXPECT_EQ(IniFile::Parse(ini.Serialize()).Serialize(), ini.Serialize());
}

// Sections with few keys and with many (those are indexed past 16 keys) behave alike:
// names without regard to case, the first of a repeated key wins, a write replaces it.
TEST(IniFile, LongAndShortSectionsFindKeysAlike) {
    for (const int keys : {3, 16, 17, 40, 1000}) {
        std::string text = "[S]\r\n; remark\r\n";
        for (int i = 0; i < keys; ++i) text += "Key" + std::to_string(i) + "=" + std::to_string(i * 10) + "\r\n";
        text += "KEY0=repeated\r\n[T]\r\nkey0=other\r\n";
        IniFile ini = IniFile::Parse(text);
        SCOPED_TRACE(keys);
        for (int i = 0; i < keys; ++i)
            EXPECT_EQ(ini.ReadString("s", "kEy" + std::to_string(i), ""), std::to_string(i * 10));
        EXPECT_EQ(ini.ReadString("S", "key0", ""), "0");
        EXPECT_EQ(ini.ReadString("T", "KEY0", ""), "other");
        EXPECT_FALSE(ini.Value("S", "Key" + std::to_string(keys)).has_value());
        EXPECT_FALSE(ini.Value("S", "; remark").has_value());
        ini.WriteString("S", "KEY1", "new");
        ini.WriteString("S", "Added", "a");
        ini.WriteString("s", "added", "b");
        EXPECT_EQ(ini.ReadString("S", "key1", ""), "new");
        EXPECT_EQ(ini.ReadString("S", "ADDED", ""), "b");
        const std::vector<std::string> names = ini.Keys("S");
        ASSERT_EQ(names.size(), static_cast<size_t>(keys + 2));  // the repeated key stays a line
        EXPECT_EQ(names.back(), "Added");
        // The file is written back line for line, the value replaced in place.
        const std::string saved = ini.Serialize();
        EXPECT_NE(saved.find("Key1=new\r\n"), std::string::npos);
        EXPECT_NE(saved.find("KEY0=repeated\r\nAdded=b\r\n\r\n[T]"), std::string::npos);
    }
}

// Only the 26 ASCII capitals fold, at every place of names shorter and longer than
// eight bytes; the bytes beside 'A' and 'Z' and non-ASCII bytes are compared as they are.
TEST(IniFile, NamesMatchWithoutRegardToAsciiCaseOnly) {
    struct Case { std::string_view a, b; bool same; };
    const Case cases[] = {
        {"", "", true}, {"a", "A", true}, {"Z", "z", true}, {"@", "`", false}, {"[", "{", false},
        {"RoomL", "rooml", true}, {"FloorQty", "FLOORQTY", true}, {"FloorQty", "FloorQtz", false},
        {"Door10Width", "DOOR10WIDTH", true}, {"Door10Width", "Door10Widtx", false},
        {"ShaftSegment0Length", "shaftsegment0length", true}, {"ShaftSegment0Length", "ShaftSegment0Lengtj", false},
        {"Ab", "Abc", false}, {"\xC1", "\xE1", false}, {"\xD0\x96x", "\xD0\x96X", true}, {"\xD0\x96", "\xD0\xB6", false},
        {std::string_view("A\0b", 3), std::string_view("a\0B", 3), true}, {std::string_view("a\0", 2), "a", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EqualsNoCase(c.a, c.b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(EqualsNoCase(c.b, c.a), c.same) << c.b << " / " << c.a;
    }
    // Each letter of the alphabet in every place of a 17-byte name.
    for (size_t at = 0; at < 17; ++at)
        for (char c = 'A'; c <= 'Z'; ++c) {
            std::string upper(17, 'Q'), lower(17, 'q');
            upper[at] = c;
            lower[at] = static_cast<char>(c + 32);
            ASSERT_TRUE(EqualsNoCase(upper, lower)) << upper;
            lower[at] = static_cast<char>(c + 33);
            ASSERT_FALSE(EqualsNoCase(upper, lower)) << upper;
            const IniFile ini = IniFile::Parse("[" + upper + "]\r\n" + upper + "=1\r\n");
            ASSERT_EQ(ini.ReadInteger(std::string(17, 'q').replace(at, 1, 1, static_cast<char>(c + 32)), upper, 0), 1);
        }
}

// Hundreds of sections (the name index grows several times on the way): each found
// whatever the case, a repeated one joining the first, in the order they came.
TEST(IniFile, ManySectionsAreFoundByName) {
    std::string text;
    for (int i = 0; i < 300; ++i) text += "[Sec" + std::to_string(i) + "]\r\nK=" + std::to_string(i) + "\r\n";
    for (int i = 0; i < 300; i += 7) text += "[SEC" + std::to_string(i) + "]\r\nL=x\r\n";
    const IniFile ini = IniFile::Parse(text);
    const std::vector<std::string> names = ini.Sections();
    ASSERT_EQ(names.size(), 300u);
    EXPECT_EQ(names[299], "Sec299");
    for (int i = 0; i < 300; ++i) {
        const std::string name = "sec" + std::to_string(i);
        EXPECT_EQ(ini.ReadInteger(name, "k", -1), i) << name;
        EXPECT_EQ(ini.Value(name, "L").has_value(), i % 7 == 0) << name;
    }
    EXPECT_FALSE(ini.HasSection("Sec300"));
    EXPECT_FALSE(ini.HasSection("Sec"));
}

TEST(IniFile, SavesAtomicallyAndReportsFileErrors) {
    const auto dir = TempDir();
    const std::string path = (dir / "Проект.exhprj").string();
    IniFile ini;
    ini.WriteString("S", "k", "v");
    ini.Save(path);
    EXPECT_EQ(IniFile::Load(path).ReadString("S", "k", ""), "v");

    // A save into a folder that does not exist fails and names the file.
    const std::string bad = (dir / "missing" / "x.exhprj").string();
    try {
        ini.Save(bad);
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), bad);
        EXPECT_NE(std::string(e.what()).find(bad), std::string::npos);
    }
    EXPECT_THROW(IniFile::Load((dir / "nothing.exhprj").string()), FileError);
    EXPECT_THROW(IniFile::Load(dir.string()), FileError);

    // A failed save leaves the earlier file whole and no temporary files behind.
    const std::string target = (dir / "keep.exhprj").string();
    WriteFileAtomic(target, "old");
    std::filesystem::create_directory(dir / "keep.exhprj.dir");
    EXPECT_THROW(WriteFileAtomic((dir / "keep.exhprj.dir").string(), "new"), FileError);
    EXPECT_EQ(ReadWholeFile(target), "old");
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) files += e.is_regular_file();
    EXPECT_EQ(files, 2);
    std::filesystem::remove_all(dir);
}

TEST(Regional, ProjectHeaderDateAndTime) {
    regional::SetShortDateFormat("dd.MM.yyyy");
    regional::SetLongTimeFormat("HH:mm:ss");
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 16;
    t.tm_hour = 14;
    t.tm_min = 5;
    t.tm_sec = 9;
    EXPECT_EQ(regional::DateTimeText(t), "16.12.2026 14:05:09");
    t.tm_hour = t.tm_min = t.tm_sec = 0;
    EXPECT_EQ(regional::DateTimeText(t), "16.12.2026");
    t.tm_sec = 1;
    EXPECT_EQ(regional::DateTimeText(t), "16.12.2026 00:00:01");
    regional::SetShortDateFormat("M/d/yy");
    regional::SetLongTimeFormat("h:mm:ss");
    t.tm_mon = 0;
    t.tm_mday = 5;
    t.tm_hour = 9;
    EXPECT_EQ(regional::DateTimeText(t), "1/5/26 9:00:01");
    regional::SetShortDateFormat("dd.MM.yyyy");
    regional::SetLongTimeFormat("HH:mm:ss");
}

// Lines a reader cannot ask for are counted, not kept; a text with more sections or
// lines than any project is refused while it is read.
TEST(IniFile, KeepsOnlyWhatCanBeReadAndRefusesHostileSizes) {
    const IniFile ini = IniFile::Parse("junk before\r\n[S]\r\n=\r\n = 5\r\nno equals\r\nk=1\r\n\r\n\r\n[T]\r\nv=2");
    EXPECT_EQ(ini.Keys("S"), std::vector<std::string>{"k"});
    EXPECT_EQ(ini.SkippedLines(), 4u);
    EXPECT_EQ(ini.FirstSkippedLine(), 1u);
    EXPECT_EQ(ini.OpenLastLine(), "v=2");  // no line end after the last value
    EXPECT_EQ(IniFile::Parse("[S]\r\nk=1\r\n").OpenLastLine(), "");
    EXPECT_EQ(IniFile::Parse("[S]\r\nk=1\r\n[T]").OpenLastLine(), "");

    std::string lines = "[S]\n";
    for (size_t i = 1; i < IniFile::kMaxLines; ++i) lines += "=\n";
    EXPECT_EQ(IniFile::Parse(lines).SkippedLines(), IniFile::kMaxLines - 1);
    lines += "=\n";
    EXPECT_THROW(IniFile::Parse(lines), FileError);
    std::string sections;
    for (size_t i = 0; i < IniFile::kMaxSections; ++i) sections += "[S" + std::to_string(i) + "]\n[s0]\n";
    EXPECT_EQ(IniFile::Parse(sections).Sections().size(), IniFile::kMaxSections);
    sections += "[Snew]\n";
    EXPECT_THROW(IniFile::Parse(sections), FileError);

    // Load names the file.
    const auto dir = TempDir();
    const std::string path = (dir / "many.incprj").string();
    WriteFileAtomic(path, sections);
    try {
        IniFile::Load(path);
        ADD_FAILURE() << "loaded";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), path);
        EXPECT_NE(std::string(e.what()).find("больше 20000 разделов"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(dir);
}

// What a reader asked for, found or not, is read; the rest is listed in file order.
TEST(IniFile, ListsWhatNoReaderAskedFor) {
    const IniFile ini = IniFile::Parse("[A]\r\nx=1\r\ny=2\r\nX=3\r\n; remark\r\nY=6\r\n[B]\r\nz=4\r\n[C]\r\nw=5\r\n");
    ini.ReadString("a", "X", "");
    ini.Value("A", "missing");
    ini.MarkRead("c");
    size_t total = 0;
    std::vector<IniFile::Unread> unread = ini.UnreadEntries(10, total);
    ASSERT_EQ(total, 4u);
    ASSERT_EQ(unread.size(), 4u);
    EXPECT_EQ(unread[0].key, "y");
    EXPECT_FALSE(unread[0].repeated);
    EXPECT_EQ(unread[1].key, "X");
    EXPECT_EQ(unread[1].value, "3");
    EXPECT_TRUE(unread[1].repeated);  // x=1 was read
    EXPECT_EQ(unread[2].key, "Y");
    EXPECT_FALSE(unread[2].repeated);  // neither y was read
    EXPECT_EQ(unread[3].section, "B");
    EXPECT_EQ(unread[3].key, "");  // never looked into
    unread = ini.UnreadEntries(1, total);
    EXPECT_EQ(unread.size(), 1u);
    EXPECT_EQ(total, 4u);
}
