#include "ui/frame/WheelGuard.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace velmora {

namespace {

bool ValueControl(const QWidget* w) {
    if (qobject_cast<const QScrollBar*>(w)) return false;  // a scroll bar is the page's own
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w);
}

// The scroll area whose page holds the control, or null.
QAbstractScrollArea* ScrollingPage(const QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(p)) return area;
        if (p->isWindow()) break;
    }
    return nullptr;
}

class WheelGuard : public QObject {
public:
    explicit WheelGuard(QObject* parent) : QObject(parent) {
        for (QWidget* w : QApplication::allWidgets()) keepWheelFromFocusing(w);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Polish) {
            keepWheelFromFocusing(w);
        } else if (event->type() == QEvent::Wheel && ValueControl(w) && !w->hasFocus()) {
            if (QAbstractScrollArea* area = ScrollingPage(w)) {
                // Handed straight to the page: the controls between would not pass it on.
                const auto* wheel = static_cast<QWheelEvent*>(event);
                QWidget* page = area->viewport();
                QWheelEvent scroll(page->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                                   wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                                   wheel->phase(), wheel->inverted(), wheel->source());
                QCoreApplication::sendEvent(page, &scroll);
                return true;
            }
        }
        return false;
    }

private:
    // A control that takes the focus from the wheel would take the value change with it.
    static void keepWheelFromFocusing(QWidget* w) {
        if (ValueControl(w) && w->focusPolicy() == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
    }
};

}  // namespace

void InstallWheelGuard() {
    static const QString name = QStringLiteral("WheelGuard");
    if (!qApp || qApp->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) return;
    auto* guard = new WheelGuard(qApp);
    guard->setObjectName(name);
    qApp->installEventFilter(guard);
}

}  // namespace velmora
