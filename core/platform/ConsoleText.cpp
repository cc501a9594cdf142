#include "core/platform/ConsoleText.h"

#include <algorithm>
#include <iostream>

#ifdef _WIN32
#include <windows.h>
#endif

namespace velmora {

namespace {

// The length of the leading part of text that ends on a character boundary: a
// lead byte near the end whose sequence is cut off starts the kept tail.
size_t WholeCharacters(std::string_view text) {
    const size_t n = text.size();
    for (size_t back = 1; back <= 3 && back <= n; ++back) {
        const auto c = static_cast<unsigned char>(text[n - back]);
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return length > back ? n - back : n;
    }
    return n;  // malformed or complete: the console shows what it can of it
}

}  // namespace

bool Utf8CharacterBuffer::pass(bool all) {
    const size_t whole = all ? pending_.size() : WholeCharacters(pending_);
    if (whole == 0) return true;
    const bool ok = sink_(std::string_view(pending_).substr(0, whole));
    pending_.erase(0, whole);
    return ok;
}

Utf8CharacterBuffer::int_type Utf8CharacterBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    pending_ += traits_type::to_char_type(c);
    if (pending_.size() >= 4096 && !pass(false)) return traits_type::eof();
    return c;
}

std::streamsize Utf8CharacterBuffer::xsputn(const char* s, std::streamsize n) {
    pending_.append(s, static_cast<size_t>(n));
    if (pending_.size() >= 4096 && !pass(false)) return 0;
    return n;
}

int Utf8CharacterBuffer::sync() { return pass(false) ? 0 : -1; }

#ifdef _WIN32

namespace {

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) == FILE_TYPE_CHAR &&
           ::GetConsoleMode(handle, &mode);
}

bool WriteWide(HANDLE console, std::string_view text) {
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (size <= 0) return false;
    std::wstring wide(static_cast<size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    for (size_t done = 0; done < wide.size();) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(wide.size() - done, 8192));
        if (!::WriteConsoleW(console, wide.data() + done, chunk, &written, nullptr) || written == 0) return false;
        done += written;
    }
    return true;
}

void Redirect(std::ostream& stream, DWORD which) {
    const HANDLE handle = ::GetStdHandle(which);
    if (!IsConsole(handle)) return;
    // Lives as long as the program: the streams are flushed after main returns.
    static_cast<void>(stream.rdbuf(new Utf8CharacterBuffer([handle](std::string_view text) { return WriteWide(handle, text); })));
}

}  // namespace

void WriteConsoleAsText() {
    std::cout.flush();
    std::cerr.flush();
    Redirect(std::cout, STD_OUTPUT_HANDLE);
    Redirect(std::cerr, STD_ERROR_HANDLE);
}

#else

void WriteConsoleAsText() {}

#endif

}  // namespace velmora
