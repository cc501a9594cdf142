#pragma once

#include <string>

#include "core/platform/Regional.h"

namespace velmora::test {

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
