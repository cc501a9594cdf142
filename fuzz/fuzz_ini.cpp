// Any bytes as a project file: parsing, every getter and a write-back never fail.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/platform/IniFile.h"
#include "core/report/NumFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const velmora::IniFile ini = velmora::IniFile::Parse(text);
    for (const auto& section : ini.Sections()) {
        for (const auto& key : ini.Keys(section)) {
            (void)ini.ReadInteger(section, key, 0);
            (void)ini.ReadBool(section, key, false);
            (void)velmora::IniReadNum(ini, section, key, 0.0);
        }
    }
    const std::string once = ini.Serialize();
    if (velmora::IniFile::Parse(once).Serialize() != once) __builtin_trap();
    return 0;
}
