#include <gtest/gtest.h>

#include "core/report/WarningLines.h"
#include "tests/core/TestSupport.h"

using namespace velmora;

namespace {

// A network segment's speed warning as the exhaust run words it.
RunWarning Speed(int segment, const std::string& name, const std::string& where, double v, const std::string& text) {
    RunWarning w;
    w.kind = WarningKind::DuctSpeed;
    w.segment = segment;
    w.value = v;
    w.text = name + ": скорость " + where + " " + text + " м/с больше 20 м/с";
    return w;
}

}  // namespace

// A tall stairwell: a door warning on most upper storeys and two lower ones,
// the fan's pressure last in the run (as it comes).
TEST(WarningLines, FanFirstThenTheWorstAndEachStoreyRunInOneLine) {
    for (const char ds : {',', '.'}) {
        test::ScopedDS scoped(ds);
        std::vector<RunWarning> run;
        DoorPressureWarning(2, "двери лестничной клетки", 10, run);
        DoorPressureWarning(3, "двери лестничной клетки", 15, run);
        for (int storey = 25; storey <= 40; ++storey)
            if (storey != 30) DoorPressureWarning(storey, "двери лестничной клетки", 151.2 + 18 * (storey - 25), run);
        FanPointWarnings(2000, 18083, run);
        ASSERT_EQ(run.size(), 18u);

        const std::string d(1, ds);
        const std::vector<std::string> want = {
            "Давление вентилятора 18083 Па больше 3000 Па",
            // 421,2 Pa is 1,8 times the 150 Pa limit past it; 10 Pa half of 20 Pa short of it.
            "Этажи 25–29, 31–40: перепад давления на двери лестничной клетки от 151" + d + "20 до 421" + d +
                "20 Па больше 150 Па",
            "Этажи 2–3: перепад давления на двери лестничной клетки от 10" + d + "00 до 15" + d + "00 Па меньше 20 Па",
        };
        EXPECT_EQ(WarningLines(run), want);
    }
}

TEST(WarningLines, SegmentsKindsAndLoneWarnings) {
    test::ScopedDS ds(',');
    std::vector<RunWarning> run;
    run.push_back(Speed(0, "Участок 1", "в клапане", 25, "25"));
    run.push_back(Speed(1, "Участок 2 (Этаж 2)", "в шахте", 21.5, "21,5"));
    run.push_back(Speed(1, "Участок 2 (Этаж 2)", "в воздуховоде этажа", 40, "40"));
    run.push_back(Speed(2, "Участок 3 (Этаж 3)", "в шахте", 30, "30"));
    run.push_back(Speed(3, "Участок 4", "в шахте", 30, "30"));
    run.push_back({WarningKind::File, kNoStorey, -1, 0, "[Corridor] CrdrL=abc: не прочитано, взято 30"});
    // Below ground and one storey apart, and the lower zone's fan.
    DoorPressureWarning(-3, "дверях лифтовой шахты", 160, run);
    DoorPressureWarning(-2, "дверях лифтовой шахты", 160, run);
    DoorPressureWarning(-1, "дверях лифтовой шахты", 160, run);
    DoorPressureWarning(7, "дверях лифтовой шахты", 600, run);
    FanPointWarnings(-5, 3500, run, "вентилятора нижней зоны", 12);
    FanPointWarnings(100, 3200, run);

    const std::vector<std::string> want = {
        "Давление вентилятора 3200 Па больше 3000 Па",
        "Этаж 12: давление вентилятора нижней зоны 3500 Па больше 3000 Па",
        "Этаж 12: расход вентилятора нижней зоны отрицателен: -5 м³/ч",
        // One door's storeys in one line, ranked by the worst: 600 Pa is 3 times the
        // limit past it; then 40 m/s once, 30 m/s a half, 25 m/s a quarter.
        "Этажи -3…-1, 7: перепад давления на дверях лифтовой шахты от 160,00 до 600,00 Па больше 150 Па",
        "Участок 2 (Этаж 2): скорость в воздуховоде этажа 40 м/с больше 20 м/с",
        "Участки 2–4: скорость в шахте от 21,5 до 30 м/с больше 20 м/с",
        "Участок 1: скорость в клапане 25 м/с больше 20 м/с",
        "[Corridor] CrdrL=abc: не прочитано, взято 30",
    };
    EXPECT_EQ(WarningLines(run), want);
    EXPECT_TRUE(WarningLines({}).empty());
}

// A text that does not name its storey as the warning says is listed as it is.
TEST(WarningLines, AWarningWordedOtherwiseStaysAsItIs) {
    std::vector<RunWarning> run;
    run.push_back({WarningKind::DoorPressure, 4, -1, 200, "Этаж 5: перепад давления 200 Па"});
    run.push_back({WarningKind::DoorPressure, 5, -1, 200, "Этаж 5: перепад давления 200 Па"});
    run.push_back({WarningKind::DuctSpeed, kNoStorey, 2, 25, "Участок 30: скорость 25 м/с"});
    const std::vector<std::string> lines = WarningLines(run);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Этаж 5: перепад давления 200 Па");
    EXPECT_EQ(lines[1], "Этаж 5: перепад давления 200 Па");
    EXPECT_EQ(lines[2], "Участок 30: скорость 25 м/с");
}
