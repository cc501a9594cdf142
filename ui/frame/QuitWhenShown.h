#pragma once

// Start-up measurements (bench/): with VELMORA_QUIT_WHEN_SHOWN set, a program ends as
// soon as its first window has been painted. Nothing else changes. The real program and
// the minimal one it is measured against share it, so both end the same way.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace velmora {

class QuitWhenShown : public QObject {
public:
    // Installs itself on the application when the variable is set.
    void installIfAsked() {
        if (qEnvironmentVariableIsSet("VELMORA_QUIT_WHEN_SHOWN")) QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The first paint of any widget: the window is being drawn. The event loop ends
        // once the whole window has been drawn and flushed, before anything queued after.
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QCoreApplication::exit(0);
        }
        return false;
    }
};

}  // namespace velmora
