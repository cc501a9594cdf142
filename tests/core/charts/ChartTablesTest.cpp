// The values a chart plots are the values the report's tables print: each
// series is compared, row by row, with its column of the report table, as
// the report writes the number.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/charts/ChartData.h"
#include "core/exhaust/ExhaustProject.h"
#include "core/exhaust/ExhaustRun.h"
#include "core/inlet/InletProject.h"
#include "core/inlet/InletRun.h"
#include "core/report/NumFormat.h"
#include "core/report/ReportRtf.h"
#include "core/run/ExhaustRunWithChart.h"
#include "core/run/InletRunWithChart.h"
#include "tests/core/TestSupport.h"

namespace velmora {
namespace {

using Table = std::vector<std::vector<std::string>>;

// The tables of a report body: rows of cells (RTF fragments, bold marks removed).
std::vector<Table> TablesOf(const std::string& body) {
    // Each row starts at rowStart. Its cells run from after "\pard\intbl " (12 characters) up to
    // "\row ". A row with any cell starting with "\b " is a header: it opens a new, empty table
    // and is not stored itself, so row r of a table is data row r.
    std::vector<Table> tables;
    const std::string rowStart = "\\trowd\\trgaph108\\trleft500";
    for (size_t pos = body.find(rowStart); pos != std::string::npos; pos = body.find(rowStart, pos + 1)) {
        const size_t begin = body.find("\\pard\\intbl ", pos) + 12;
        const size_t end = body.find("\\row ", begin);
        std::vector<std::string> cells;
        std::string rest = body.substr(begin, end - begin);
        bool header = false;
        // Each pass cuts one cell ending in "\cell " and erases through those 6 characters. Text
        // after the last cell mark is dropped.
        for (size_t c; (c = rest.find("\\cell ")) != std::string::npos; rest.erase(0, c + 6)) {
            std::string cell = rest.substr(0, c);
            if (cell.starts_with("\\b ")) {
                header = true;
                // A bold cell loses its leading "\b " (3 characters) and its last 4 characters.
                cell = cell.substr(3, cell.size() - 3 - 4);
            }
            cells.push_back(cell);
        }
        if (header) tables.emplace_back();
        else tables.back().push_back(cells);
    }
    return tables;
}

// Returns the first series in the panel with exactly this name. It returns nullptr when the panel
// index is past the end or no name matches. Searching one panel at a time matters for the safe
// zones, where the same names appear in panels 0 and 1.
const ChartSeries* SeriesOf(const ChartData& chart, size_t panel, const std::string& name) {
    if (panel >= chart.Panels.size()) return nullptr;
    for (const ChartSeries& s : chart.Panels[panel].Series)
        if (s.Name == name) return &s;
    return nullptr;
}

// Ties one chart series, given by panel index and name, to one report cell, given by table index
// and column. Column 0 of a table holds the row label, so data columns start at 1.
struct Column {
    size_t panel;
    const char* series;
    size_t table;
    size_t column;
};

struct InletCase {
    const char* name;
    std::function<void(InletForm&, InletInput&)> setup;
    std::vector<Column> columns;
};

// The sample path is the VELMORA_SAMPLES directory plus the file name. The case's setup runs after
// InletSetDefaults, so a loaded sample replaces the defaults.
void Sample(const char* file, InletForm& form, InletInput& in) {
    InletProjectLoad(std::string(VELMORA_SAMPLES) + "/" + file, form, in);
}

// For each separator and each case, the test runs the calculation and parses the report's tables.
// It then requires that every table has one row per chart row, that the chart labels equal column
// 0 of table 0, and that each listed series, formatted and RTF-escaped, equals its cell text
// exactly.
TEST(ChartTables, InletSeriesEqualTheReportTables) {
    const std::vector<InletCase> cases = {
        {"above-ground stairwell sample",
         [](InletForm& f, InletInput& in) { Sample("Лестничная_клетка_Н2.incprj", f, in); },
         {{0, "P, Па", 0, 1}, {1, "ΔG двери, кг/с", 0, 2}, {1, "ΔG окна, кг/с", 0, 3}, {1, "G, кг/с", 0, 4}}},
        {"underground stairwell", [](InletForm& f, InletInput&) { CheckVariantRadio(f, 1); },
         {{0, "P, Па", 0, 1}, {1, "ΔG двери, кг/с", 0, 2}, {1, "G, кг/с", 0, 3}}},
        {"lift shaft sample", [](InletForm& f, InletInput& in) { Sample("Лифтовая_шахта.incprj", f, in); },
         {{0, "Pg, Па", 0, 2}, {0, "PL, Па", 0, 3}, {1, "ΔG, кг/с", 0, 4}, {1, "G, кг/с", 0, 5}}},
        {"tambour-locks", [](InletForm& f, InletInput&) { CheckVariantRadio(f, 3); },
         {{0, "Pr требуемое, Па", 0, 1}, {0, "Pr от вентилятора, Па", 0, 4}, {1, "ΔP сети, Па", 0, 2},
          {1, "Psv, Па", 0, 3}}},
        {"safe zones", [](InletForm& f, InletInput&) { CheckVariantRadio(f, 4); },
         {{0, "Psf требуемое, Па", 0, 1}, {0, "Pr от вентилятора, Па", 0, 4}, {1, "Psf требуемое, Па", 1, 1},
          {1, "Pr от вентилятора, Па", 1, 4}}},
    };
    // The comparison is textual, so it is repeated under both separators. ChartValueText has to
    // follow the same separator as the report.
    for (char ds : {',', '.'}) {
        test::ScopedDS scoped(ds);
        for (const InletCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " with DS " + ds);
            InletForm form;
            InletModel model;
            RecordingPrompt prompt;
            InletSetDefaults(form, model);
            // Setup writes into model.Input, the record the run reads.
            c.setup(form, model.Input);
            ChartData chart;
            ASSERT_TRUE(InletRunWithChart(form, model, prompt, chart));
            const std::vector<Table> tables = TablesOf(model.ReportBody.bytes());
            ASSERT_FALSE(chart.Empty());
            // Any table with a different row count stops the case before cells are indexed by
            // chart row.
            for (const Table& t : tables) ASSERT_EQ(t.size(), chart.Rows.size());
            for (size_t r = 0; r < chart.Rows.size(); ++r) EXPECT_EQ(chart.Rows[r].Label, tables[0][r][0]);
            for (const Column& col : c.columns) {
                const ChartSeries* s = SeriesOf(chart, col.panel, col.series);
                ASSERT_NE(s, nullptr) << col.series;
                ASSERT_LT(col.table, tables.size());
                // RTFEscape is applied because the cells are RTF fragments, while ChartValueText
                // gives plain text.
                for (size_t r = 0; r < chart.Rows.size(); ++r)
                    EXPECT_EQ(RTFEscape(ChartValueText(s->Values[r], s->Format)), tables[col.table][r][col.column])
                        << col.series << ", row " << r;
            }
        }
    }
}

TEST(ChartTables, AboveGroundDoorDifferenceIsTwentyPascalOnTheFireStorey) {
    // The starting pressure is chosen so that the open door of the fire storey
    // (storey 2 when the first storey is separated) sees exactly 20 Pa.
    InletForm form;
    InletModel model;
    RecordingPrompt prompt;
    InletSetDefaults(form, model);
    ChartData chart;
    ASSERT_TRUE(InletRunWithChart(form, model, prompt, chart));
    const ChartSeries* door = SeriesOf(chart, 0, "ΔP двери, Па");
    ASSERT_NE(door, nullptr);
    // The rows run from the top storey down, so the last row is storey 1 and the one before it is
    // storey 2. The label check confirms this before the value is read.
    const size_t storey2 = chart.Rows.size() - 2;
    ASSERT_EQ(chart.Rows[storey2].Label, "2");
    EXPECT_NEAR(door->Values[storey2], 20.0, 1e-9);
    // The door difference has no value on storey 1, and ChartHasValue reports that the row is
    // empty.
    EXPECT_FALSE(ChartHasValue(door->Values.back()));  // storey 1: no pressure in the table
}

// A failed run empties a chart that still held the previous run's series. A successful run with
// nothing to plot also leaves the chart empty.
TEST(ChartTables, RunsThatStopLeaveNoChart) {
    InletForm form;
    InletModel model;
    RecordingPrompt prompt;
    InletSetDefaults(form, model);
    ChartData chart;
    ASSERT_TRUE(InletRunWithChart(form, model, prompt, chart));
    ASSERT_FALSE(chart.Empty());
    CheckVariantRadio(form, 2);
    // A storey count of "0" makes InletRunWithChart return false.
    form.EditLiftOGFloorQty = "0";  // stops the lift shaft run
    EXPECT_FALSE(InletRunWithChart(form, model, prompt, chart));
    EXPECT_TRUE(chart.Empty());

    // An air curtain has no storey table, so nothing to plot either.
    CheckVariantRadio(form, 3);
    CheckTmbrVariantRadio(form, 7);
    EXPECT_TRUE(InletRunWithChart(form, model, prompt, chart));
    EXPECT_TRUE(chart.Empty());
}

// The value written at the end of the first line of a labelled block of a
// segment's report: "...label ... = \b VALUE unit".
std::string BlockValue(const std::string& chunk, const std::string& label, const std::string& unit) {
    // Finds the escaped label, cuts the block up to the next "\par\b " (or to the end), and
    // returns the text between the last "\b " and the last " unit". For "... = \b 12,3 Па" it
    // gives "12,3". A missing label gives "<no label>", which no formatted value equals, so that
    // row fails.
    const size_t at = chunk.find(RTFEscape(label));
    if (at == std::string::npos) return "<no " + label + ">";
    const size_t next = chunk.find("\\par\\b ", at + 1);
    const std::string block = chunk.substr(at, next == std::string::npos ? std::string::npos : next - at);
    const size_t v = block.rfind("\\b ") + 3;
    return block.substr(v, block.rfind(" " + RTFEscape(unit)) - v);
}

TEST(ChartTables, NetworkSeriesEqualTheDetailedReport) {
    test::ScopedDS scoped(',');
    ExhaustForm form;
    ExhaustModel model;
    ExhaustReport report;
    ExhaustReportStart(form, report);
    ExhaustProjectLoad(std::string(VELMORA_SAMPLES) + "/Офис_коридор_5_этажей.exhprj", form, model);
    form.cbDetailed = true;
    RecordingPrompt prompt;
    ChartData chart;
    ASSERT_EQ(ExhaustRunWithChart(form, model, prompt, report, chart), ExhaustRunResult::Completed);
    ASSERT_TRUE(model.In.WithShaft);
    const size_t n = model.In.Segments.size();
    ASSERT_EQ(chart.Rows.size(), n);

    // One chunk of the report per segment.
    const std::string& body = report.Body.bytes();
    // The heading is escaped like the body, whose Cyrillic text is stored in RTF-escaped form.
    const std::string head = RTFEscape("\\par\\b Участок ");
    std::vector<std::string> chunks;
    // The body is cut at each segment heading. Each chunk runs to the next heading or to the end
    // of the body.
    for (size_t p = body.find(head); p != std::string::npos;) {
        const size_t q = body.find(head, p + 1);
        chunks.push_back(body.substr(p, q == std::string::npos ? std::string::npos : q - p));
        p = q;
    }
    ASSERT_EQ(chunks.size(), n);
    const auto text = [&](size_t panel, size_t series, size_t row) {
        const ChartSeries& s = chart.Panels[panel].Series[series];
        return ChartValueText(s.Values[row], s.Format);
    };
    for (size_t row = 0; row < n; ++row) {
        // Chart row 0 is the top segment, and it is compared with the last chunk in the report.
        const std::string& chunk = chunks[n - 1 - row];  // the top segment is the first row
        SCOPED_TRACE("segment " + std::to_string(n - row));
        EXPECT_EQ(text(0, 0, row), BlockValue(chunk, "Давление в шахте", "Па"));
        EXPECT_EQ(text(1, 0, row), BlockValue(chunk, "Расход продуктов горения с учетом подсосов", "кг/с"));
        EXPECT_EQ(text(2, 0, row), BlockValue(chunk, "Скорость продуктов горения в вертикальном участке", "м/с"));
        const std::string duct = text(2, 1, row);
        // Rows whose horizontal-speed text is empty are not compared with the report.
        if (!duct.empty()) {
            EXPECT_EQ(duct, BlockValue(chunk, "Скорость продуктов горения в горизонтальном участке", "м/с"));
        }
        // The report's kelvin (its formulas add 273 to °C) shown in °C.
        const double kelvin = IniNumText(BlockValue(chunk, "Температура продуктов горения", "K"), -1);
        EXPECT_NEAR(chart.Panels[3].Series[0].Values[row], kelvin - 273, 0.01);
    }
    EXPECT_EQ(chart.Panels[3].Title, "Температура, °C");
    EXPECT_EQ(chart.Panels[3].Series[0].Name, "t, °C");
    // Only the fire storey and the top segment have a horizontal flow.
    EXPECT_TRUE(ChartHasValue(chart.Panels[2].Series[1].Values.front()));
    EXPECT_TRUE(ChartHasValue(chart.Panels[2].Series[1].Values.back()));
    EXPECT_FALSE(ChartHasValue(chart.Panels[2].Series[1].Values[1]));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// In variant 4 the tip starts with the row's name. Series whose names repeat are grouped under
// "Эвакуация, Па:" and then "Пребывание, Па:", each value indented four spaces. When no name
// repeats, as in variant 0, the lines stay "name: value" with no group headings.
TEST(ChartTables, TipsOfTheSafeZonesNameTheRegimeOfEachValue) {
    test::ScopedDS scoped(',');
    InletForm form;
    InletModel model;
    RecordingPrompt prompt;
    InletSetDefaults(form, model);
    CheckVariantRadio(form, 4);
    ChartData chart;
    ASSERT_TRUE(InletRunWithChart(form, model, prompt, chart));
    ASSERT_FALSE(chart.Empty());
    // The lowest storey: the fan sized for it creates exactly 20 Pa there, in both regimes.
    const int last = static_cast<int>(chart.Rows.size()) - 1;
    const std::string tip = ChartRowTip(chart, last);
    const size_t evacuation = tip.find("\nЭвакуация, Па:\n");
    const size_t stay = tip.find("\nПребывание, Па:\n");
    ASSERT_NE(evacuation, std::string::npos) << tip;
    ASSERT_NE(stay, std::string::npos) << tip;
    ASSERT_LT(evacuation, stay);
    // The decimal separator is ',', so 20 Pa is written "20,00".
    const std::string fan = "\n    Pr от вентилятора, Па: 20,00";
    EXPECT_NE(tip.substr(evacuation, stay - evacuation).find(fan), std::string::npos) << tip;
    EXPECT_NE(tip.substr(stay).find(fan), std::string::npos) << tip;
    EXPECT_EQ(tip.find(chart.Rows[last].Name), 0u);

    // Without repeated names the lines stand as they are.
    CheckVariantRadio(form, 0);
    ASSERT_TRUE(InletRunWithChart(form, model, prompt, chart));
    const std::string plain = ChartRowTip(chart, 0);
    EXPECT_EQ(plain.find(":\n"), std::string::npos) << plain;
    EXPECT_NE(plain.find("\nP, Па: "), std::string::npos) << plain;
}

}  // namespace
}  // namespace velmora
