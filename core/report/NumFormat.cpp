#include "core/report/NumFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "core/platform/Errors.h"
#include "core/platform/IniFile.h"
#include "core/platform/Regional.h"

namespace velmora {

using regional::DS;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

thread_local NonFiniteWatch* tWatch = nullptr;

std::string NonFinite(double x) {
    if (tWatch) tWatch->add();
    if (std::isnan(x)) return "NaN";
    return x > 0 ? "+Inf" : "-Inf";
}

std::string Quote(std::string_view text) { return "\"" + std::string(text) + "\""; }

// SignificantDigits from the exact decimal expansion: 40 exact digits are
// enough to decide every rounding of up to 17 digits.
void ExactSignificantDigits(double x, int count, std::string& digits, int& exponent) {
    char buf[128];
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x), std::chars_format::scientific, 40);
    *res.ptr = '\0';
    std::string all;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (IsDigit(*p)) all += *p;
    exponent = std::atoi(p + 1);
    digits = all.substr(0, count);
    if (all[count] >= '5') {
        int i = count - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[i];
        }
    }
}

// The decimal digits of |x| rounded to `count` significant digits, half away
// from zero, with the decimal exponent of the first digit. x must be finite
// and non-zero.
void SignificantDigits(double x, int count, std::string& digits, int& exponent) {
    // The shortest digits S that read back as x lie so close to x that no
    // midpoint of count digits separates them, unless S is such a midpoint
    // itself (count + 1 digits ending in 5): then the exact digits decide.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
    std::string all;
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (IsDigit(*p)) all += *p;
    const int n = static_cast<int>(all.size());
    if (n == count + 1 && all.back() == '5') {
        ExactSignificantDigits(x, count, digits, exponent);
        return;
    }
    std::from_chars(p + (p < res.ptr && p[1] == '+' ? 2 : 1), res.ptr, exponent);
    if (n <= count) {
        digits = all + std::string(count - n, '0');
        return;
    }
    digits = all.substr(0, count);
    if (all[count] >= '5') {
        int i = count - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[i];
        }
    }
}

std::string StripTrailingZeros(std::string s) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

constexpr std::uint64_t kPow10[20] = {1ull,
                                      10ull,
                                      100ull,
                                      1000ull,
                                      10000ull,
                                      100000ull,
                                      1000000ull,
                                      10000000ull,
                                      100000000ull,
                                      1000000000ull,
                                      10000000000ull,
                                      100000000000ull,
                                      1000000000000ull,
                                      10000000000000ull,
                                      100000000000000ull,
                                      1000000000000000ull,
                                      10000000000000000ull,
                                      100000000000000000ull,
                                      1000000000000000000ull,
                                      10000000000000000000ull};

// 10^-6 .. 10^20 as the nearest doubles: kPow10Double[e + 6] is about 10^e.
constexpr double kPow10Double[27] = {1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,
                                     1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20};

#ifdef __SIZEOF_INT128__
__extension__ typedef unsigned __int128 Wide;
#endif

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The n lowest decimal digits of v, leading zeros kept, written to end - n .. end - 1.
template <class Unsigned>
void WritePairs(char* end, Unsigned v, int n) {
    while (n >= 2) {
        const auto pair = static_cast<unsigned>(v % 100);
        v /= 100;
        end -= 2;
        std::memcpy(end, kPairs + 2 * pair, 2);
        n -= 2;
    }
    if (n == 1) end[-1] = static_cast<char>('0' + v);
}

// The count decimal digits of r < 10^count, leading zeros kept; in 32-bit steps where
// the number allows it (the common case: 6 or 15 digits).
void WriteDigits(char* digits, std::uint64_t r, int count) {
    if (count <= 9) {
        WritePairs(digits + count, static_cast<std::uint32_t>(r), count);
    } else if (count <= 17) {
        const std::uint64_t high = r / 100000000;
        WritePairs(digits + count, static_cast<std::uint32_t>(r - high * 100000000), 8);
        WritePairs(digits + count - 8, static_cast<std::uint32_t>(high), count - 8);
    } else {
        WritePairs(digits + count, r, count);
    }
}

// SignificantDigits in integer arithmetic for the numbers the fixed notation shows
// (decimal exponents -5 .. count-1): |x| = m * 2^q times 10^k is an exact 128-bit
// product, so the rounding half away from zero is decided exactly. False for any
// other number (and where the compiler has no 128-bit integers).
bool ExactFixedDigits(double ax, int count, char* digits, int& exponent) {
#ifdef __SIZEOF_INT128__
    std::uint64_t bits;
    std::memcpy(&bits, &ax, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0 || biased == 0x7FF) return false;
    const std::uint64_t m = (bits & ((1ull << 52) - 1)) | (1ull << 52);
    const int shift = 1075 - biased;  // |x| = m / 2^shift
    // floor(log10 |x|): from the binary exponent to within one, then by one
    // comparison; the exact test below has the last word.
    const int binary = biased - 1023;
    int e = (binary * 1233) >> 12;
    if (e >= -6 && e < 20 && ax >= kPow10Double[e + 7]) ++e;
    Wide whole = 0;
    bool roundUp = false;  // the dropped part is at least half a unit of the last digit
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = count - 1 - e;
        if (e < -5 || k > 19 || k < -19 || shift > 126) return false;
        if (k >= 0) {
            if (shift <= 0) return false;
            // |x| * 10^k = product / 2^shift: the bit just below the units decides.
            const Wide halves = (static_cast<Wide>(m) * kPow10[k]) >> (shift - 1);
            whole = halves >> 1;
            roundUp = (halves & 1) != 0;
        } else {
            // More whole digits than significant ones: |x| / 10^-k, exactly, by division
            // (the divisor is even, so half of it is exact).
            Wide num = m;
            Wide den = kPow10[-k];
            if (shift >= 0) {
                if (shift > 63) return false;
                den <<= shift;
            } else {
                if (-shift > 74) return false;
                num <<= -shift;
            }
            whole = num / den;
            roundUp = num % den >= den / 2;
        }
        if (whole < kPow10[count - 1]) {
            --e;
        } else if (whole >= kPow10[count]) {
            ++e;
        } else {
            break;
        }
    }
    if (whole < kPow10[count - 1] || whole >= kPow10[count]) return false;
    std::uint64_t r = static_cast<std::uint64_t>(whole) + (roundUp ? 1 : 0);
    if (r == kPow10[count]) {
        r = kPow10[count - 1];
        ++e;
    }
    WriteDigits(digits, r, count);
    exponent = e;
    return true;
#else
    (void)ax;
    (void)count;
    (void)digits;
    (void)exponent;
    return false;
#endif
}

// Room WriteSignificant needs at out: digits are copied in fixed-size blocks.
constexpr size_t kSignificantRoom = 64;

// Step 1 of the report number algorithm: G significant digits, fixed for
// exponents -5 <= e < G, else scientific. Written to out (kSignificantRoom bytes);
// returns the length. separatorAt is where DS stands, -1 when it does not; an
// exponent form or a non-finite value gives -2.
size_t WriteSignificant(char* out, double x, int g, int& separatorAt) {
    separatorAt = -2;
    if (!std::isfinite(x)) {
        const std::string text = NonFinite(x);
        std::memcpy(out, text.data(), text.size());
        return text.size();
    }
    separatorAt = -1;
    if (x == 0) {
        out[0] = '0';
        return 1;
    }
    // g <= 17 digits, then slack for the block copies below.
    char digits[48];
    int e = 0;
    if (!ExactFixedDigits(std::fabs(x), g, digits, e)) {
        std::string all;
        SignificantDigits(x, g, all, e);
        std::memcpy(digits, all.data(), static_cast<size_t>(g));
    }
    char* p = out;
    if (x < 0) *p++ = '-';
    const char ds = DS();
    if (e >= -5 && e < g) {
        const int whole = e >= 0 ? e + 1 : 0;
        int last = g;
        while (last > whole && digits[last - 1] == '0') --last;
        // Blocks of 24 bytes (more than g): only the digits wanted are kept, the rest of
        // a block is overwritten or beyond the returned length.
        if (e >= 0) {
            std::memcpy(p, digits, 24);
            p += whole;
            if (last > whole) {
                separatorAt = static_cast<int>(p - out);
                *p++ = ds;
                std::memcpy(p, digits + whole, 24);
                p += last - whole;
            }
        } else {
            *p++ = '0';
            separatorAt = static_cast<int>(p - out);
            *p++ = ds;
            std::memcpy(p, "0000", 4);
            p += -e - 1;
            std::memcpy(p, digits, 24);
            p += last;
        }
        return static_cast<size_t>(p - out);
    }
    separatorAt = -2;
    int last = g;
    while (last > 1 && digits[last - 1] == '0') --last;
    *p++ = digits[0];
    if (last > 1) {
        *p++ = ds;
        for (int i = 1; i < last; ++i) *p++ = digits[i];
    }
    *p++ = 'E';
    p = std::to_chars(p, out + kSignificantRoom, e).ptr;
    return static_cast<size_t>(p - out);
}

// The significant format with the fraction cut to n decimals.
std::string RepNumUncached(double x, int g, int n) {
    char buf[kSignificantRoom];
    int separatorAt = 0;
    size_t size = WriteSignificant(buf, x, g, separatorAt);
    if (separatorAt >= 0) size = std::min(size, static_cast<size_t>(separatorAt + 1 + n));
    return std::string(buf, size);
}

// A report writes the same values again and again (the air's density and temperature
// in every segment, a segment's pressure in its own lines and the next one's), so the
// last texts made are kept, per thread, by value, digits, decimals and separator.
struct RepNumEntry {
    std::uint64_t bits = 0;
    std::uint32_t form = 0;  // g, n and DS; 0: empty
    std::uint32_t size = 0;
    char text[24] = {};
};
constexpr size_t kRepNumSlots = 256;
thread_local RepNumEntry tRepNums[kRepNumSlots];

std::string RepNum(double x, int g, int n) {
    if (!std::isfinite(x)) return RepNumUncached(x, g, n);  // counted by NonFiniteWatch each time
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const std::uint32_t form = static_cast<std::uint32_t>(g) << 16 | static_cast<std::uint32_t>(n) << 8 |
                               static_cast<unsigned char>(DS());
    const std::uint64_t h = (bits ^ form) * 0x9E3779B97F4A7C15ull;
    RepNumEntry& e = tRepNums[static_cast<size_t>(h >> 56) % kRepNumSlots];
    if (e.form == form && e.bits == bits) return std::string(e.text, e.size);
    std::string text = RepNumUncached(x, g, n);
    if (text.size() <= sizeof e.text) {
        e.bits = bits;
        e.form = form;
        e.size = static_cast<std::uint32_t>(text.size());
        std::memcpy(e.text, text.data(), text.size());
    }
    return text;
}

// Plain decimal notation of digits d1 d2 ... with the first digit's exponent e.
std::string PlainDecimal(bool negative, const std::string& digits, int e) {
    std::string intPart, frac;
    if (e >= 0) {
        if (static_cast<int>(digits.size()) > e + 1) {
            intPart = digits.substr(0, e + 1);
            frac = digits.substr(e + 1);
        } else {
            intPart = digits + std::string(e + 1 - digits.size(), '0');
        }
    } else {
        intPart = "0";
        frac = std::string(-e - 1, '0') + digits;
    }
    frac = StripTrailingZeros(frac);
    return (negative ? "-" : "") + intPart + (frac.empty() ? "" : std::string(1, DS()) + frac);
}

std::string Filter(std::string_view text, bool allowLeadingMinus) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c) || (allowLeadingMinus && i == 0 && c == '-')) out += c;
    }
    return out.empty() ? "0" : out;
}

}  // namespace

std::string NormNumText(std::string_view text) {
    std::string out;
    bool separatorSeen = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            out += c;
        } else if (c == '.' || c == ',') {
            if (!separatorSeen) out += DS();
            separatorSeen = true;
        } else if (c == '-' && i == 0) {
            out += c;
        }
    }
    if (out.empty()) return "0";
    if (out == "-") return "-0";
    return out;
}

namespace {
enum class FloatParse { Ok, NotNumber, TooLarge };

// TextToFloat's rules without throwing: a damaged project file can hold a text
// that is no number in every key, and an exception apiece costs far more than
// the reading. With anySeparator both "." and "," separate the fraction (as a
// project file is read), else only DS does.
FloatParse ParseFloat(std::string_view text, double& value, bool anySeparator = false) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::string_view s = text;
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);

    // The syntax is checked first; the number is then read in place, and copied
    // only when its separator is not the '.' from_chars takes.
    size_t i = 0;
    const bool plus = !s.empty() && s[0] == '+';
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    size_t mantissaDigits = 0;
    while (i < s.size() && IsDigit(s[i])) { ++i; ++mantissaDigits; }
    size_t separator = std::string_view::npos;
    if (i < s.size() && (anySeparator ? s[i] == '.' || s[i] == ',' : s[i] == DS())) {
        separator = i++;
        while (i < s.size() && IsDigit(s[i])) { ++i; ++mantissaDigits; }
    }
    if (mantissaDigits == 0) return FloatParse::NotNumber;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) negativeExponent = s[i++] == '-';
        size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) { ++i; ++expDigits; }
        if (expDigits == 0) return FloatParse::NotNumber;
    }
    if (i != s.size()) return FloatParse::NotNumber;

    // from_chars takes no leading '+'.
    std::string_view number = plus ? s.substr(1) : s;
    char small[32];
    std::string large;
    if (separator != std::string_view::npos && s[separator] != '.') {
        char* copy = small;
        if (number.size() > sizeof small) {
            large.assign(number);
            copy = large.data();
        } else {
            std::memcpy(small, number.data(), number.size());
        }
        copy[separator - (plus ? 1 : 0)] = '.';
        number = std::string_view(copy, number.size());
    }
    const char* begin = number.data();
    const char* end = begin + number.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large is no number the program can use.
        if (!negativeExponent) return FloatParse::TooLarge;
        value = number.front() == '-' ? -0.0 : 0.0;
        return FloatParse::Ok;
    }
    if (ec != std::errc() || ptr != end) return FloatParse::NotNumber;
    return FloatParse::Ok;
}
}  // namespace

double TextToFloat(std::string_view text) {
    double value = 0;
    switch (ParseFloat(text, value)) {
        case FloatParse::Ok: return value;
        case FloatParse::TooLarge: throw ConversionError(Quote(text) + " — слишком большое число");
        case FloatParse::NotNumber: break;
    }
    throw ConversionError(Quote(text) + " не является числом");
}

double ReadInputNum(std::string_view controlText) { return TextToFloat(NormNumText(controlText)); }

std::string DigitsOnly(std::string_view text) { return Filter(text, false); }
std::string SignedDigits(std::string_view text) { return Filter(text, true); }

std::int32_t TextToInt(std::string_view text) {
    std::string_view s = text;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    std::int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size())
        throw ConversionError(Quote(text) + " не является целым числом");
    return value;
}

double IniNumText(std::string_view text, double def) {
    double value = 0;
    return !text.empty() && ParseFloat(text, value, true) == FloatParse::Ok ? value : def;
}

double IniReadNum(const IniFile& ini, std::string_view section, std::string_view key, double def) {
    const std::string* text = ini.FindValue(section, key);
    return text ? IniNumText(*text, def) : def;
}

// Through the table of last texts (no decimals cut): a project's defaults and the
// numbers it reads are formatted again for every project of a batch.
std::string GeneralFormat(double x) { return RepNum(x, 15, 255); }

std::string RepNum2(double x) { return RepNum(x, 6, 2); }
std::string RepNum3(double x) { return RepNum(x, 6, 3); }
std::string RepNum4(double x) { return RepNum(x, 6, 4); }
std::string RepNum6(double x) { return RepNum(x, 15, 6); }

std::string RepFix2(double x) {
    if (!std::isfinite(x)) return NonFinite(x);
    // Fast path: when the hundredths are far from a tie, the product in double
    // precision rounds the same way as the exact decimal value would.
    const double scaled = std::fabs(x) * 100;
    if (scaled < 1e11) {
        const double whole = std::floor(scaled);
        const double frac = scaled - whole;
        if (std::fabs(frac - 0.5) > 1e-3) {
            const long long cents = static_cast<long long>(whole) + (frac > 0.5 ? 1 : 0);
            const long long hundredths = cents % 100;
            std::string out = x < 0 && cents != 0 ? "-" : "";
            out += std::to_string(cents / 100);
            out += DS();
            out += static_cast<char>('0' + hundredths / 10);
            out += static_cast<char>('0' + hundredths % 10);
            return out;
        }
    }
    // Exact digits with three more decimals than kept decide the rounding (to_chars
    // writes what "%.40f" does, without printf's arbitrary-precision division).
    char fixed[400];
    const std::string buf(fixed, std::to_chars(fixed, fixed + sizeof fixed, std::fabs(x), std::chars_format::fixed, 40).ptr);
    const size_t dot = buf.find('.');
    std::string digits = buf.substr(0, dot) + buf.substr(dot + 1, 2);
    if (buf[dot + 3] >= '5') {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i < 0) digits.insert(digits.begin(), '1');
        else ++digits[i];
    }
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    const std::string intPart = digits.substr(0, digits.size() - 2);
    return (x < 0 && !zero ? "-" : "") + intPart + std::string(1, DS()) + digits.substr(digits.size() - 2);
}

double RoundHalfEven(double x) {
    if (!std::isfinite(x)) return x;
    // The default floating-point rounding mode is to nearest, ties to even.
    return std::nearbyint(x);
}

double RoundHalfEven(double x, int decimals) {
    if (!std::isfinite(x)) return x;
    const double scale = std::pow(10.0, decimals);
    const double scaled = x * scale;
    if (!std::isfinite(scaled)) return x;
    return std::nearbyint(scaled) / scale;
}

std::string RepRoundInt(double x) {
    if (!std::isfinite(x)) return NonFinite(x);
    const double r = RoundHalfEven(x);
    // Whole numbers a double holds exactly print as integers.
    if (std::fabs(r) < 1e15) {
        char digits[24];
        return std::string(digits, std::to_chars(digits, digits + sizeof digits, static_cast<long long>(r)).ptr);
    }
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", r == 0 ? 0.0 : r);
    return buf;
}

std::string InputFieldText(double x) {
    const std::string general = GeneralFormat(x);
    if (general.find('E') == std::string::npos || !std::isfinite(x)) return general;
    char buf[64];
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
    std::string_view s(buf, ptr - buf);
    const size_t epos = s.find('e');
    std::string digits;
    for (char c : s.substr(0, epos))
        if (IsDigit(c)) digits += c;
    int e = 0;
    std::from_chars(s.data() + epos + 1 + (s[epos + 1] == '+'), s.data() + s.size(), e);
    return PlainDecimal(x < 0, digits, e);
}

NonFiniteWatch::NonFiniteWatch() : outer_(tWatch) { tWatch = this; }

NonFiniteWatch::~NonFiniteWatch() {
    if (outer_) outer_->count_ += count_;
    tWatch = outer_;
}

}  // namespace velmora
