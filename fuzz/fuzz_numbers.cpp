// Any text typed into a field: normalising and converting either gives a number
// or a ConversionError; every formatter takes the number; field texts read back.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/platform/Errors.h"
#include "core/platform/Regional.h"
#include "core/report/NumFormat.h"
#include "core/report/ReportRtf.h"

namespace {
// Field texts carry 15 significant digits (or every digit, beyond the general
// format's range), so reading one back agrees to that precision.
bool ReadsBack(double x) {
    const double y = velmora::ReadInputNum(velmora::InputFieldText(x));
    return std::fabs(y - x) <= 1e-14 * std::fabs(x);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    velmora::regional::SetDS(data[0] & 1 ? ',' : '.');
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    (void)velmora::RTFEscape(text);
    try {
        (void)velmora::TextToInt(velmora::SignedDigits(text));
    } catch (const velmora::ConversionError&) {
    }
    try {
        (void)velmora::TextToFloat(text);
    } catch (const velmora::ConversionError&) {
    }
    double x = 0;
    try {
        x = velmora::ReadInputNum(text);
    } catch (const velmora::ConversionError&) {
        return 0;
    }
    (void)velmora::RepNum2(x);
    (void)velmora::RepNum6(x);
    (void)velmora::RepFix2(x);
    (void)velmora::RepRoundInt(x);
    (void)velmora::GeneralFormat(x);
    if (size >= 9) {
        double raw;
        std::memcpy(&raw, data + 1, sizeof raw);
        (void)velmora::RepNum4(raw);
        (void)velmora::RepFix2(raw);
        if (std::isfinite(raw) && !ReadsBack(raw)) __builtin_trap();
    }
    if (!ReadsBack(x)) __builtin_trap();
    return 0;
}
