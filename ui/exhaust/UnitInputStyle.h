#pragma once

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace velmora {

// An input switched off is disabled and painted in the button-face colour, one
// switched on is enabled with the window (edit background) colour.
inline void SetInputSwitchedOn(QWidget* edit, bool on) {
    const QPalette app = QApplication::palette();
    const QColor colour = on ? app.color(QPalette::Active, QPalette::Base)
                             : app.color(QPalette::Active, QPalette::Button);
    QPalette pal = edit->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Base, colour);
    edit->setPalette(pal);
    edit->setEnabled(on);
}

// The colour an input shows now.
inline QColor InputBackground(const QWidget* edit) {
    return edit->palette().color(edit->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::Base);
}

inline QColor WindowColour() { return QApplication::palette().color(QPalette::Active, QPalette::Base); }
inline QColor ButtonFaceColour() { return QApplication::palette().color(QPalette::Active, QPalette::Button); }

}  // namespace velmora
