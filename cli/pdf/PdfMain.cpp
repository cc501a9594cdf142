// velmora-pdf: the helper velmora-calc starts for --pdf. It reads reports from standard
// input and answers each with its PDF, drawn by the report view without a display.
// Each message is its length in decimal digits, "\n", then the bytes; an answer that
// starts with "!" carries an error message instead of a PDF.
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <string>

#include "ui/rtfview/RtfView.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

// False at the end of input (velmora-calc is done) or on a malformed message.
bool ReadMessage(std::string& bytes) {
    size_t size = 0;
    int digits = 0;
    for (;;) {
        const int c = std::getchar();
        if (c >= '0' && c <= '9' && digits < 12) {
            size = size * 10 + static_cast<size_t>(c - '0');
            ++digits;
        } else if (c == '\n' && digits > 0) {
            break;
        } else {
            return false;
        }
    }
    bytes.resize(size);
    return std::fread(bytes.data(), 1, size, stdin) == size;
}

// Without a font that has Cyrillic letters every character of a report would come out
// as a box: no PDF is better than that. Empty when there is such a font.
std::string MissingFontMessage() {
    if (!QFontDatabase::families(QFontDatabase::Cyrillic).isEmpty()) return {};
    // As Qt's font database reads it.
    const QString folder = QString::fromLocal8Bit(qgetenv("QT_QPA_FONTDIR"));
    if (folder.isEmpty()) return "не найден ни один шрифт с русскими буквами";
    return "в папке шрифтов \"" + folder.toStdString() + "\" нет ни одного шрифта с русскими буквами";
}

bool WriteMessage(const std::string& bytes, bool error) {
    const std::string head = (error ? "!" : "") + std::to_string(bytes.size()) + "\n";
    return std::fwrite(head.data(), 1, head.size(), stdout) == head.size() &&
           std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts and page layout need a GUI application object, but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef _WIN32
    // The messages are bytes: no CR LF translation.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    // Offscreen Qt on Windows draws with the fonts of one folder: Windows' own. Qt reads
    // the variable in the process's code page, which the manifest makes UTF-8.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
        wchar_t windows[MAX_PATH];
        const UINT n = ::GetWindowsDirectoryW(windows, MAX_PATH);
        if (n > 0 && n < MAX_PATH)
            qputenv("QT_QPA_FONTDIR", (QString::fromWCharArray(windows, static_cast<int>(n)) + "\\Fonts").toLocal8Bit());
    }
#endif
    QGuiApplication app(argc, argv);
    // With no usable font every report is answered with the reason, and the helper
    // ends with a failure.
    const std::string noFont = MissingFontMessage();
    std::string rtf;
    while (ReadMessage(rtf)) {
        bool ok = false;
        if (!noFont.empty()) {
            ok = WriteMessage(noFont, true);
        } else {
            try {
                ok = WriteMessage(velmora::RtfToPdf(rtf), false);
            } catch (const std::exception& e) {
                ok = WriteMessage(e.what(), true);
            }
        }
        if (!ok) return 1;
    }
    return noFont.empty() ? 0 : 1;
}
