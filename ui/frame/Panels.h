#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

namespace velmora {

// A plain coloured panel with a name, as the windows are built from.
QFrame* MakePanel(QWidget* parent, const QString& objectName, const QColor& color);

// Sets the text colour of a label or button (and, when given, its background).
void SetTextColor(QWidget* w, const QColor& text);
void SetColors(QWidget* w, const QColor& text, const QColor& background);

// Arial at a pixel size (the designed sizes are in pixels).
QFont ArialPx(int pixels, bool bold = false);

}  // namespace velmora
