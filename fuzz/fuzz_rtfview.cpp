// Any bytes as a report: reading and laying out never crash, hang or run away.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>

#include "ui/rtfview/RtfView.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view rtf(reinterpret_cast<const char*>(data), size);
    const auto doc = velmora::RtfToDocument(rtf);
    (void)doc->documentLayout()->documentSize();
    (void)velmora::RtfFooterText(*doc, 1, 2);
    return 0;
}
