// The reference for the start-up benchmark: the smallest Qt Widgets program that shows
// a window, started and ended the same way as the real program (VELMORA_QUIT_WHEN_SHOWN).
#include <QApplication>
#include <QLabel>

#include "ui/frame/QuitWhenShown.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    velmora::QuitWhenShown quitWhenShown;
    quitWhenShown.installIfAsked();
    QLabel label(QStringLiteral("Hello"));
    label.show();
    return app.exec();
}
