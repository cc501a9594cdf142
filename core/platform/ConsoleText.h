#pragma once

#include <functional>
#include <iosfwd>
#include <streambuf>
#include <string>
#include <string_view>

namespace velmora {

// A stream buffer that hands UTF-8 text on in whole characters: a character whose
// bytes arrive in two writes is passed on with the second. A console that takes
// characters (not bytes) must never see half of one.
class Utf8CharacterBuffer : public std::streambuf {
public:
    // Receives complete UTF-8 text; false when it could not be written.
    using Sink = std::function<bool(std::string_view)>;
    explicit Utf8CharacterBuffer(Sink sink) : sink_(std::move(sink)) {}

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    bool pass(bool all);

    Sink sink_;
    std::string pending_;
};

// Where standard output or standard error is a Windows console, the stream writes
// its UTF-8 text to it as characters, which the console shows whatever its code
// page (866 in a Russian cmd). A file or a pipe still gets the bytes unchanged.
// Elsewhere this does nothing. Call once at the start, before anything is written.
void WriteConsoleAsText();

}  // namespace velmora
