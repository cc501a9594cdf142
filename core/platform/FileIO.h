#pragma once

#include <filesystem>
#include <string>

namespace velmora {

// Paths travel through the core as UTF-8 text.
std::filesystem::path PathFromUtf8(const std::string& path);

// The whole file as bytes; FileError when it cannot be read.
std::string ReadWholeFile(const std::string& path);

// Writes the bytes to a temporary file beside the target and renames it over the
// target only once everything is written, so a failed save leaves the old file.
// FileError when it cannot be written.
void WriteFileAtomic(const std::string& path, const std::string& bytes);

}  // namespace velmora
