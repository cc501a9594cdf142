// Any bytes as a project file: parsing, every getter and a write-back never fail.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/platform/Errors.h"
#include "core/platform/IniFile.h"
#include "core/report/NumFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmora::IniFile ini;
    try {
        ini = velmora::IniFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const velmora::FileError&) {
        return 0;  // more sections or lines than any project: refused
    }
    for (const auto& section : ini.Sections()) {
        bool first = true;
        for (const auto& key : ini.Keys(section)) {
            const int n = ini.ReadInteger(section, key, 0);
            // A flag is an integer against 0: the first key of a section reaches all of it.
            if (first && ini.ReadBool(section, key, false) != (n != 0)) __builtin_trap();
            first = false;
            (void)velmora::IniReadNum(ini, section, key, 0.0);
        }
    }
    const std::string once = ini.Serialize();
    if (velmora::IniFile::Parse(once).Serialize() != once) __builtin_trap();
    return 0;
}
