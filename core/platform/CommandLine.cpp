/*
 * Builds the program's arguments as UTF-8: on Windows from the wide command line, otherwise, or
 * when that split fails, from argv byte for byte. argv() then points into the stored strings and
 * ends with a null pointer. SetBinaryStdout switches standard output to binary mode on Windows
 * only.
 */
#include "core/platform/CommandLine.h"

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>
#endif

namespace velmora {

#ifdef _WIN32
namespace {
std::string Utf8FromWide(const wchar_t* text) {
    // With length -1 the size counts the terminating null, so 1 means an empty text and 0 means a
    // failure; both give an empty string.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    // This drops the null that the conversion wrote.
    out.resize(static_cast<std::size_t>(size - 1));
    return out;
}
}  // namespace
#endif

Utf8Arguments::Utf8Arguments(int argc, char** argv) {
#ifdef _WIN32
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i) args_.push_back(Utf8FromWide(wide[i]));
        LocalFree(wide);
    }
#endif
    // Elsewhere the bytes are the file names already; on Windows a failed split
    // leaves the narrow arguments rather than none.
    if (args_.empty())
        for (int i = 0; i < argc; ++i) args_.emplace_back(argv[i] ? argv[i] : "");
    // The pointers are taken only once args_ is complete, so no later growth can move the strings
    // they point to.
    for (auto& a : args_) pointers_.push_back(a.data());
    pointers_.push_back(nullptr);
    argc_ = static_cast<int>(args_.size());
}

void SetBinaryStdout() {
#ifdef _WIN32
    // Text already buffered is written before the mode changes.
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

}  // namespace velmora
