// The projects of a building folder: rows, totals, the schedule's CSV bytes, the
// combined report.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/building/BuildingSchedule.h"
#include "core/building/ScheduleExport.h"
#include "core/exhaust/ExhaustProject.h"
#include "core/exhaust/ExhaustRun.h"
#include "core/inlet/InletProject.h"
#include "core/inlet/InletRun.h"
#include "core/run/ExhaustRunWithChart.h"
#include "core/run/InletRunWithChart.h"
#include "core/platform/FileIO.h"
#include "core/platform/Prompt.h"
#include "core/platform/Regional.h"
#include "core/report/ReportRtf.h"
#include "tests/core/TestSupport.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

const std::string kSamples = VELMORA_SAMPLES "/";
const std::string kData = VELMORA_TEST_DATA "/";

std::string Utf8(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

// A copy of a project with another system name (the System key of [Project]).
void CopyAs(const std::string& from, const fs::path& to, const std::string& system) {
    std::string text = ReadWholeFile(from);
    const size_t at = text.find("\nSystem=");
    ASSERT_NE(at, std::string::npos) << from;
    const size_t end = text.find('\r', at + 1);
    text.replace(at + 8, end - (at + 8), system);
    fs::create_directories(to.parent_path());
    std::ofstream(to, std::ios::binary) << text;
}

// The building of the tests: two copies of a new window's exhaust project (fan
// 13688.06 m³/h by an independent script), two of the stairwell sample (19865.44 m³/h,
// 113.75 Pa), one in an old-format name, one run an input check stops, one damaged file,
// one file that is no project.
// Names are UTF-8 (PathFromUtf8): a narrow path is the ANSI code page on Windows.
class BuildingFolder : public ::testing::Test {
protected:
    void SetUp() override {
        regional::SetShortDateFormat("dd.MM.yyyy");
        regional::SetLongTimeFormat("HH:mm:ss");
        dir = test::NewTempFolder("velmora_building");
        CopyAs(kData + "exhaust_new_window.exhprj", dir / PathFromUtf8("ДУ-1.exhprj"), "ДУ-1");
        CopyAs(kData + "exhaust_new_window.exhprj", dir / PathFromUtf8("подвал") / PathFromUtf8("ДУ-10.exhprj"), "ДУ-10");
        CopyAs(kData + "exhaust_one_segment.exhprj", dir / PathFromUtf8("ДУ-3.EXHPRJ"), "ДУ-3");
        // Cut short in its first line: no section is left.
        std::ofstream(dir / PathFromUtf8("ДУ-4.exhprj"), std::ios::binary) << ReadWholeFile(kSamples + "Офис_коридор_5_этажей.exhprj").substr(0, 20);
        CopyAs(kSamples + "Лестничная_клетка_Н2.incprj", dir / PathFromUtf8("ПД-1.incprj"), "ПД-1");
        CopyAs(kSamples + "Лестничная_клетка_Н2.incprj", dir / PathFromUtf8("секция 2") / PathFromUtf8("ПД-2.isrprj"), "ПД-2");
        // Its window puts the charts at the end of the report.
        std::ofstream(dir / PathFromUtf8("секция 2") / PathFromUtf8("ПД-2.isrprj"), std::ios::binary | std::ios::app) << "[Charts]\r\nInReport=1\r\n";
        std::ofstream(dir / PathFromUtf8("заметки.txt")) << "не проект";
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

TEST_F(BuildingFolder, OneRowPerProjectWithItsStatus) {
    test::ScopedDS ds(',');
    const std::vector<ScheduleRow> rows = SummariseFolder(Utf8(dir));
    ASSERT_EQ(rows.size(), 6u);
    // Natural order of the relative names (ДУ-3 before ДУ-10 in a folder of its own).
    const std::vector<std::string> files = {"ДУ-1.exhprj", "ДУ-3.EXHPRJ", "ДУ-4.exhprj", "ПД-1.incprj",
                                            "подвал/ДУ-10.exhprj", "секция 2/ПД-2.isrprj"};
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].file, files[i]) << i;

    struct Want {
        const char* system;
        ProjectKind kind;
        const char* variant;
        RowStatus status;
        double flow;  // 0: not completed
    };
    const Want want[] = {
        {"ДУ-1", ProjectKind::Exhaust, "коридор, холл", RowStatus::Completed, 13688.06},
        {"ДУ-3", ProjectKind::Exhaust, "коридор, холл", RowStatus::Stopped, 0},
        {"", ProjectKind::Exhaust, "", RowStatus::FileError, 0},
        {"ПД-1", ProjectKind::Inlet, "лестничная клетка, надземная часть", RowStatus::Completed, 19865.44},
        {"ДУ-10", ProjectKind::Exhaust, "коридор, холл", RowStatus::Completed, 13688.06},
        {"ПД-2", ProjectKind::Inlet, "лестничная клетка, надземная часть", RowStatus::Completed, 19865.44},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].file);
        EXPECT_EQ(rows[i].systemName, want[i].system);
        EXPECT_EQ(rows[i].kind, want[i].kind);
        EXPECT_EQ(rows[i].variant, want[i].variant);
        EXPECT_EQ(rows[i].status, want[i].status);
        if (want[i].flow > 0) {
            EXPECT_NEAR(rows[i].fanFlow, want[i].flow, 0.01);
        }
        EXPECT_NE(rows[i].modified, 0);
    }
    EXPECT_EQ(StatusText(rows[0]), "рассчитан");
    EXPECT_EQ(StatusText(rows[1]), "остановлен: Необходимо задать хотя бы 2 участка сети.");
    EXPECT_TRUE(StatusText(rows[2]).starts_with("ошибка файла: Файл \"")) << StatusText(rows[2]);
    EXPECT_NE(StatusText(rows[2]).find("ДУ-4.exhprj"), std::string::npos);
    EXPECT_EQ(FlowText(rows[3]), "19865");
    EXPECT_EQ(PressureText(rows[3]), "113,75");
    EXPECT_EQ(FlowText(rows[1]), "");

    // Totals: systems that loaded, flows of those that completed.
    const ScheduleTotals totals = ComputeTotals(rows);
    EXPECT_EQ(totals.systems[0], 3);
    EXPECT_EQ(totals.systems[1], 2);
    EXPECT_NEAR(totals.flow[0], 2 * 13688.06, 0.02);
    EXPECT_NEAR(totals.flow[1], 2 * 19865.44, 0.02);
    EXPECT_EQ(TotalsText(totals),
              "Вытяжных систем: 3, расход 27376 м³/ч; приточных систем: 2, расход 39731 м³/ч");
}

TEST_F(BuildingFolder, CancelStopsBeforeTheNextProject) {
    std::atomic<bool> cancel{false};
    size_t calls = 0;
    const auto rows = SummariseFolder(Utf8(dir), false, &cancel, [&](size_t done, size_t total) {
        ++calls;
        EXPECT_EQ(total, 6u);
        if (done == 2) cancel = true;
    });
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(calls, 2u);
}

TEST(BuildingFolderErrors, AFolderThatIsNoneThrows) {
    EXPECT_THROW(FindProjectFiles(VELMORA_TEST_DATA "/нет такой папки"), FileError);
}

TEST(NaturalOrder, DigitsCompareByValue) {
    EXPECT_TRUE(NaturalLess("ДУ-2", "ДУ-10"));
    EXPECT_FALSE(NaturalLess("ДУ-10", "ДУ-2"));
    EXPECT_TRUE(NaturalLess("ДУ-02", "ДУ-3"));
    EXPECT_TRUE(NaturalLess("a/ДУ-9", "b/ДУ-1"));
    EXPECT_FALSE(NaturalLess("ДУ-1", "ДУ-1"));
}

// The schedule's CSV, byte for byte, for rows written by hand.
TEST(ScheduleCsv, BytesForBothSeparators) {
    regional::SetShortDateFormat("dd.MM.yyyy");
    regional::SetLongTimeFormat("HH:mm:ss");
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 16;
    local.tm_hour = 10;
    local.tm_min = 5;
    local.tm_sec = 42;
    local.tm_isdst = -1;

    ScheduleRow done;
    done.file = "ДУ-1.exhprj";
    done.systemName = "ДУ-1";
    done.kind = ProjectKind::Exhaust;
    done.variant = "коридор, холл";
    done.status = RowStatus::Completed;
    done.fanFlow = 13688.5;  // a tie rounds to the even 13688
    done.fanPressure = 513.839;  // two decimals, cut
    done.warnings = {"давление вентилятора больше 3000 Па"};
    done.modified = std::mktime(&local);
    ScheduleRow stopped;
    stopped.file = "a;b/ПД-2.incprj";
    stopped.systemName = "ПД \"2\"";
    stopped.kind = ProjectKind::Inlet;
    stopped.variant = "лифтовая шахта";
    stopped.status = RowStatus::Stopped;
    stopped.message = "Не задано";
    stopped.fanFlow = 100;  // not completed: no numbers
    ScheduleRow bad;
    bad.file = "x.exhprj";
    bad.status = RowStatus::FileError;
    bad.message = "нет разделов";

    {
        test::ScopedDS ds(',');
        EXPECT_EQ(ScheduleCsv({done, stopped, bad}),
                  "\xEF\xBB\xBF"
                  "Файл;Система;Вид;Вариант;Расход, м³/ч;Давление, Па;Состояние;Предупреждения;Дата файла\r\n"
                  "ДУ-1.exhprj;ДУ-1;вытяжная;коридор, холл;13688;513,83;рассчитан;1;16.12.2026 10:05\r\n"
                  "\"a;b/ПД-2.incprj\";\"ПД \"\"2\"\"\";приточная;лифтовая шахта;;;остановлен: Не задано;0;\r\n"
                  "x.exhprj;;вытяжная;;;;ошибка файла: нет разделов;0;\r\n");
    }
    {
        test::ScopedDS ds('.');
        EXPECT_EQ(ScheduleCsv({done}),
                  "\xEF\xBB\xBF"
                  "Файл,Система,Вид,Вариант,\"Расход, м³/ч\",\"Давление, Па\",Состояние,Предупреждения,Дата файла\r\n"
                  "ДУ-1.exhprj,ДУ-1,вытяжная,\"коридор, холл\",13688,513.83,рассчитан,1,16.12.2026 10:05\r\n");
    }
}

// The single report of a project as the window makes it (load, run, assemble).
std::string SingleReport(const std::string& path) {
    RecordingPrompt prompt;
    if (IsInletProjectPath(path)) {
        InletForm form;
        InletModel model;
        InletSetDefaults(form, model);
        InletProjectLoad(path, form, model.Input);
        ChartData chart;
        InletRunWithChart(form, model, prompt, chart);
        return model.ReportDoc.bytes();
    }
    ExhaustForm form;
    ExhaustModel model;
    ExhaustReport report;
    ExhaustReportStart(form, report);
    ExhaustProjectLoad(path, form, model);
    ChartData chart;
    ExhaustRunWithChart(form, model, prompt, report, chart);
    return report.Doc.bytes();
}

TEST_F(BuildingFolder, CombinedReportHoldsEverySingleReportOnItsOwnPages) {
    test::ScopedDS ds(',');
    const std::vector<ScheduleRow> rows = SummariseFolder(Utf8(dir), true);
    const std::string doc = CombinedReport(rows, "Жилой дом {корпус\\2}", "17.12.2026");
    ASSERT_TRUE(doc.starts_with(kRtfHeader));
    EXPECT_EQ(doc.back(), '}');
    // Each report that could be made follows a page break, exactly the single report's
    // bytes between its header and its last brace; the damaged file has none.
    size_t from = 0;
    int reports = 0;
    for (const ScheduleRow& row : rows) {
        SCOPED_TRACE(row.file);
        if (row.status == RowStatus::FileError) {
            EXPECT_TRUE(row.reportPart.empty());
            continue;
        }
        const std::string single = SingleReport(row.path);
        ASSERT_TRUE(single.starts_with(kRtfHeader));
        const std::string body = single.substr(std::string_view(kRtfHeader).size(), single.size() - std::string_view(kRtfHeader).size() - 1);
        if (row.file.ends_with("ПД-2.isrprj")) {
            EXPECT_NE(body.find("\\pict"), std::string::npos);
        }
        const size_t at = doc.find("\\page{" + body + "}", from);
        ASSERT_NE(at, std::string::npos);
        from = at + body.size();
        ++reports;
    }
    EXPECT_EQ(reports, 5);
    // The object's name cannot write control words; the title page lists every file.
    EXPECT_NE(doc.find("\\u1046?\\u1080?\\u1083?\\u1086?\\u1081? \\u1076?\\u1086?\\u1084? \\{"), std::string::npos);
    EXPECT_NE(doc.find("\\\\2\\}"), std::string::npos);
    for (const char* file : {"ДУ-4.exhprj", "ПД-2.isrprj"}) EXPECT_NE(doc.find(RTFEscape(file)), std::string::npos) << file;
}

}  // namespace
}  // namespace velmora
