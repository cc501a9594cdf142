#pragma once

#include <ctime>
#include <string>

// Regional settings: the decimal separator of every number the program writes,
// and the date and time formats of project-file headers. Set once at start
// (the desktop program from the system locale, the command line from the locale
// or its option); tests set them explicitly. Nothing else reads the locale.
namespace velmora::regional {

char DS();
void SetDS(char separator);

// Patterns in the style "dd.MM.yyyy" / "HH:mm:ss": d, dd, M, MM, yy, yyyy,
// h, hh, H, HH, m, mm, s, ss; any other character is copied.
void SetShortDateFormat(const std::string& pattern);
void SetLongTimeFormat(const std::string& pattern);
const std::string& ShortDateFormat();
const std::string& LongTimeFormat();

// Date and time for a project-file header: short date, a blank, long time;
// at midnight (00:00:00) the date alone.
std::string DateTimeText(const std::tm& moment);

std::tm LocalNow();

}  // namespace velmora::regional
