/*
 * Runs every project file under a folder and turns each into one ScheduleRow for a building's fan
 * schedule, then gives the column texts and totals for those rows. FindProjectFiles walks the
 * folder and sorts the relative names with NaturalLess. SummariseFolder joins each name back to
 * the folder and calls SummariseProject, which records the kind and file date and then dispatches
 * to RunInlet or RunExhaust. Those load the project, run it with a RecordingPrompt so that a stop
 * message is captured rather than shown, and copy the fan point, warnings and, if asked, the
 * report body into the row. An exception from a run becomes a FileError row, so one bad file never
 * ends the folder.
 */
#include "core/building/BuildingSchedule.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <new>
#include <system_error>

#include "core/exhaust/ExhaustProject.h"
#include "core/exhaust/ExhaustRun.h"
#include "core/inlet/InletProject.h"
#include "core/inlet/InletRun.h"
#include "core/run/ExhaustRunWithChart.h"
#include "core/run/InletRunWithChart.h"
#include "core/platform/Errors.h"
#include "core/platform/FileIO.h"
#include "core/platform/Prompt.h"
#include "core/platform/Regional.h"
#include "core/platform/ReportFile.h"
#include "core/report/NumFormat.h"
#include "core/report/ReportRtf.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

// A message on one line of a table: the calculations join lines with CR.
std::string OneLine(std::string text) {
    // CR and LF become spaces first, then runs of spaces collapse and trailing spaces go: "a\r\n b
    // " turns into "a   b " and then "a b".
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    std::string out;
    for (char c : text)
        if (!(c == ' ' && !out.empty() && out.back() == ' ')) out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Any code other than the four named variants gives an empty text, so the column stays blank.
std::string ExhaustVariantText(int code) {
    switch (code) {
    case kVariantCorridor: return "коридор, холл";
    case kVariantRoom: return "помещение, атриум";
    case kVariantGallery: return "галерея атриума";
    case kVariantParking: return "автостоянка";
    default: return "";
    }
}

// Goes through VariantCode's string; an unknown code gives an empty text.
std::string InletVariantText(int variant) {
    const std::string code = VariantCode(variant);
    if (code == "SW-OG") return "лестничная клетка, надземная часть";
    if (code == "SW-UG") return "лестничная клетка, подземная часть";
    if (code == "LIFT") return "лифтовая шахта";
    if (code == "TAMBOUR") return "тамбур-шлюзы";
    if (code == "ZONE") return "зоны безопасности";
    return "";
}

// The single report without its header and its closing brace.
std::string ReportPart(const std::string& doc) {
    const std::string_view header = kRtfHeader;
    // A document that does not start with kRtfHeader, or has no byte after it, gives an empty
    // part, which CombinedReport then skips.
    if (doc.size() < header.size() + 1 || doc.compare(0, header.size(), header) != 0) return {};
    // Drops the header and the document's last byte.
    return doc.substr(header.size(), doc.size() - header.size() - 1);
}

std::string StopMessage(const RecordingPrompt& prompt) {
    // The last message is the one that stopped the run.
    return prompt.entries().empty() ? std::string() : OneLine(prompt.entries().back().text);
}

void RunExhaust(ScheduleRow& row, bool wantReport) {
    ExhaustForm form;
    ExhaustModel model;
    ExhaustReport report;
    // The flag is set before ExhaustReportStart, so the report is started knowing whether it is
    // wanted.
    report.Wanted = wantReport;
    ExhaustReportStart(form, report);
    row.notes = ExhaustProjectLoad(row.path, form, model);
    row.systemName = form.EditSystemName;
    RecordingPrompt prompt;
    // The window's run: a project that asks for charts has them at the end of its report.
    ChartData chart;
    const ExhaustRunResult result = ExhaustRunWithChart(form, model, prompt, report, chart);
    // Variant and fan point are read from the model after the run, so they hold what the run left
    // there; the chart is filled but not kept in the row.
    row.variant = ExhaustVariantText(model.In.Variant);
    row.status = result == ExhaustRunResult::Completed ? RowStatus::Completed : RowStatus::Stopped;
    if (!row.completed()) row.message = StopMessage(prompt);
    row.fanFlow = model.In.FanL;
    row.fanPressure = model.In.FanP;
    for (const RunWarning& w : model.Warnings) row.warnings.push_back(w.text);
    if (wantReport) row.reportPart = ReportPart(report.Doc.bytes());
}

void RunInlet(ScheduleRow& row, bool wantReport) {
    InletForm form;
    InletModel model;
    // Defaults go in before the load, and on this side the report flag lives on the model.
    InletSetDefaults(form, model);
    model.ReportWanted = wantReport;
    row.notes = InletProjectLoad(row.path, form, model.Input);
    row.systemName = form.EditSystemName;
    RecordingPrompt prompt;
    ChartData chart;
    const bool completed = InletRunWithChart(form, model, prompt, chart);
    row.variant = InletVariantText(model.Input.Variant);
    row.status = completed ? RowStatus::Completed : RowStatus::Stopped;
    if (!completed) row.message = StopMessage(prompt);
    row.fanFlow = model.Input.FanFlow;
    row.fanPressure = model.Input.FanPress;
    for (const RunWarning& w : model.Warnings) row.warnings.push_back(w.text);
    if (wantReport) row.reportPart = ReportPart(model.ReportDoc.bytes());
}

// What a run left in the row goes; the file, its kind and date stay.
void FailedRow(ScheduleRow& row, std::string message) {
    // A fresh row is built so that nothing a failed run had filled in (system name, warnings,
    // report part) survives next to the error.
    ScheduleRow failed;
    failed.path = std::move(row.path);
    failed.file = std::move(row.file);
    failed.kind = row.kind;
    failed.modified = row.modified;
    failed.status = RowStatus::FileError;
    failed.message = std::move(message);
    row = std::move(failed);
}

}  // namespace

// Walks both names together; where both positions start a run of digits, the runs are compared as
// numbers, otherwise byte by byte.
bool NaturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    while (i < a.size() && j < b.size()) {
        if (digit(a[i]) && digit(b[j])) {
            size_t ei = i, ej = j;
            while (ei < a.size() && digit(a[ei])) ++ei;
            while (ej < b.size() && digit(b[ej])) ++ej;
            // Leading zeros do not count; then the longer run is the larger number.
            size_t si = i, sj = j;
            while (si + 1 < ei && a[si] == '0') ++si;
            while (sj + 1 < ej && b[sj] == '0') ++sj;
            // Fewer significant digits means a smaller number: for ДУ-2 against ДУ-10 the runs "2"
            // and "10" have 1 and 2 digits, so ДУ-2 comes first.
            if (ei - si != ej - sj) return ei - si < ej - sj;
            const int c = a.compare(si, ei - si, b, sj, ej - sj);
            if (c != 0) return c < 0;
            i = ei;
            j = ej;
            continue;
        }
        // Bytes compare as unsigned, so the UTF-8 bytes of Cyrillic letters sort after ASCII.
        if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        ++i;
        ++j;
    }
    // When one name runs out first it is the smaller. Equal remainders fall back to plain order,
    // so "a07" and "a7", equal by value, still get a fixed order: "a07" first.
    if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
    return a < b;
}

std::vector<std::string> FindProjectFiles(const std::string& folder, const std::atomic<bool>* cancel) {
    const fs::path root = PathFromUtf8(folder);
    std::error_code ec;
    // The error code keeps is_directory from throwing; both a missing path and an unreadable one
    // end in FileError.
    if (!fs::is_directory(root, ec)) throw FileError(folder, "это не папка или она недоступна");
    std::vector<std::string> files;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    if (ec) throw FileError(folder, ec.message());
    // Incrementing with an error code never throws; any error, or a set cancel flag, ends the walk
    // and keeps what was found so far.
    for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
        if (ec || (cancel && cancel->load())) break;
        std::error_code typeError;
        // An entry whose type cannot be read is skipped, like any entry that is not a regular
        // file.
        if (!it->is_regular_file(typeError)) continue;
        const std::string name = Utf8FromPath(it->path().filename());
        if (!IsProjectFileName(name)) continue;
        // The generic form puts "/" between folders on every platform; its UTF-8 bytes are copied
        // into a plain string.
        const std::u8string relative = it->path().lexically_relative(root).generic_u8string();
        files.emplace_back(relative.begin(), relative.end());
    }
    std::sort(files.begin(), files.end(), NaturalLess);
    return files;
}

ScheduleRow SummariseProject(const std::string& path, const std::string& file, bool report) {
    ScheduleRow row;
    row.path = path;
    row.file = file;
    // The kind is chosen from the path alone, before the file is read.
    row.kind = IsInletProjectPath(path) ? ProjectKind::Inlet : ProjectKind::Exhaust;
    std::error_code ec;
    const auto time = fs::last_write_time(PathFromUtf8(path), ec);
    // If the date cannot be read, modified stays 0, which FileDateText shows as empty.
    if (!ec)
        row.modified = std::chrono::system_clock::to_time_t(
            std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(time)));
    try {
        if (row.kind == ProjectKind::Inlet) RunInlet(row, report);
        else RunExhaust(row, report);
    } catch (const std::bad_alloc&) {
        FailedRow(row, "не хватило памяти для расчёта этого проекта");
    } catch (const std::exception& e) {
        // A file that cannot be read, a number that cannot be converted: this row only.
        FailedRow(row, OneLine(e.what()));
    }
    return row;
}

std::vector<ScheduleRow> SummariseFolder(const std::string& folder, bool report, const std::atomic<bool>* cancel,
                                         const std::function<void(size_t, size_t)>& progress) {
    // A folder that cannot be listed throws here, before any row is made.
    const std::vector<std::string> files = FindProjectFiles(folder, cancel);
    const fs::path root = PathFromUtf8(folder);
    std::vector<ScheduleRow> rows;
    rows.reserve(files.size());
    for (const std::string& file : files) {
        if (cancel && cancel->load()) break;
        rows.push_back(SummariseProject(Utf8FromPath(root / PathFromUtf8(file)), file, report));
        // Called after each row with the count done so far and the total found.
        if (progress) progress(rows.size(), files.size());
    }
    return rows;
}

std::string KindText(ProjectKind kind) { return kind == ProjectKind::Inlet ? "приточная" : "вытяжная"; }

std::string StatusText(const ScheduleRow& row) {
    switch (row.status) {
    case RowStatus::Completed: return "рассчитан";
    case RowStatus::Stopped: return "остановлен: " + row.message;
    case RowStatus::FileError: return "ошибка файла: " + row.message;
    }
    // Reached only for a status outside the three named ones.
    return {};
}

std::string FlowText(const ScheduleRow& row) {
    // Stopped and failed rows, and non-finite flows, give an empty cell rather than a printed NaN
    // or infinity.
    if (!row.completed() || !std::isfinite(row.fanFlow)) return {};
    return RepRoundInt(row.fanFlow);
}

std::string PressureText(const ScheduleRow& row) {
    if (!row.completed() || !std::isfinite(row.fanPressure)) return {};
    return RepNum2(row.fanPressure);
}

std::string FileDateText(std::time_t moment) {
    // Zero stands for a date that could not be read.
    if (moment == 0) return {};
    std::tm t{};
#ifdef _WIN32
    localtime_s(&t, &moment);
#else
    localtime_r(&moment, &t);
#endif
    // The date without seconds: the column is about which file is newer.
    std::tm minute = t;
    minute.tm_sec = 0;
    std::string text = regional::DateTimeText(minute);
    const std::string& pattern = regional::LongTimeFormat();
    // Only when the region's long time pattern ends in ":ss" is the zeroed ":00" cut off, so
    // "10:15:00" shows as "10:15".
    if (pattern.size() > 3 && pattern.substr(pattern.size() - 3) == ":ss" && text.size() > 3 &&
        text.compare(text.size() - 3, 3, ":00") == 0)
        text.resize(text.size() - 3);
    return text;
}

std::string TodayText() {
    std::tm day = regional::LocalNow();
    // At midnight the date goes without the time.
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    return regional::DateTimeText(day);
}

ScheduleTotals ComputeTotals(const std::vector<ScheduleRow>& rows) {
    ScheduleTotals totals;
    for (const ScheduleRow& row : rows) {
        // Unreadable files are not counted as systems; stopped ones are counted but add no flow.
        if (row.status == RowStatus::FileError) continue;
        // Index 0 holds exhaust systems, 1 inlet systems.
        const int k = row.kind == ProjectKind::Inlet ? 1 : 0;
        ++totals.systems[k];
        if (row.completed() && std::isfinite(row.fanFlow)) totals.flow[k] += row.fanFlow;
    }
    return totals;
}

std::string TotalsText(const ScheduleTotals& totals) {
    return "Вытяжных систем: " + std::to_string(totals.systems[0]) + ", расход " + RepRoundInt(totals.flow[0]) +
           " м³/ч; приточных систем: " + std::to_string(totals.systems[1]) + ", расход " +
           RepRoundInt(totals.flow[1]) + " м³/ч";
}

}  // namespace velmora
