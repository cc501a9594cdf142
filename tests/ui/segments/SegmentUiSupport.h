/*
 * Helpers for the UI tests. They convert between UTF-8 C strings, QString and std::string. They
 * build left-button mouse events that QApplication::sendEvent delivers at once. They also script
 * the next opening of the shaft segment editor through its ExecHook.
 */
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "ui/exhaust/UnitShaftSegment.h"

namespace velmora::test {

inline QString Q(const char* utf8) { return QString::fromUtf8(utf8); }
inline std::string S(const QString& s) { return s.toStdString(); }

inline void SendMouseAt(QWidget* w, QEvent::Type type, QPoint local) {
    // A press carries LeftButton as both button and buttons. A release carries button LeftButton
    // with no buttons still held. A move carries NoButton in both places.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button,
                  type == QEvent::MouseMove ? Qt::NoButton : buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void ClickAt(QWidget* w, QPoint local) {
    SendMouseAt(w, QEvent::MouseButtonPress, local);
    SendMouseAt(w, QEvent::MouseButtonRelease, local);
}

// The editor answers its next opening by setting its controls and pressing OK
// (or by what the step returns, e.g. Cancel).
inline void AnswerEditorWithOk(TFormShaftSegment& editor, std::function<void(TFormShaftSegment&)> set) {
    // The hook runs the optional setter first, then OKBtnClick, and only then reads result(). So
    // it returns whatever OK left behind: Accepted, or another result when OK refuses the input.
    editor.ExecHook = [set](TFormShaftSegment& e) {
        if (set) set(e);
        e.OKBtnClick();
        return e.result();
    };
}

}  // namespace velmora::test
