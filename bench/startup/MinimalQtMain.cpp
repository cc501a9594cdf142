// The reference for the start-up benchmark: the smallest Qt Widgets program that shows
// a window, started and ended the same way as the real program (VELMORA_QUIT_WHEN_SHOWN).
#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace {

class QuitWhenShown : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The first paint of any widget: the window is being drawn. The event loop ends
        // once the whole window has been drawn and flushed, before anything queued after.
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            qApp->removeEventFilter(this);
            QCoreApplication::exit(0);
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QuitWhenShown quitWhenShown;
    if (qEnvironmentVariableIsSet("VELMORA_QUIT_WHEN_SHOWN")) app.installEventFilter(&quitWhenShown);
    QLabel label(QStringLiteral("Hello"));
    label.show();
    return app.exec();
}
