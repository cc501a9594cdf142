/*
 * Keeps the decimal separator and the date and time patterns in file-level variables shared by the
 * whole process, and expands the patterns for project headers. The setters only store the new
 * value. DateTimeText reads the patterns at each call, so a change affects only text made after
 * it.
 */
#include "core/platform/Regional.h"

#include <cstdio>

namespace velmora::regional {

namespace {
// Defaults until the setters run: comma separator, day-month-year date, 24-hour time.
char g_ds = ',';
std::string g_shortDate = "dd.MM.yyyy";
std::string g_longTime = "HH:mm:ss";

std::string TwoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// The pattern is scanned in runs of one character, and the run length picks the form: with day 5,
// "dd" gives "05" and "d" gives "5". A run longer than two still prints a single field, so "ddd"
// also gives "05". For y, only four or more gives the full year; "yy" gives the last two digits.
// Any other character is copied as its whole run.
std::string FormatPattern(const std::string& pattern, const std::tm& t) {
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        const bool two = run >= 2;
        switch (c) {
            case 'd': out += two ? TwoDigits(t.tm_mday) : std::to_string(t.tm_mday); break;
            case 'M': out += two ? TwoDigits(t.tm_mon + 1) : std::to_string(t.tm_mon + 1); break;
            case 'y':
                out += run >= 4 ? std::to_string(t.tm_year + 1900) : TwoDigits((t.tm_year + 1900) % 100);
                break;
            case 'H':
            // h and H both give the 0–23 hour; no 12-hour form is produced.
            case 'h': out += two ? TwoDigits(t.tm_hour) : std::to_string(t.tm_hour); break;
            case 'm': out += two ? TwoDigits(t.tm_min) : std::to_string(t.tm_min); break;
            case 's': out += two ? TwoDigits(t.tm_sec) : std::to_string(t.tm_sec); break;
            default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}
}  // namespace

char DS() { return g_ds; }
void SetDS(char separator) { g_ds = separator; }

void SetShortDateFormat(const std::string& pattern) { g_shortDate = pattern; }
void SetLongTimeFormat(const std::string& pattern) { g_longTime = pattern; }
const std::string& ShortDateFormat() { return g_shortDate; }
const std::string& LongTimeFormat() { return g_longTime; }

std::string DateTimeText(const std::tm& moment) {
    std::string text = FormatPattern(g_shortDate, moment);
    // A moment exactly at 00:00:00 is taken as a date without a time, so the long-time pattern is
    // not used at all.
    if (moment.tm_hour == 0 && moment.tm_min == 0 && moment.tm_sec == 0) return text;
    return text + " " + FormatPattern(g_longTime, moment);
}

std::tm LocalNow() {
    // localtime_s and localtime_r both fill the caller's tm rather than a shared static one; note
    // that their argument orders differ.
    const std::time_t now = std::time(nullptr);
    std::tm t{};
#ifdef _WIN32
    localtime_s(&t, &now);
#else
    localtime_r(&now, &t);
#endif
    return t;
}

}  // namespace velmora::regional
