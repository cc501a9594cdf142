#include "core/platform/FileIO.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

#include "core/platform/Errors.h"

namespace velmora {

namespace {
std::string Reason(int err) {
    switch (err) {
        case ENOENT: return "файл или папка не найдены";
        case EACCES:
        case EPERM: return "доступ запрещён";
        case ENOSPC: return "на диске нет места";
        case EISDIR: return "это папка, а не файл";
        case EROFS: return "носитель только для чтения";
        case ENAMETOOLONG: return "слишком длинное имя файла";
        case ENOTDIR: return "часть пути не является папкой";
        default: return std::strerror(err);
    }
}

std::string Reason(const std::error_code& ec) {
    if (ec.category() == std::generic_category() || ec.category() == std::system_category())
        return Reason(ec.value());
    return ec.message();
}
}  // namespace

std::filesystem::path PathFromUtf8(const std::string& path) {
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

std::string ReadWholeFile(const std::string& path) {
    const auto p = PathFromUtf8(path);
    std::error_code ec;
    if (std::filesystem::is_directory(p, ec)) throw FileError(path, Reason(EISDIR));
    errno = 0;
    std::ifstream in(p, std::ios::binary);
    if (!in) throw FileError(path, Reason(errno ? errno : ENOENT));
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw FileError(path, Reason(errno ? errno : EIO));
    return bytes;
}

void WriteFileAtomic(const std::string& path, const std::string& bytes) {
    const auto target = PathFromUtf8(path);
    std::random_device rd;
    auto temp = target;
    temp += ".tmp" + std::to_string(rd() % 1000000);
    {
        errno = 0;
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw FileError(path, Reason(errno ? errno : EACCES));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            const int err = errno ? errno : EIO;
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            throw FileError(path, Reason(err));
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        throw FileError(path, Reason(ec));
    }
}

}  // namespace velmora
