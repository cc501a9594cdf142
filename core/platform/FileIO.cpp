/*
 * Reads and writes whole files with paths carried as UTF-8 strings, and turns system errors into
 * Russian reasons thrown as FileError. ReadWholeFile refuses folders, non-regular files and files
 * above maxBytes. WriteFileAtomic follows symbolic links to the real target, creates a uniquely
 * named temporary file in the same folder, writes and flushes it, then renames it over the target;
 * on any failure the temporary is removed and the target is left as it was. On POSIX the
 * replacement also takes the owner, group and mode of the replaced file. Windows and POSIX each
 * have their own read and write, while the path and name helpers are shared.
 */
#include "core/platform/FileIO.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/platform/Errors.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {
std::string Reason(int err) {
    switch (err) {
        // Common errno values get fixed Russian texts; any other value falls back to strerror.
        case ENOENT: return "файл или папка не найдены";
        case EACCES:
        case EPERM: return "доступ запрещён";
        case ENOSPC: return "на диске нет места";
        case EISDIR: return "это папка, а не файл";
        case EROFS: return "носитель только для чтения";
        case ENAMETOOLONG: return "слишком длинное имя файла";
        case ENOTDIR: return "часть пути не является папкой";
        case ELOOP: return "слишком много символических ссылок по пути к файлу";
        default: return std::strerror(err);
    }
}

std::string Reason(const std::error_code& ec) {
    // Codes of the generic or system category go through the errno table; any other category uses
    // its own message.
    if (ec.category() == std::generic_category() || ec.category() == std::system_category())
        return Reason(ec.value());
    return ec.message();
}

const char* const kNotRegular = "это не обычный файл (устройство, канал или сокет)";
const char* const kReadOnly = "файл только для чтения, он не заменён; снимите этот атрибут или сохраните под другим именем";
const char* const kNoWriteRight = "нет права на запись в этот файл, он не заменён; сохраните под другим именем";
const char* const kOtherOwner =
    "файл принадлежит другому пользователю, и замена сменила бы его владельца; он не заменён, сохраните под другим именем";

std::string TooLarge(std::uintmax_t maxBytes) {
    // The shift gives whole MiB rounded down, e.g. 10485760 bytes reads as 10.
    return "файл больше " + std::to_string(maxBytes >> 20) + " МБ, такой файл не читается";
}

// A symbolic link is saved through: the file it points to is replaced and the
// link stays. Relative links resolve against the folder of the link.
fs::path FollowLinks(const std::string& path, fs::path p) {
    // After 40 hops that still end on a link, the path is reported with ELOOP's reason.
    for (int depth = 0; depth < 40; ++depth) {
        std::error_code ec;
        // An error from is_symlink, such as a missing file, counts as no link, so a new file is
        // written at that path.
        if (!fs::is_symlink(p, ec)) return p;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) throw FileError(path, Reason(ec));
        // For example, a link /a/b/x pointing to ../c resolves to /a/b/../c; the result is not
        // normalised.
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    throw FileError(path, Reason(ELOOP));
}

// A short name beside the target, so that any name valid for the target also
// leaves room for the temporary one.
fs::path TemporaryName(const fs::path& folder) {
    // Each thread seeds its own generator once, so concurrent saves do not share its state.
    static thread_local std::mt19937_64 gen{std::random_device{}()};
    const char* const digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string name = ".velmora-";
    for (int i = 0; i < 8; ++i) name += digits[gen() % 36];
    name += ".tmp";
    // A bare file name has an empty parent, and its temporary goes into the current folder.
    return folder.empty() ? fs::path(name) : folder / name;
}

#ifdef _WIN32
int ErrnoOf(DWORD err) {
    switch (err) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE: return ENOENT;
        case ERROR_ACCESS_DENIED: return EACCES;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return ENOSPC;
        case ERROR_WRITE_PROTECT: return EROFS;
        case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
        case ERROR_DIRECTORY: return ENOTDIR;
        // Any code not in the table becomes EIO, which WinReason reports with the raw Windows
        // number.
        default: return EIO;
    }
}

std::string WinReason(DWORD err) {
    const int e = ErrnoOf(err);
    return e == EIO ? "ошибка Windows " + std::to_string(err) : Reason(e);
}
#endif
}  // namespace

// The bytes are reinterpreted as char8_t, so the path is read as UTF-8 whatever the locale.
fs::path PathFromUtf8(const std::string& path) { return fs::path(std::u8string(path.begin(), path.end())); }

std::string Utf8FromPath(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// This returns the path that a save would actually replace, after following links.
std::string WriteTarget(const std::string& path) {
    return Utf8FromPath(FollowLinks(path, PathFromUtf8(path)));
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    const bool same = fs::equivalent(PathFromUtf8(a), PathFromUtf8(b), ec);
    // Any error, such as a missing file, counts as not the same file.
    return !ec && same;
}

#ifdef _WIN32

std::string ReadWholeFile(const std::string& path, std::uintmax_t maxBytes) {
    const auto p = PathFromUtf8(path);
    std::error_code ec;
    const auto st = fs::status(p, ec);
    // Any status error is reported as a missing file.
    if (ec || !fs::exists(st)) throw FileError(path, Reason(ENOENT));
    if (fs::is_directory(st)) throw FileError(path, Reason(EISDIR));
    if (!fs::is_regular_file(st)) throw FileError(path, kNotRegular);
    const auto size = fs::file_size(p, ec);
    if (ec) throw FileError(path, Reason(ec));
    if (size > maxBytes) throw FileError(path, TooLarge(maxBytes));
    std::ifstream in(p, std::ios::binary);
    // A failed open is reported as access denied.
    if (!in) throw FileError(path, Reason(EACCES));
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    // The buffer shrinks to what was read, in case the file shrank after its size was taken.
    bytes.resize(static_cast<size_t>(in.gcount()));
    // Only bad() is an error; a short read that sets eof or fail is kept.
    if (in.bad()) throw FileError(path, Reason(EIO));
    return bytes;
}

void WriteFileAtomic(const std::string& path, const std::string& bytes) {
    const fs::path target = FollowLinks(path, PathFromUtf8(path));
    const DWORD attrs = GetFileAttributesW(target.c_str());
    const bool exists = attrs != INVALID_FILE_ATTRIBUTES;
    if (exists && (attrs & FILE_ATTRIBUTE_DIRECTORY)) throw FileError(path, Reason(EISDIR));
    // A file with the read-only attribute is refused before anything is created.
    if (exists && (attrs & FILE_ATTRIBUTE_READONLY)) throw FileError(path, kReadOnly);

    fs::path temp;
    HANDLE h = INVALID_HANDLE_VALUE;
    // CREATE_NEW fails on a taken name, which leads to another attempt with a new random name; any
    // other error throws at once.
    for (int attempt = 0; attempt < 100 && h == INVALID_HANDLE_VALUE; ++attempt) {
        temp = TemporaryName(target.parent_path());
        h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) throw FileError(path, WinReason(GetLastError()));
    }
    // All 100 names were taken.
    if (h == INVALID_HANDLE_VALUE) throw FileError(path, Reason(EEXIST));
    // fail closes the handle if it is still open, removes the temporary and throws.
    const auto fail = [&](DWORD err) {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
        DeleteFileW(temp.c_str());
        throw FileError(path, WinReason(err));
    };
    size_t done = 0;
    while (done < bytes.size()) {
        // WriteFile takes a DWORD count, so the data goes in chunks of at most 1 GiB.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        // A write of zero bytes also counts as a failure.
        if (!WriteFile(h, bytes.data() + done, chunk, &written, nullptr) || written == 0) fail(GetLastError());
        done += written;
    }
    if (!FlushFileBuffers(h)) fail(GetLastError());
    const HANDLE closing = h;
    // h is cleared before closing, so a failed close does not make fail close it a second time.
    h = INVALID_HANDLE_VALUE;
    if (!CloseHandle(closing)) fail(GetLastError());
    // The file is flushed and closed before the move, so the name points to complete data.
    if (!MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD err = GetLastError();
        DeleteFileW(temp.c_str());
        // An existing, writable file that cannot be replaced is held open by another program.
        if (exists && (err == ERROR_SHARING_VIOLATION || err == ERROR_LOCK_VIOLATION || err == ERROR_ACCESS_DENIED))
            throw FileError(path, "файл открыт в другой программе",
                            "Файл \"" + path + "\" открыт в другой программе (например, в Word). Закройте его и сохраните снова.");
        throw FileError(path, WinReason(err));
    }
}

#else

std::string ReadWholeFile(const std::string& path, std::uintmax_t maxBytes) {
    // Not blocking on open: a FIFO is refused below instead of waiting for a writer.
    const int fd = ::open(PathFromUtf8(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Closer closes the descriptor on every exit, the throws included.
    if (fd < 0) throw FileError(path, Reason(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw FileError(path, Reason(errno));
    if (S_ISDIR(st.st_mode)) throw FileError(path, Reason(EISDIR));
    if (!S_ISREG(st.st_mode)) throw FileError(path, kNotRegular);
    // The cap is checked on the size fstat reports, before any memory is allocated.
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) throw FileError(path, TooLarge(maxBytes));
    // One byte more than the size: the end of the file is seen without growing (and
    // so copying) the buffer.
    std::string bytes(static_cast<size_t>(st.st_size) + 1, '\0');
    size_t done = 0;
    for (;;) {
        // A full buffer means the file is larger than fstat said. For example, with maxBytes = 100
        // and a 50-byte file, the buffer of 51 fills, grows to min(51 + 65536, 101) = 101, and
        // filling that throws on the next pass.
        if (done == bytes.size()) {
            // The file may have grown since fstat; it still may not pass the cap.
            if (bytes.size() >= maxBytes + 1) throw FileError(path, TooLarge(maxBytes));
            bytes.resize(std::min<std::uintmax_t>(bytes.size() + 65536, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A read interrupted by a signal is repeated.
            if (errno == EINTR) continue;
            throw FileError(path, Reason(errno));
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    if (done > maxBytes) throw FileError(path, TooLarge(maxBytes));
    bytes.resize(done);
    return bytes;
}

void WriteFileAtomic(const std::string& path, const std::string& bytes) {
    const fs::path target = FollowLinks(path, PathFromUtf8(path));
    struct stat old {};
    // Any stat failure is taken as a missing file, and the file is then written new.
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode)) throw FileError(path, Reason(EISDIR));
        if (!S_ISREG(old.st_mode)) throw FileError(path, kNotRegular);
        // A file marked read-only stays so, also for an administrator.
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) throw FileError(path, kReadOnly);
        // Whose file it is decides, not the mode alone: another user's 0644 file
        // in a folder open to all is not this user's to replace.
        if (::access(target.c_str(), W_OK) != 0)
            throw FileError(path, errno == EACCES || errno == EPERM ? kNoWriteRight : Reason(errno));
    }
    const fs::path folder = target.parent_path();

    fs::path temp;
    int fd = -1;
    // O_EXCL makes a taken name fail with EEXIST, which leads to another attempt; the mode 0666 is
    // further limited by the umask.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = TemporaryName(folder);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) throw FileError(path, Reason(errno));
    }
    if (fd < 0) throw FileError(path, Reason(EEXIST));
    // fail closes the descriptor if it is still open, unlinks the temporary and throws.
    const auto fail = [&](const std::string& reason) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        throw FileError(path, reason);
    };
    if (exists) {
        // The replacement keeps the owner, group and permissions of the file it
        // replaces. The owner first: changing it clears the set-id bits.
        struct stat mine {};
        if (::fstat(fd, &mine) != 0) fail(Reason(errno));
        // chown runs only when owner or group differ; a failure is fatal only when the owner
        // differs, since that would change who owns the file.
        if ((mine.st_uid != old.st_uid || mine.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
            if (mine.st_uid != old.st_uid) fail(kOtherOwner);
            // A group this user is not in: the file gets the user's group.
        }
        // Where modes are fixed by the file system (FAT), the old file has that mode too.
        if (::fchmod(fd, old.st_mode & 07777) != 0) {
            const int err = errno;
            // A failed fchmod is tolerated when the mode already matches the old one.
            if (::fstat(fd, &mine) != 0 || (mine.st_mode & 07777) != (old.st_mode & 07777)) fail(Reason(err));
        }
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes is reported as EIO.
        if (n <= 0) fail(Reason(n < 0 ? errno : EIO));
        done += static_cast<size_t>(n);
    }
    // EINVAL, returned where the descriptor does not support syncing, is not treated as a failure.
    if (::fsync(fd) != 0 && errno != EINVAL) fail(Reason(errno));
    const int closing = fd;
    // fd is cleared before closing, so a failed close does not make fail close it again.
    fd = -1;
    if (::close(closing) != 0) fail(Reason(errno));
    // The rename replaces the target in one step; if it fails, fail removes the temporary and the
    // target is unchanged.
    if (::rename(temp.c_str(), target.c_str()) != 0) fail(Reason(errno));
    // The rename itself lives in the folder: flush it too.
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure to open or sync the folder is ignored, since the new file is already in place.
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
}

#endif

std::string SafeFileName(std::string_view text) {
    // Each of the nine characters below becomes a space, e.g. "a:b?c" gives "a b c"; every other
    // byte is kept.
    std::string out(text);
    for (char& c : out) {
        switch (c) {
            case '"': case '*': case '/': case ':': case '<': case '>': case '?': case '\\': case '|':
                c = ' ';
                break;
            default: break;
        }
    }
    return out;
}

std::string ParentFolder(std::string_view path, char delimiter) {
    std::string_view p = path;
    // One trailing delimiter is dropped first, so "C:\a\b\" with '\\' gives "C:\a\"; a name with
    // no delimiter gives an empty string.
    if (!p.empty() && p.back() == delimiter) p.remove_suffix(1);
    const size_t pos = p.rfind(delimiter);
    if (pos == std::string_view::npos) return {};
    return std::string(p.substr(0, pos + 1));
}

}  // namespace velmora
