#include "ui/frame/SystemLocale.h"

#include <QLocale>

#include "core/platform/Regional.h"

namespace velmora {

void ApplySystemLocale(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    regional::SetDS(point.size() == 1 && point.at(0).unicode() < 128 ? point.at(0).toLatin1() : '.');
    regional::SetShortDateFormat(locale.dateFormat(QLocale::ShortFormat).toStdString());
    // Qt's long time format ends with the time zone ("HH:mm:ss t"); the header has none.
    QString time = locale.timeFormat(QLocale::LongFormat);
    time.remove(QLatin1Char('t'));
    regional::SetLongTimeFormat(time.trimmed().toStdString());
}

}  // namespace velmora
