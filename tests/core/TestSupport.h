#pragma once

#include <filesystem>
#include <random>
#include <string>

#include "core/platform/Regional.h"

namespace velmora::test {

// A new folder in the temporary folder, its name made unique: runs of other users
// or at the same time never meet in it (nor in what an earlier run left).
inline std::filesystem::path NewTempFolder(const std::string& name) {
    static std::mt19937_64 gen{std::random_device{}()};
    std::filesystem::path dir;
    do {
        dir = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(gen() % 1000000000));
    } while (!std::filesystem::create_directories(dir));
    return dir;
}

// Sets the decimal separator for the lifetime of the object.
class ScopedDS {
public:
    explicit ScopedDS(char ds) : old_(regional::DS()) { regional::SetDS(ds); }
    ~ScopedDS() { regional::SetDS(old_); }
    ScopedDS(const ScopedDS&) = delete;
    ScopedDS& operator=(const ScopedDS&) = delete;

private:
    char old_;
};

// Replaces every "," of a text written for DS = "," by the given separator.
inline std::string WithDS(std::string text, char ds) {
    for (char& c : text)
        if (c == ',') c = ds;
    return text;
}

}  // namespace velmora::test
