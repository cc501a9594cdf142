#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/platform/PathList.h"

using namespace velmora;

namespace {
const std::wstring kFolder = L"C:\\Программы\\Velmora";
}

TEST(PathList, AddAppendsOnceKeepingTheRest) {
    struct Case {
        std::wstring list, want;
    };
    const Case cases[] = {
        {L"", kFolder},
        {L"%SystemRoot%\\system32;C:\\Tools", L"%SystemRoot%\\system32;C:\\Tools;" + kFolder},
        {L"C:\\Tools;", L"C:\\Tools;" + kFolder},
        {L"C:\\A;;C:\\B", L"C:\\A;;C:\\B;" + kFolder},
    };
    for (const Case& c : cases) {
        const auto got = WithPathEntry(c.list, kFolder);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, c.want);
    }
    // Already there, however it is written: nothing to change.
    for (const std::wstring& list : std::initializer_list<std::wstring>{
             L"C:\\A;" + kFolder, kFolder + L"\\;C:\\A", L"c:\\Программы\\VELMORA", L"\"" + kFolder + L"\";C:\\A"})
        EXPECT_FALSE(WithPathEntry(list, kFolder).has_value());
}

// A PATH longer than any fixed buffer (the installer's strings stop at 1024
// characters) comes back whole, and removing undoes adding.
TEST(PathList, LongListRoundTrip) {
    std::wstring list;
    for (int i = 0; i < 300; ++i) list += L"C:\\Инструменты\\набор " + std::to_wstring(i) + L"\\bin;";
    list += L"%USERPROFILE%\\bin";
    ASSERT_GT(list.size(), 8000u);
    const auto added = WithPathEntry(list, kFolder);
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(added->size(), list.size() + 1 + kFolder.size());
    const auto removed = WithoutPathEntry(*added, kFolder);
    ASSERT_TRUE(removed.has_value());
    EXPECT_EQ(*removed, list);
}

TEST(PathList, RemoveTakesOnlyThatFolder) {
    struct Case {
        std::wstring list, want;
    };
    const Case cases[] = {
        {kFolder, L""},
        {L"C:\\A;" + kFolder, L"C:\\A"},
        {kFolder + L";C:\\A", L"C:\\A"},
        {L"C:\\A;" + kFolder + L"\\;C:\\B;" + kFolder, L"C:\\A;C:\\B"},
        // Empty entries and a final ";" are the user's and stay.
        {L"C:\\A;;" + kFolder + L";", L"C:\\A;;"},
    };
    for (const Case& c : cases) {
        const auto got = WithoutPathEntry(c.list, kFolder);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, c.want);
    }
    // A folder inside ours, or one whose name starts like ours, is another folder.
    for (const std::wstring& list :
         std::initializer_list<std::wstring>{L"C:\\A", kFolder + L"\\bin", kFolder + L"2;C:\\A", L""})
        EXPECT_FALSE(WithoutPathEntry(list, kFolder).has_value());
}
