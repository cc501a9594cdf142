// velmora-calc --pdf: the report view draws PDF in a helper program (velmora-pdf) that
// lives beside velmora-calc. Keeping Qt out of velmora-calc's own process makes every
// run without --pdf start in a millisecond; a batch with --pdf starts the helper once
// and sends it one report after another through a pipe.
//
// The exchange, both ways: the length in decimal digits, "\n", then that many bytes.
// The helper answers a report with its PDF bytes, or with "!" before the length and a
// message instead of a PDF. It never sees a path: files are written here.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cli/CliCommon.h"
#include "core/platform/FileIO.h"

#ifndef _WIN32
#include <csignal>
#include <cstring>
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace velmora::cli {

namespace {

#ifndef _WIN32

std::filesystem::path HelperPath() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return self.parent_path() / "velmora-pdf";
}

class PdfHelper {
public:
    ~PdfHelper() {
        if (pid_ <= 0) return;
        ::close(toHelper_);  // end of input: the helper quits
        ::close(fromHelper_);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }

    std::string render(std::string_view rtf) {
        if (pid_ <= 0) start();
        const std::string head = std::to_string(rtf.size()) + "\n";
        if (!writeAll(head) || !writeAll(rtf)) throw std::runtime_error(kBroken);
        bool failed = false;
        const size_t size = readLength(failed);
        std::string body(size, '\0');
        readExactly(body.data(), size);
        if (failed) throw std::runtime_error("PDF не записан: " + body);
        return body;
    }

private:
    static constexpr const char* kBroken = "программа velmora-pdf, рисующая PDF, завершилась с ошибкой";

    void start() {
        const std::filesystem::path path = HelperPath();
        int in[2];
        int out[2];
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
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        const std::string program = path.string();
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        pid_t pid = 0;
        const int rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        if (rc != 0) {
            ::close(in[1]);
            ::close(out[0]);
            throw std::runtime_error("не удалось запустить " + program + ": " + std::strerror(rc));
        }
        pid_ = pid;
        toHelper_ = in[1];
        fromHelper_ = out[0];
    }

    bool writeAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::write(toHelper_, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<size_t>(n));
        }
        return true;
    }

    void readExactly(char* to, size_t size) {
        while (size > 0) {
            const ssize_t n = ::read(fromHelper_, to, size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) throw std::runtime_error(kBroken);
            to += n;
            size -= static_cast<size_t>(n);
        }
    }

    size_t readLength(bool& failed) {
        size_t size = 0;
        int digits = 0;
        for (;;) {
            char c = 0;
            readExactly(&c, 1);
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

    pid_t pid_ = -1;
    int toHelper_ = -1;
    int fromHelper_ = -1;
};

#endif

}  // namespace

bool PdfAvailable() {
#ifdef _WIN32
    // The Windows velmora-calc is built without the report view.
    return false;
#else
    const std::filesystem::path path = HelperPath();
    return !path.empty() && ::access(path.c_str(), X_OK) == 0;
#endif
}

void WritePdfReport(const std::string& path, const std::string& rtf) {
#ifdef _WIN32
    (void)path;
    (void)rtf;
    throw std::runtime_error("эта сборка не умеет записывать PDF");
#else
    static PdfHelper helper;
    WriteFileAtomic(path, helper.render(rtf));
#endif
}

}  // namespace velmora::cli
