#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

// Paths travel through the core as UTF-8 text.
std::filesystem::path PathFromUtf8(const std::string& path);
std::string Utf8FromPath(const std::filesystem::path& path);

// Larger inputs are refused rather than read: no project or report comes near it.
constexpr std::uintmax_t kMaxInputFileBytes = std::uintmax_t{64} << 20;

// The whole file as bytes; FileError when it cannot be read, is not a regular
// file (a device, a FIFO, a folder) or is larger than maxBytes.
std::string ReadWholeFile(const std::string& path, std::uintmax_t maxBytes = kMaxInputFileBytes);

// Whether both names lead to one file (the same device and inode, so also
// through links); false when either does not exist.
bool SameFile(const std::string& a, const std::string& b);

// The file a write to path replaces: symbolic links followed (a relative one
// against the folder of the link); path itself when it is no link. FileError on
// a loop of links.
std::string WriteTarget(const std::string& path);

// Writes the bytes to a temporary file beside the target and renames it over the
// target only once everything is written and flushed, so a failed save leaves the
// old file. A symbolic link is written through (the link stays). A target marked
// read-only, or one this user may not write, is refused; a replaced file keeps
// its owner and permissions (refused when its owner could not be kept). Every file
// the program writes goes through here. FileError when it cannot be written.
void WriteFileAtomic(const std::string& path, const std::string& bytes);

// ---- file names --------------------------------------------------------------

// Each of  " * / : < > ? \ |  becomes one blank.
std::string SafeFileName(std::string_view text);

// The path up to and including the delimiter before its last component
// (a trailing delimiter is ignored); empty when there is none.
std::string ParentFolder(std::string_view path, char delimiter = '\\');

}  // namespace velmora
