#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

namespace velmora {

// A plain coloured panel with a name, as the windows are built from.
QFrame* MakePanel(QWidget* parent, const QString& objectName, const QColor& color);

// Arial at a pixel size (the designed sizes are in pixels).
QFont ArialPx(int pixels, bool bold = false);

}  // namespace velmora
