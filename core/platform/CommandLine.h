#pragma once

#include <string>
#include <vector>

namespace velmora {

// The program's arguments as UTF-8 text, the way paths travel through the program.
// Windows hands main() its arguments in the ANSI code page, which loses every character
// outside it (a Cyrillic file name on a Western system); the wide command line keeps them.
class Utf8Arguments {
public:
    Utf8Arguments(int argc, char** argv);
    Utf8Arguments(const Utf8Arguments&) = delete;
    Utf8Arguments& operator=(const Utf8Arguments&) = delete;

    // argc and argv for main's callers (QApplication keeps a reference to argc).
    int& argc() { return argc_; }
    char** argv() { return pointers_.data(); }
    const std::vector<std::string>& list() const { return args_; }

private:
    std::vector<std::string> args_;
    std::vector<char*> pointers_;
    int argc_ = 0;
};

// Standard output carries exact bytes: no CR added before LF on Windows.
void SetBinaryStdout();

}  // namespace velmora
