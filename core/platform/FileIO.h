#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace velmora {

// Paths travel through the core as UTF-8 text.
std::filesystem::path PathFromUtf8(const std::string& path);

// Larger inputs are refused rather than read: no project or report comes near it.
constexpr std::uintmax_t kMaxInputFileBytes = std::uintmax_t{64} << 20;

// The whole file as bytes; FileError when it cannot be read, is not a regular
// file (a device, a FIFO, a folder) or is larger than maxBytes.
std::string ReadWholeFile(const std::string& path, std::uintmax_t maxBytes = kMaxInputFileBytes);

// Whether both names lead to one file (the same device and inode, so also
// through links); false when either does not exist.
bool SameFile(const std::string& a, const std::string& b);

// Writes the bytes to a temporary file beside the target and renames it over the
// target only once everything is written and flushed, so a failed save leaves the
// old file. A symbolic link is written through (the link stays); a read-only
// target is refused. FileError when it cannot be written.
void WriteFileAtomic(const std::string& path, const std::string& bytes);

}  // namespace velmora
