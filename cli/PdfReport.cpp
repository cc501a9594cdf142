// velmora-calc --pdf: the report drawn by the report view onto A4 pages.
#include "cli/CliCommon.h"

#ifdef VELMORA_WITH_QT
#include <QGuiApplication>

#include "ui/rtfview/RtfView.h"
#endif

namespace velmora::cli {

bool PdfAvailable() {
#ifdef VELMORA_WITH_QT
    return true;
#else
    return false;
#endif
}

void WritePdfReport(const std::string& path, const std::string& rtf) {
#ifdef VELMORA_WITH_QT
    // Fonts and page layout need a GUI application object, but no display.
    if (!QGuiApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "velmora-calc";
        static char* argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
    }
    exportPdf(rtf, path);
#else
    (void)path;
    (void)rtf;
#endif
}

}  // namespace velmora::cli
