#pragma once

class QLocale;

namespace velmora {

// Takes the decimal separator and the date and time formats of the regional
// settings once, at start; the core never reads the locale itself.
void ApplySystemLocale(const QLocale& locale);

}  // namespace velmora
