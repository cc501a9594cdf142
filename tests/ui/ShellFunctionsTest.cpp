// The shell's pure functions: the fan command line, locating the fan program,
// the tip's lines and placement, the report file name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "core/report/FanSelection.h"
#include "core/platform/ReportFile.h"
#include "core/platform/TipLayout.h"

namespace velmora {
namespace {

TEST(FanCommandLine, RoundsHalfToEvenAndNamesTheCalculation) {
    struct Case {
        FanKind kind;
        double flow, pressure;
        const char* expected;
    } cases[] = {
        {FanKind::Smoke, 845.6, 78.5, "/opt/Dorna_Fan/Dorna_Fan -F=Smk -L=846 -P=78"},
        {FanKind::Smoke, 1000, -12.5, "/opt/Dorna_Fan/Dorna_Fan -F=Smk -L=1000 -P=-12"},
        {FanKind::Supply, 0.5, 2.5, "/opt/Dorna_Fan/Dorna_Fan -F=Sup -L=0 -P=2"},
        {FanKind::Supply, 1.5, 3.5, "/opt/Dorna_Fan/Dorna_Fan -F=Sup -L=2 -P=4"},
        {FanKind::Smoke, 12345.49, -0.4, "/opt/Dorna_Fan/Dorna_Fan -F=Smk -L=12345 -P=0"},
        {FanKind::Supply, 0, 0, "/opt/Dorna_Fan/Dorna_Fan -F=Sup -L=0 -P=0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FanCommandLine("/opt/Dorna_Fan/Dorna_Fan", c.kind, c.flow, c.pressure), c.expected)
            << c.flow << " " << c.pressure;
    // The path goes in as it is, without quotes, even with blanks in it.
    EXPECT_EQ(FanCommandLine("C:\\Program Files\\Dorna_Fan\\Dorna_Fan.exe", FanKind::Smoke, 845.6, 78.5),
              "C:\\Program Files\\Dorna_Fan\\Dorna_Fan.exe -F=Smk -L=846 -P=78");
}

TEST(LocateFanModule, LooksBesideTheProgramFolder) {
    std::set<std::string> files = {"C:\\Apps\\Dorna_Fan\\Dorna_Fan.exe", "Dorna_Fan\\Dorna_Fan.exe",
                                   "/opt/Dorna_Fan/Dorna_Fan"};
    std::vector<std::string> asked;
    const auto exists = [&](const std::string& p) {
        asked.push_back(p);
        return files.count(p) > 0;
    };
    const std::string_view win = "Dorna_Fan\\Dorna_Fan.exe";
    EXPECT_EQ(LocateFanModule("C:\\Apps\\Calc\\Velmora.exe", '\\', win, exists),
              "C:\\Apps\\Dorna_Fan\\Dorna_Fan.exe");
    // A program in the root of a drive has no parent folder: the path is relative.
    EXPECT_EQ(LocateFanModule("C:\\Velmora.exe", '\\', win, exists), "Dorna_Fan\\Dorna_Fan.exe");
    EXPECT_EQ(asked.back(), "Dorna_Fan\\Dorna_Fan.exe");
    EXPECT_EQ(LocateFanModule("/opt/velmora/velmora", '/', "Dorna_Fan/Dorna_Fan", exists),
              "/opt/Dorna_Fan/Dorna_Fan");
    // No file there: empty.
    EXPECT_EQ(LocateFanModule("/usr/local/bin/velmora", '/', "Dorna_Fan/Dorna_Fan", exists), "");
    EXPECT_EQ(asked.back(), "/usr/local/Dorna_Fan/Dorna_Fan");
}

TEST(LocateFanModule, RealFileCountsFolderDoesNot) {
    const std::string dir = ::testing::TempDir() + "velmora_fan_probe";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir + "/Dorna_Fan/Dorna_Fan");  // a folder of that name
    EXPECT_FALSE(FanModuleFileExists(dir + "/Dorna_Fan/Dorna_Fan"));
    std::filesystem::remove_all(dir + "/Dorna_Fan/Dorna_Fan");
    { std::ofstream(dir + "/Dorna_Fan/Dorna_Fan") << "x"; }
    EXPECT_TRUE(FanModuleFileExists(dir + "/Dorna_Fan/Dorna_Fan"));
#ifndef _WIN32
    // Symbolic links need rights on Windows that a user seldom has.
    std::filesystem::create_symlink(dir + "/Dorna_Fan/Dorna_Fan", dir + "/link");
    EXPECT_TRUE(FanModuleFileExists(dir + "/link"));  // a link counts by its target
    std::filesystem::create_symlink(dir + "/nothing", dir + "/dangling");
    EXPECT_FALSE(FanModuleFileExists(dir + "/dangling"));
#endif
    EXPECT_EQ(LocateFanModule(dir + "/velmora/velmora", '/', "Dorna_Fan/Dorna_Fan", FanModuleFileExists),
              dir + "/Dorna_Fan/Dorna_Fan");
    std::filesystem::remove_all(dir);
}

TEST(SplitTipLines, CarriageReturnEndsLinesOtherControlsDropped) {
    using Lines = std::vector<std::string>;
    struct Case {
        std::string text;
        Lines expected;
    } cases[] = {
        {"a\rb", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\r\nb", {"a", "b"}},        // CR LF counts once
        {"a\r\n\nb", {"a", "b"}},      // only the LF right after the CR is skipped; the next is dropped
        {"a\nb", {"ab"}},              // LF alone does not break
        {"a\tb\x01" "c", {"abc"}},
        {"a\r", {"a"}},                // no empty last line
        {"\r", {""}},
        {"", {}},
        {"Высота\rдыма", {"Высота", "дыма"}},  // bytes of UTF-8 letters kept
    };
    for (const auto& c : cases) EXPECT_EQ(SplitTipLines(c.text), c.expected) << c.text;
}

TEST(PlaceTip, SizeFromLinesAndRightEdgeAtAnchor) {
    const TipRect desk{0, 0, 1920, 1080};
    // One line of 200 px at height 15.
    TipRect r = PlaceTip(1000, 300, {15, 200, 0, 1}, 1920, desk);
    EXPECT_EQ(r, (TipRect{793, 300, 207, 19}));
    EXPECT_EQ(r.left + r.width, 1000);
    // 25 lines of 15: 375 is cut to 300, so 304 high.
    EXPECT_EQ(PlaceTip(1000, 100, {15, 200, 0, 25}, 1920, desk).height, 304);
    // A title line adds its height and 2 pixels.
    EXPECT_EQ(PlaceTip(1000, 100, {15, 200, 1, 2}, 1920, desk).height, 15 + 2 + 30 + 4);
    // No lines at all: the bare frame.
    EXPECT_EQ(PlaceTip(1000, 100, {15, 0, 0, 0}, 1920, desk), (TipRect{993, 100, 7, 4}));
    // Wider than the primary screen: cut to its width.
    EXPECT_EQ(PlaceTip(1000, 100, {15, 5000, 0, 1}, 1280, desk).width, 1287);
}

TEST(PlaceTip, StaysOnTheVirtualDesktop) {
    const TipRect desk{0, 0, 1920, 1080};
    // 100 px from the left edge with a window 300 wide: at the edge, covering the anchor.
    TipRect r = PlaceTip(100, 200, {15, 293, 0, 1}, 1920, desk);
    EXPECT_EQ(r.width, 300);
    EXPECT_EQ(r.left, 0);
    // Near the bottom: moved up so that the bottom edge is the desktop's.
    r = PlaceTip(1000, 1070, {15, 100, 0, 3}, 1920, desk);
    EXPECT_EQ(r.top + r.height, 1080);
    EXPECT_EQ(r.height, 49);
    // Right of the desktop: moved back in.
    r = PlaceTip(2500, 10, {15, 100, 0, 1}, 1920, desk);
    EXPECT_EQ(r.left + r.width, 1920);
    // A desktop whose second monitor stands left of and above the primary one.
    const TipRect wide{-1280, -200, 3200, 1280};
    r = PlaceTip(-1200, 1070, {15, 193, 0, 2}, 1920, wide);
    EXPECT_EQ(r.left, -1280);
    EXPECT_EQ(r.top, 1080 - 34);  // the desktop's bottom edge is at 1080, not at its height 1280
}

TEST(ReportFileName, AppendsDocOnlyWithoutExtension) {
    struct Case {
        const char* chosen;
        const char* expected;
    } cases[] = {
        {"/home/u/Отчёт", "/home/u/Отчёт.doc"},
        {"/home/u/Отчёт.rtf", "/home/u/Отчёт.rtf"},
        {"/home/u/Отчёт.doc", "/home/u/Отчёт.doc"},
        {"/home/u.v/Отчёт", "/home/u.v/Отчёт.doc"},  // a dot in a folder is no extension
        {"C:\\Проекты.2024\\Отчёт", "C:\\Проекты.2024\\Отчёт.doc"},
        {"Отчёт", "Отчёт.doc"},
        {"/home/u/Отчёт.", "/home/u/Отчёт."},
    };
    for (const auto& c : cases) EXPECT_EQ(ReportFileName(c.chosen), c.expected) << c.chosen;
}

}  // namespace
}  // namespace velmora
