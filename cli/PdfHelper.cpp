// velmora-calc --pdf: the report view draws PDF in a helper program (velmora-pdf) that
// lives beside velmora-calc. Keeping Qt out of velmora-calc's own process makes every
// run without --pdf start in a millisecond; a batch with --pdf starts the helper once
// and sends it one report after another through a pipe.
//
// The exchange, both ways: the length in decimal digits, "\n", then that many bytes.
// The helper answers a report with its PDF bytes, or with "!" before the length and a
// message instead of a PDF. It never sees a path: files are written here.
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliCommon.h"
#include "core/platform/FileIO.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <cstring>
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// posix_spawn below passes this process's environment to the helper through this variable.
extern char** environ;
#endif

namespace velmora::cli {

namespace {

// The one message thrown for every broken pipe or malformed answer, so each failure of the
// exchange reads the same to the user.
constexpr const char* kBroken = "программа velmora-pdf, рисующая PDF, завершилась с ошибкой";

#ifdef _WIN32

std::filesystem::path HelperPath() {
    std::wstring self(32768, L'\0');
    const DWORD n = ::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
    // A result of 0 is a failure and n equal to the buffer size means the name was cut off; either
    // gives an empty path, which PdfAvailable rejects.
    if (n == 0 || n >= self.size()) return {};
    self.resize(n);
    return std::filesystem::path(self).parent_path() / L"velmora-pdf.exe";
}

// The helper's end of a pipe is inherited, ours is not.
void MakePipe(HANDLE& read, HANDLE& write, bool childReads) {
    // The inherit flag is set on both ends first; the next line takes it off the end this process
    // keeps. When childReads is true, that is the write end.
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    if (!::CreatePipe(&read, &write, &inherit, 0)) throw std::runtime_error(kBroken);
    ::SetHandleInformation(childReads ? write : read, HANDLE_FLAG_INHERIT, 0);
}

// The two ends of the exchange with a running helper.
class HelperProcess {
public:
    // A process that was never started has nothing to close. Otherwise, waiting for the helper to
    // exit after its input closes keeps it from outliving this program.
    ~HelperProcess() {
        if (!process_) return;
        ::CloseHandle(toHelper_);  // end of input: the helper quits
        ::CloseHandle(fromHelper_);
        ::WaitForSingleObject(process_, INFINITE);
        ::CloseHandle(process_);
    }

    bool running() const { return process_ != nullptr; }

    // Both pipe ends meant for the helper are closed here after CreateProcessW, in both outcomes,
    // so this process holds only toHelper_ and fromHelper_.
    void start() {
        const std::filesystem::path path = HelperPath();
        HANDLE inRead = nullptr, inWrite = nullptr, outRead = nullptr, outWrite = nullptr;
        MakePipe(inRead, inWrite, true);
        try {
            MakePipe(outRead, outWrite, false);
        } catch (...) {
            ::CloseHandle(inRead);
            ::CloseHandle(inWrite);
            throw;
        }
        STARTUPINFOEXW startup{};
        startup.StartupInfo.cb = sizeof(startup);
        startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
        startup.StartupInfo.hStdInput = inRead;
        startup.StartupInfo.hStdOutput = outWrite;
        startup.StartupInfo.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
        // Only the two pipe ends go to the helper, whatever else this process holds.
        HANDLE handles[] = {inRead, outWrite};
        // The first call only reports the size the attribute list needs; the vector supplies that
        // many bytes for the second call.
        SIZE_T size = 0;
        ::InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        std::vector<unsigned char> attributes(size);
        auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributes.data());
        const bool listed = ::InitializeProcThreadAttributeList(list, 1, 0, &size) &&
                            ::UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles,
                                                        sizeof(handles), nullptr, nullptr);
        // If the list cannot be built, the helper is started without it and gets every inheritable
        // handle of this process.
        if (listed) startup.lpAttributeList = list;
        // The path is quoted so that a folder name with spaces stays one argument.
        std::wstring commandLine = L"\"" + path.wstring() + L"\"";
        PROCESS_INFORMATION info{};
        const BOOL ok = ::CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                         CREATE_NO_WINDOW | EXTENDED_STARTUPINFO_PRESENT, nullptr, nullptr,
                                         &startup.StartupInfo, &info);
        // Read at once, before the cleanup calls below can replace the last error code.
        const DWORD error = ::GetLastError();
        if (listed) ::DeleteProcThreadAttributeList(list);
        ::CloseHandle(inRead);
        ::CloseHandle(outWrite);
        if (!ok) {
            ::CloseHandle(inWrite);
            ::CloseHandle(outRead);
            const std::u8string name = path.filename().u8string();
            throw std::runtime_error("не удалось запустить " + std::string(name.begin(), name.end()) +
                                     " (код ошибки Windows " + std::to_string(error) + ")");
        }
        ::CloseHandle(info.hThread);
        process_ = info.hProcess;
        toHelper_ = inWrite;
        fromHelper_ = outRead;
    }

    // Bytes written (0 when the helper has gone).
    size_t write(const char* bytes, size_t size) {
        DWORD n = 0;
        // One call writes at most 1 MiB so the size fits a DWORD; writeAll calls again for the
        // rest.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(size, 1u << 20));
        return ::WriteFile(toHelper_, bytes, chunk, &n, nullptr) ? n : 0;
    }

    // Bytes read (0 at the end or on an error).
    size_t read(char* to, size_t size) {
        DWORD n = 0;
        // Same 1 MiB cap as write(); readExactly loops until it has all the bytes it asked for.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(size, 1u << 20));
        return ::ReadFile(fromHelper_, to, chunk, &n, nullptr) ? n : 0;
    }

private:
    HANDLE process_ = nullptr;
    HANDLE toHelper_ = nullptr;
    HANDLE fromHelper_ = nullptr;
};

#else

std::filesystem::path HelperPath() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // /proc/self/exe names the running program; if the link cannot be read, the empty path makes
    // PdfAvailable return false.
    if (ec) return {};
    return self.parent_path() / "velmora-pdf";
}

class HelperProcess {
public:
    ~HelperProcess() {
        if (pid_ <= 0) return;
        ::close(toHelper_);  // end of input: the helper quits
        ::close(fromHelper_);
        int status = 0;
        // waitpid is retried only when a signal interrupts it; any other error ends the wait.
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }

    bool running() const { return pid_ > 0; }

    void start() {
        const std::filesystem::path path = HelperPath();
        int in[2];
        int out[2];
        // Both ends are close-on-exec, so the helper inherits none of them directly. dup2 in the
        // spawn actions gives it copies as descriptors 0 and 1, and those copies do not carry the
        // flag.
        if (::pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error(kBroken);
        if (::pipe2(out, O_CLOEXEC) != 0) {
            ::close(in[0]);
            ::close(in[1]);
            throw std::runtime_error(kBroken);
        }
        // A helper that dies must give an error here, not kill this process.
        std::signal(SIGPIPE, SIG_IGN);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The helper reads reports from in[0] as its standard input and writes answers to out[1]
        // as its standard output; its standard error stays this process's.
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        const std::string program = path.string();
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        pid_t pid = 0;
        // posix_spawn returns an error number rather than setting errno, which is why rc is passed
        // to strerror below.
        const int rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        // The helper's ends were closed just above in both outcomes. With out[1] gone from this
        // process, a helper that exits makes read() return 0 instead of blocking.
        if (rc != 0) {
            ::close(in[1]);
            ::close(out[0]);
            throw std::runtime_error("не удалось запустить " + program + ": " + std::strerror(rc));
        }
        pid_ = pid;
        toHelper_ = in[1];
        fromHelper_ = out[0];
    }

    size_t write(const char* bytes, size_t size) {
        for (;;) {
            const ssize_t n = ::write(toHelper_, bytes, size);
            if (n < 0 && errno == EINTR) continue;
            // A failed write, including EPIPE from a helper that has gone (SIGPIPE is ignored),
            // returns 0, which writeAll turns into kBroken.
            return n > 0 ? static_cast<size_t>(n) : 0;
        }
    }

    size_t read(char* to, size_t size) {
        for (;;) {
            const ssize_t n = ::read(fromHelper_, to, size);
            if (n < 0 && errno == EINTR) continue;
            return n > 0 ? static_cast<size_t>(n) : 0;
        }
    }

private:
    pid_t pid_ = -1;
    int toHelper_ = -1;
    int fromHelper_ = -1;
};

#endif

// Keeps one helper process for the life of the object and sends it reports one after another in
// the framed exchange.
class PdfHelper {
public:
    // The helper is started on the first report only. For a 5000-byte RTF the head is "5000\n",
    // followed by the 5000 bytes; the answer is read back with the same framing.
    std::string render(std::string_view rtf) {
        if (!process_.running()) process_.start();
        const std::string head = std::to_string(rtf.size()) + "\n";
        if (!writeAll(head) || !writeAll(rtf)) throw std::runtime_error(kBroken);
        bool failed = false;
        const size_t size = readLength(failed);
        std::string body(size, '\0');
        // The whole body is read even when it is an error message, so the pipe stays in step for
        // the next report in the batch.
        readExactly(body.data(), size);
        if (failed) throw std::runtime_error("PDF не записан: " + body);
        return body;
    }

private:
    bool writeAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const size_t n = process_.write(bytes.data(), bytes.size());
            // Zero means the helper has gone or the write failed; the caller reports kBroken.
            if (n == 0) return false;
            bytes.remove_prefix(n);
        }
        return true;
    }

    void readExactly(char* to, size_t size) {
        while (size > 0) {
            const size_t n = process_.read(to, size);
            // End of stream before the expected byte count means the helper closed its output or
            // died.
            if (n == 0) throw std::runtime_error(kBroken);
            to += n;
            size -= n;
        }
    }

    // Reads the header one byte at a time. "!23\n" sets failed and returns 23; "1024\n" returns
    // 1024. Any other byte, a newline before any digit, or a 13th digit throws kBroken.
    size_t readLength(bool& failed) {
        size_t size = 0;
        int digits = 0;
        for (;;) {
            char c = 0;
            readExactly(&c, 1);
            // The "!" is accepted only once and only before the first digit.
            if (c == '!' && digits == 0 && !failed) {
                failed = true;
            } else if (c >= '0' && c <= '9' && digits < 12) {
                size = size * 10 + static_cast<size_t>(c - '0');
                ++digits;
            } else if (c == '\n' && digits > 0) {
                return size;
            } else {
                throw std::runtime_error(kBroken);
            }
        }
    }

    HelperProcess process_;
};

}  // namespace

// Checked by main before any project runs. A missing helper or an empty path gives false.
bool PdfAvailable() {
    const std::filesystem::path path = HelperPath();
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
#ifdef _WIN32
    return true;
#else
    // On POSIX the file must also be executable by this process; on Windows the check above is the
    // only one.
    return ::access(path.c_str(), X_OK) == 0;
#endif
}

void WritePdfReport(const std::string& path, const std::string& rtf) {
    // A function-local static, so one helper serves every --pdf report of a batch. Its destructor
    // at program exit closes the pipe and waits for the helper.
    static PdfHelper helper;
    WriteFileAtomic(path, helper.render(rtf));
}

}  // namespace velmora::cli
