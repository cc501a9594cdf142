#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/frame/SystemLocale.h"
#include "app/UnitMain.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    app.setProperty("helpFile", QString::fromLatin1(velmora::kApplicationHelpFile));

    // Qt's own buttons and dialogs speak Russian like the rest of the program.
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    velmora::ApplySystemLocale(QLocale::system());

    velmora::AppWindows windows;
    windows.Create();
    windows.FormMain->show();
    const int code = app.exec();
    windows.Destroy();
    return code;
}
