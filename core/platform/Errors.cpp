/*
 * Constructs FileError in two ways: the first builds its message as the quoted path followed by
 * the reason, and the second takes the whole message as given; both keep the path and the reason.
 */
#include "core/platform/Errors.h"

namespace velmora {

FileError::FileError(const std::string& path, const std::string& reason)
    : std::runtime_error("Файл \"" + path + "\": " + reason), path_(path), reason_(reason) {}

FileError::FileError(const std::string& path, const std::string& reason, const std::string& message)
    : std::runtime_error(message), path_(path), reason_(reason) {}

}  // namespace velmora
