#include "core/report/NumFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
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

// Step 1 of the report number algorithm: G significant digits, fixed for
// exponents -5 <= e < G, else scientific.
std::string SignificantFormat(double x, int g) {
    if (!std::isfinite(x)) return NonFinite(x);
    if (x == 0) return "0";
    std::string digits;
    int e = 0;
    SignificantDigits(x, g, digits, e);
    const std::string sign = x < 0 ? "-" : "";
    if (e >= -5 && e < g) {
        std::string intPart, frac;
        if (e >= 0) {
            intPart = digits.substr(0, e + 1);
            frac = digits.substr(e + 1);
        } else {
            intPart = "0";
            frac = std::string(-e - 1, '0') + digits;
        }
        frac = StripTrailingZeros(frac);
        return sign + intPart + (frac.empty() ? "" : std::string(1, DS()) + frac);
    }
    const std::string rest = StripTrailingZeros(digits.substr(1));
    std::string out = sign + digits.substr(0, 1);
    if (!rest.empty()) out += std::string(1, DS()) + rest;
    return out + "E" + std::to_string(e);
}

std::string RepNum(double x, int g, int n) {
    std::string s = SignificantFormat(x, g);
    if (s.find('E') != std::string::npos || !std::isfinite(x)) return s;
    const size_t a = s.find(DS());
    if (a != std::string::npos && s.size() > a + 1 + static_cast<size_t>(n)) s.resize(a + 1 + n);
    return s;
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

double TextToFloat(std::string_view text) {
    const auto fail = [&]() -> double { throw ConversionError(Quote(text) + " не является числом"); };
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::string_view s = text;
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);

    std::string canonical;
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        if (s[i] == '-') canonical += '-';
        ++i;
    }
    size_t mantissaDigits = 0;
    while (i < s.size() && IsDigit(s[i])) { canonical += s[i++]; ++mantissaDigits; }
    if (i < s.size() && s[i] == DS()) {
        canonical += '.';
        ++i;
        while (i < s.size() && IsDigit(s[i])) { canonical += s[i++]; ++mantissaDigits; }
    }
    if (mantissaDigits == 0) return fail();
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        canonical += 'e';
        ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
            negativeExponent = s[i] == '-';
            canonical += s[i++];
        }
        size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) { canonical += s[i++]; ++expDigits; }
        if (expDigits == 0) return fail();
    }
    if (i != s.size()) return fail();

    double value = 0;
    const char* begin = canonical.data();
    const char* end = begin + canonical.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large is no number the program can use.
        if (negativeExponent) return canonical.front() == '-' ? -0.0 : 0.0;
        throw ConversionError(Quote(text) + " — слишком большое число");
    }
    if (ec != std::errc() || ptr != end) return fail();
    return value;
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

double IniReadNum(const IniFile& ini, std::string_view section, std::string_view key, double def) {
    std::string text = ini.ReadString(section, key, "");
    for (char& c : text)
        if (c == '.' || c == ',') c = DS();
    if (text.empty()) return def;
    try {
        return TextToFloat(text);
    } catch (const ConversionError&) {
        return def;
    }
}

std::string GeneralFormat(double x) { return SignificantFormat(x, 15); }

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
    std::string buf(512, '\0');
    // Exact digits with three more decimals than kept decide the rounding.
    const int len = std::snprintf(buf.data(), buf.size(), "%.40f", std::fabs(x));
    buf.resize(len);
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

std::string SafeFileName(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        switch (c) {
            case '"': case '*': case '/': case ':': case '<': case '>': case '?': case '\\': case '|':
                c = ' ';
                break;
            default: break;
        }
    }
    return out;
}

std::string ParentFolder(std::string_view path, char delimiter) {
    std::string_view p = path;
    if (!p.empty() && p.back() == delimiter) p.remove_suffix(1);
    const size_t pos = p.rfind(delimiter);
    if (pos == std::string_view::npos) return {};
    return std::string(p.substr(0, pos + 1));
}

}  // namespace velmora
