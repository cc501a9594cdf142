#pragma once

#include <string>
#include <vector>

#include "core/building/BuildingSchedule.h"

namespace velmora {

// «Сводная таблица вентиляторов» and the combined report of a building.

// The columns of the schedule, as the window and both exports name them.
const std::vector<std::string>& ScheduleColumnTitles();

// The schedule as a CSV file: UTF-8 with a byte order mark (a spreadsheet on
// Windows reads the Cyrillic then), CR LF, the fields separated by ";" when the
// decimal separator is a comma, by "," otherwise; one line of titles, one per row.
std::string ScheduleCsv(const std::vector<ScheduleRow>& rows);

// The schedule as an RTF document (saved as .doc): the title with the object's
// name and the date, the table, the totals.
std::string ScheduleRtf(const std::vector<ScheduleRow>& rows, const std::string& objectName,
                        const std::string& date);

// One document of every system: a title page (object name, date, the systems in
// order with their status), then each system's report as its single report has
// it below the header, each from a new page. Rows need their report part
// (SummariseProject with report); a file that could not be read is listed only.
std::string CombinedReport(const std::vector<ScheduleRow>& rows, const std::string& objectName,
                           const std::string& date);

// Text of a user's file or system name for an RTF fragment: backslashes and
// braces escaped, so a name cannot write control words.
std::string RtfPlainText(const std::string& text);

}  // namespace velmora
