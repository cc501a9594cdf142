#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include "ui/frame/QuitWhenShown.h"
#include "ui/frame/SystemLocale.h"
#include "app/UnitMain.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    // The desktop entry the installed program is known by (window icon, task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velmora.Velmora"));
    app.setProperty("helpFile", QString::fromLatin1(velmora::kApplicationHelpFile));

    // Qt's own buttons and dialogs speak Russian like the rest of the program.
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    velmora::ApplySystemLocale(QLocale::system());

    velmora::QuitWhenShown quitWhenShown;
    quitWhenShown.installIfAsked();

    velmora::AppWindows windows;
    windows.Create();
    // "velmora FILE": the project opens in its calculation window once the event
    // loop runs (that window is modal and ends the program when it closes); the
    // start window shows only when the file cannot be opened.
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) {
        const QString path = args.at(1);
        QTimer::singleShot(0, windows.FormMain, [&windows, path] {
            // "velmora FOLDER": the «Объект» window on that folder.
            if (windows.FormMain && QFileInfo(path).isDir()) {
                windows.FormMain->OpenBuildingFolder(path);
                return;
            }
            if (windows.FormMain && !windows.FormMain->OpenProjectFile(path) && windows.FormMain)
                windows.FormMain->show();
        });
    } else {
        windows.FormMain->show();
    }
    const int code = app.exec();
    windows.Destroy();
    return code;
}
