#pragma once

#include <QColor>

namespace velmora::colors {

inline const QColor kMakerRed(224, 16, 16);
inline const QColor kDarkGrey(42, 42, 42);
inline const QColor kCalcBackground(241, 241, 241);
inline const QColor kOnline(0, 176, 80);
inline const QColor kOffline(255, 0, 0);
// The base of an input field whose text its rule refuses.
inline const QColor kInvalidInput(255, 200, 200);

}  // namespace velmora::colors
