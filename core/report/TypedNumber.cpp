#include "core/report/TypedNumber.h"

#include <charconv>
#include <string>
#include <system_error>

namespace velmora {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the blank at the start of s (0 when there is none): ASCII space
// and tab, and the UTF-8 no-break, narrow no-break and thin spaces.
size_t BlankAt(std::string_view s) {
    if (s.empty()) return 0;
    if (s[0] == ' ' || s[0] == '\t') return 1;
    if (s.substr(0, 2) == "\xC2\xA0") return 2;                           // U+00A0
    if (s.substr(0, 3) == "\xE2\x80\xAF" || s.substr(0, 3) == "\xE2\x80\x89") return 3;  // U+202F, U+2009
    return 0;
}

// The same at the end of s.
size_t BlankBefore(std::string_view s) {
    for (size_t n : {1, 2, 3})
        if (s.size() >= n && BlankAt(s.substr(s.size() - n)) == n) return n;
    return 0;
}

// Length of a blank that may group digits (no tab: a tab between digits is a
// slip of the keyboard, not a thousands separator).
size_t GroupBlankAt(std::string_view s) { return !s.empty() && s[0] == '\t' ? 0 : BlankAt(s); }

// Length of a minus sign at the start of s: "-", U+2212 or U+2013.
size_t MinusAt(std::string_view s) {
    if (!s.empty() && s[0] == '-') return 1;
    if (s.substr(0, 3) == "\xE2\x88\x92" || s.substr(0, 3) == "\xE2\x80\x93") return 3;
    return 0;
}

}  // namespace

TypedNumber ReadTypedNumber(std::string_view text) {
    std::string_view s = text;
    while (size_t n = BlankAt(s)) s.remove_prefix(n);
    while (size_t n = BlankBefore(s)) s.remove_suffix(n);
    if (s.empty()) return {0, TypedNumberFault::Empty};

    const TypedNumber notNumber{0, TypedNumberFault::NotNumber};
    std::string canonical;
    if (size_t n = MinusAt(s)) {
        canonical += '-';
        s.remove_prefix(n);
    } else if (s.front() == '+') {
        s.remove_prefix(1);
    }
    while (size_t n = BlankAt(s)) s.remove_prefix(n);  // "− 28" as pasted

    size_t digits = 0;
    bool separator = false;
    // Digits of the integer part since the last group blank, and whether there was one:
    // "1 500" and "12 345,5" are groups of three, "2 5" is no number.
    size_t groupDigits = 0;
    bool grouped = false;
    while (!s.empty()) {
        const char c = s.front();
        if (IsDigit(c)) {
            canonical += c;
            ++digits;
            if (!separator) ++groupDigits;
            s.remove_prefix(1);
        } else if (c == '.' || c == ',') {
            if (separator || (grouped && groupDigits != 3)) return notNumber;
            separator = true;
            canonical += '.';
            s.remove_prefix(1);
        } else if (const size_t n = GroupBlankAt(s)) {
            // One group blank, after a group of one to three digits (exactly three
            // after an earlier blank), before the next digit of the integer part.
            if (separator || groupDigits == 0 || groupDigits > 3 || (grouped && groupDigits != 3)) return notNumber;
            s.remove_prefix(n);
            if (s.empty() || !IsDigit(s.front())) return notNumber;
            grouped = true;
            groupDigits = 0;
        } else {
            return notNumber;
        }
    }
    if (grouped && !separator && groupDigits != 3) return notNumber;
    if (digits == 0) return notNumber;

    double value = 0;
    const char* begin = canonical.data();
    const char* end = begin + canonical.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Only a fraction can underflow without an exponent: that is zero.
        const size_t firstNonZero = canonical.find_first_of("123456789");
        const size_t point = canonical.find('.');
        if (point != std::string::npos && firstNonZero > point) return {0, TypedNumberFault::None};
        return {0, TypedNumberFault::TooLarge};
    }
    if (ec != std::errc() || ptr != end) return notNumber;
    return {value, TypedNumberFault::None};
}

}  // namespace velmora
