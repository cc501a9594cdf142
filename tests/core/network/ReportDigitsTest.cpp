/*
 * Compares the report number formats with a slow reference. The reference takes the exact decimal
 * expansion of the value from printf, rounds it half away from zero at g significant digits, and
 * lays it out with a comma, or with "E" and an exponent. GeneralFormat must match the reference at
 * 15 digits. RepNum4 and RepNum2 must match it at 6 digits with the fraction cut after 4 or 2
 * digits. The values checked are fixed ties and edge cases plus tens of thousands of pseudo-random
 * doubles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/report/NumFormat.h"
#include "tests/core/TestSupport.h"

namespace velmora {
namespace {

// Step 1 of the report number rule written the slow, plain way: the exact
// decimal expansion from printf, rounded half away from zero at g digits.
std::string Reference(double x, int g) {
    // Zero has no leading digit in its expansion, so it is handled on its own.
    if (x == 0) return "0";
    char buf[128];
    // The sign is dropped here and added back when the output is built; rounding on the magnitude
    // is what makes ties go away from zero.
    std::snprintf(buf, sizeof buf, "%.40e", std::fabs(x));
    std::string all;
    const char* p = buf;
    // Collects the one digit before the point and the 40 after it, and stops at the exponent
    // marker.
    for (; *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') all += *p;
    int e = std::atoi(p + 1);
    std::string d = all.substr(0, static_cast<size_t>(g));
    // Only the first dropped digit decides the rounding. A '5' followed only by zeros is an exact
    // tie and rounds up, which gives away from zero on the magnitude.
    if (all[static_cast<size_t>(g)] >= '5') {
        int i = g - 1;
        while (i >= 0 && d[static_cast<size_t>(i)] == '9') d[static_cast<size_t>(i--)] = '0';
        // Every kept digit was a 9. For example, 999999.5 at g = 6 gives "100000" with the
        // exponent raised from 5 to 6, which is trimmed to "1" and then printed as "1E6".
        if (i < 0) {
            d = "1" + d.substr(0, d.size() - 1);
            ++e;
        } else {
            ++d[static_cast<size_t>(i)];
        }
    }
    while (d.size() > 1 && d.back() == '0') d.pop_back();
    std::string out = x < 0 ? "-" : "";
    // Plain notation is used for exponents from -5 up to g - 1, and E notation otherwise.
    if (e >= -5 && e < g) {
        std::string ip, fr;
        if (e >= 0) {
            std::string padded = d + std::string(static_cast<size_t>(std::max(0, e + 1 - static_cast<int>(d.size()))), '0');
            ip = padded.substr(0, static_cast<size_t>(e + 1));
            fr = padded.substr(static_cast<size_t>(e + 1));
        } else {
            // For a negative exponent, -e - 1 zeros go after "0,". For example, 1e-5 gives d = "1"
            // and e = -5, so the result is "0,00001".
            ip = "0";
            fr = std::string(static_cast<size_t>(-e - 1), '0') + d;
        }
        while (!fr.empty() && fr.back() == '0') fr.pop_back();
        return out + ip + (fr.empty() ? "" : "," + fr);
    }
    // In E notation the first digit is followed by the rest of the digits after a comma.
    out += d.substr(0, 1);
    if (d.size() > 1) out += "," + d.substr(1);
    return out + "E" + std::to_string(e);
}

// The fraction cut after n digits, as the report formats do.
std::string Cut(std::string s, size_t n) {
    // Values in E notation are left whole. Only plain numbers are cut.
    if (s.find('E') != std::string::npos) return s;
    const size_t a = s.find(',');
    if (a != std::string::npos && s.size() > a + 1 + n) s.resize(a + 1 + n);
    return s;
}

TEST(ReportDigitsTest, ShortestDigitsRoundLikeTheExactExpansion) {
    // The reference writes a comma, so the separator used by the formats under test must be ',' as
    // well.
    test::ScopedDS ds(',');
    // Exact ties at the 7th and 16th digit round away from zero.
    for (double x : {1234565.0, 1234575.0, 123456.5, -123457.5, 1234567890123455.0, 0.125, 2.675, 1e-5,
                     0.99999949999999994, 9.9999995, 999999.5, 0.1, 1.0 / 3, 293.1 - 273})
    {
        // Both checks read the same digits. RepNum4 is six significant digits with the fraction
        // cut to four places, not rounded again.
        EXPECT_EQ(GeneralFormat(x), Reference(x, 15)) << x;
        EXPECT_EQ(RepNum4(x), Cut(Reference(x, 6), 4)) << x;
    }
    // A xorshift sequence from a fixed seed, so every run checks the same values.
    std::uint64_t state = 0x243F6A8885A308D3ull;
    for (int i = 0; i < 50000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        const double mantissa = static_cast<double>(state >> 11) / 9007199254740992.0 + 0.5;
        // The mantissa lies in [0.5, 1.5) and the exponent runs from -60 to 59.
        double x = std::ldexp(mantissa, static_cast<int>(state % 120) - 60);
        // Every third value is rounded to three decimals, so short decimals like those in reports
        // are covered. Every seventh value is made negative.
        if (i % 3 == 0) x = std::round(x * 1000) / 1000;  // short decimals
        if (i % 7 == 0) x = -x;
        ASSERT_EQ(GeneralFormat(x), Reference(x, 15)) << x;
        ASSERT_EQ(RepNum2(x), Cut(Reference(x, 6), 2)) << x;
    }
}

}  // namespace
}  // namespace velmora
