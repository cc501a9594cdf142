/*
 * Renders schedule rows three ways: a CSV text, a landscape RTF table, and one RTF document with a
 * title page followed by each system's own report. Cells gives a row's texts in the order of
 * ScheduleColumnTitles, and kColumnWidths follows the same order, so all three lists must keep the
 * same length and order. Text from files and users passes through RtfPlainText before it enters
 * RTF.
 */
#include "core/building/ScheduleExport.h"

#include "core/platform/Regional.h"
#include "core/report/ReportRtf.h"

namespace velmora {

namespace {

// The table's cells in column order.
std::vector<std::string> Cells(const ScheduleRow& row) {
    return {row.file,         row.systemName,    KindText(row.kind),
            row.variant,      FlowText(row),     PressureText(row),
            StatusText(row),  std::to_string(row.warnings.size()), FileDateText(row.modified)};
}

std::string CsvField(const std::string& text, char sep) {
    // A field is quoted only if it holds the separator, a quote, CR or LF; inner quotes are
    // doubled, so a"b becomes "a""b".
    if (text.find_first_of(std::string(1, sep) + "\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// Widths of the schedule's columns in twips: a landscape A4 page.
constexpr int kColumnWidths[] = {2300, 1100, 1000, 2100, 1100, 1100, 2700, 900, 1500};

}  // namespace

const std::vector<std::string>& ScheduleColumnTitles() {
    static const std::vector<std::string> titles = {
        "Файл",  "Система", "Вид", "Вариант", "Расход, м³/ч", "Давление, Па", "Состояние", "Предупреждения",
        "Дата файла"};
    return titles;
}

std::string ScheduleCsv(const std::vector<ScheduleRow>& rows) {
    // With a decimal comma in the region, a semicolon separates fields so that numbers like 2,5
    // stay one field.
    const char sep = regional::DS() == ',' ? ';' : ',';
    std::string text = "\xEF\xBB\xBF";
    const auto line = [&](const std::vector<std::string>& cells) {
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) text += sep;
            text += CsvField(cells[i], sep);
        }
        // Every line, the title line included, ends with CR LF.
        text += "\r\n";
    };
    line(ScheduleColumnTitles());
    for (const ScheduleRow& row : rows) line(Cells(row));
    return text;
}

std::string RtfPlainText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Backslash and braces get a backslash in front, so "a{b}" becomes "a\{b\}"; every other
        // byte passes unchanged.
        if (c == '\\' || c == '{' || c == '}') out += '\\';
        out += c;
    }
    return out;
}

std::string ScheduleRtf(const std::vector<ScheduleRow>& rows, const std::string& objectName,
                        const std::string& date) {
    ReportBuffer doc;
    RTFBegin(doc);
    // The column widths add up to 13800 twips, which fits the 16838 width less two 1134 margins,
    // 14570.
    RTFWriteRaw(doc, "\\paperw16838\\paperh11906\\margl1134\\margr1134\\margt1134\\margb1134\\landscape ");
    RTFWriteText(doc, "\\pard\\qc\\b\\f0\\fs28 Сводная таблица вентиляторов\\par\\fs22 Объект: " +
                          RtfPlainText(objectName) + "\\b0\\par Дата: " + RtfPlainText(date) + "\\par\\pard\\par ");
    TRTFTable table;
    TRTFTableRow head;
    const std::vector<std::string>& titles = ScheduleColumnTitles();
    // Titles are fixed texts and are not escaped, unlike the cells below.
    for (size_t i = 0; i < titles.size(); ++i) head.push_back({kColumnWidths[i], "\\fs18 " + titles[i], 0, true});
    table.push_back(head);
    for (const ScheduleRow& row : rows) {
        TRTFTableRow line;
        const std::vector<std::string> cells = Cells(row);
        for (size_t i = 0; i < cells.size(); ++i)
            line.push_back({kColumnWidths[i], "\\fs18 " + RtfPlainText(cells[i]), 0, false});
        table.push_back(line);
    }
    RTFWriteRaw(doc, "\\f0\\fs22 ");
    RTFWriteTable(doc, table);
    // The totals count every row passed in, including stopped ones.
    RTFWriteText(doc, "\\pard\\fi0\\f0\\fs22\\par " + RtfPlainText(TotalsText(ComputeTotals(rows))) + "\\par ");
    RTFWriteRaw(doc, "}");
    return doc.bytes();
}

std::string CombinedReport(const std::vector<ScheduleRow>& rows, const std::string& objectName,
                           const std::string& date) {
    ReportBuffer doc;
    RTFBegin(doc);
    // The title page in a group of its own: every system then starts from the
    // document's first state, as its single report does.
    std::string title = "{\\pard\\qc\\f0\\fs22\\par\\par\\par\\par\\par\\par\\par\\par \\b\\fs32 " +
                        RtfPlainText(objectName) +
                        "\\par\\fs24 Расчёт систем противодымной вентиляции\\b0\\fs22\\par\\par " + RtfPlainText(date) +
                        "\\par\\par\\par\\par\\pard\\fi0\\li567\\f0\\fs22\\b Системы:\\b0\\par ";
    // Every row is numbered, even one without a report part, so the numbers match the rows.
    int n = 0;
    for (const ScheduleRow& row : rows) {
        title += std::to_string(++n) + ".\\tab " + RtfPlainText(row.systemName.empty() ? "(без названия)" : row.systemName) +
                 " \u2014 " + KindText(row.kind);
        if (!row.variant.empty()) title += ", " + row.variant;
        title += " (" + RtfPlainText(row.file) + ")";
        // A stopped or unreadable system carries its status in the list.
        if (!row.completed()) title += "; " + RtfPlainText(StatusText(row));
        title += "\\par ";
    }
    title += "}";
    RTFWriteText(doc, title);
    for (const ScheduleRow& row : rows) {
        // Rows with no report part get no page: reports not asked for, failed runs and reports
        // without the expected header.
        if (row.reportPart.empty()) continue;
        // Each report gets its own group after a page break, so its formatting cannot reach the
        // next system.
        RTFWriteRaw(doc, "\\page{");
        RTFWriteRaw(doc, row.reportPart);
        RTFWriteRaw(doc, "}");
    }
    RTFWriteRaw(doc, "}");
    return doc.bytes();
}

}  // namespace velmora
