/*
 * Small helpers that colour widgets through their palettes and make Arial fonts sized in pixels.
 */
#include "ui/frame/Panels.h"

#include <QPalette>

namespace velmora {

QFrame* MakePanel(QWidget* parent, const QString& objectName, const QColor& color) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(objectName);
    panel->setFrameShape(QFrame::NoFrame);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, color);
    panel->setPalette(pal);
    // Without auto-fill the palette's Window colour is never painted, and the panel shows its
    // parent's background.
    panel->setAutoFillBackground(true);
    return panel;
}

void SetTextColor(QWidget* w, const QColor& text) {
    QPalette pal = w->palette();
    // WindowText colours labels and ButtonText colours buttons, so one call serves both.
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::ButtonText, text);
    w->setPalette(pal);
}

void SetColors(QWidget* w, const QColor& text, const QColor& background) {
    SetTextColor(w, text);
    // The palette is read again after SetTextColor so that the text colours it just set are kept.
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, background);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QFont ArialPx(int pixels, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace velmora
