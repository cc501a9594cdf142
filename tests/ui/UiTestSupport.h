#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace velmora::test {

inline void SendMouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button) {
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void Click(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint c = w->rect().center();
    SendMouse(w, QEvent::MouseButtonPress, c, button);
    SendMouse(w, QEvent::MouseButtonRelease, c, button);
}

inline void SendKey(QWidget* w, QEvent::Type type, int key, const QString& text = QString()) {
    QKeyEvent e(type, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &e);
}

// The control of that object name and type under parent, found as a user-facing
// test finds it; the test fails when there is none.
template <class W = QWidget>
W* Child(const QObject& parent, const QString& name) {
    W* w = parent.findChild<W*>(name);
    if (!w) ADD_FAILURE() << "no control " << name.toStdString();
    return w;
}

// A writable copy of a sample in the test's folder: the samples stay untouched.
inline QString CopyIntoTestDir(const QTemporaryDir& dir, const QString& sample) {
    const QString target = dir.filePath(QFileInfo(sample).fileName());
    QFile::remove(target);
    EXPECT_TRUE(QFile::copy(sample, target));
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

inline void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace velmora::test
