#include "ui/frame/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>

namespace velmora {

namespace {
const char* const kStartsDrag = "velmoraStartsDrag";
}

WindowDrag::WindowDrag(QWidget* window) : QObject(window), window_(window) {}

void WindowDrag::startsOn(QWidget* control) {
    control->setProperty(kStartsDrag, true);
    control->installEventFilter(this);
}

void WindowDrag::continuesOn(QWidget* control) { control->installEventFilter(this); }

bool WindowDrag::eventFilter(QObject* watched, QEvent* event) {
    // A mouse event that one control leaves unhandled travels on to its parents in
    // their own coordinates: only the control that took the press moves the window.
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && watched->property(kStartsDrag).toBool()) {
                start_ = mouse->position().toPoint();
                source_ = watched;
                dragging_ = true;
                return true;
            }
            break;
        }
        case QEvent::MouseMove:
            if (dragging_ && watched == source_) {
                // The control moves with the window, so the press point stays under the mouse.
                const QPoint delta = static_cast<QMouseEvent*>(event)->position().toPoint() - start_;
                window_->move(window_->pos() + delta);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            dragging_ = false;
            break;
        default:
            break;
    }
    return false;
}

}  // namespace velmora
