#pragma once

#include <stdexcept>
#include <string>

namespace velmora {

// A text that cannot be turned into a number even after normalisation.
// The message is Russian and quotes the offending text.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& message) : std::runtime_error(message) {}
};

// A file that cannot be read or written; the message names the file and the reason.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& path, const std::string& reason);
    // A message that is a whole sentence of its own rather than "file: reason".
    FileError(const std::string& path, const std::string& reason, const std::string& message);
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

}  // namespace velmora
