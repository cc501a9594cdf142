// RepFix2 rounds the exact decimal value of the double; its quick path for values
// far from a tie must agree with that everywhere.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "core/report/NumFormat.h"
#include "tests/core/TestSupport.h"

namespace velmora {
namespace {

// Reference: all the exact digits, then half away from zero at the third decimal.
std::string ExactFix2(double x) {
    char buf[600];
    std::snprintf(buf, sizeof buf, "%.60f", std::fabs(x));
    std::string s = buf;
    const size_t dot = s.find('.');
    std::string digits = s.substr(0, dot) + s.substr(dot + 1, 2);
    if (s[dot + 3] >= '5') {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i < 0) digits.insert(digits.begin(), '1');
        else ++digits[i];
    }
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return (x < 0 && !zero ? "-" : "") + digits.substr(0, digits.size() - 2) + "," + digits.substr(digits.size() - 2);
}

TEST(RepFix2Rounding, TiesAndNearTies) {
    test::ScopedDS ds(',');
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {0.125, "0,13"},   // an exact tie goes away from zero
        {-0.125, "-0,13"},
        {1.005, "1,00"},   // 1.00499999999999989...
        {2.675, "2,67"},   // 2.67499999999999982...
        {0.005, "0,01"},   // 0.00500000000000000010...
        {-0.004, "0,00"},  // no minus zero
        {-0.006, "-0,01"},
        {0.995, "0,99"},   // 0.99499999999999999555...
        {9.995, "9,99"},   // 9.99499999999999921840...
        {99.999, "100,00"},
        {1234567.891, "1234567,89"},
        {123456789012.345, "123456789012,35"},  // beyond the quick path: 123456789012.34500122...
    };
    for (const auto& c : cases) EXPECT_EQ(RepFix2(c.x), c.text) << c.x;
}

TEST(RepFix2Rounding, QuickPathAgreesWithTheExactDigits) {
    test::ScopedDS ds(',');
    std::mt19937_64 gen(12345);
    std::uniform_real_distribution<double> mag(-3, 10);
    std::uniform_int_distribution<int> cents(-200000, 200000);
    for (int i = 0; i < 20000; ++i) {
        const double x = std::copysign(std::pow(10.0, mag(gen)), (i % 2) ? 1.0 : -1.0);
        ASSERT_EQ(RepFix2(x), ExactFix2(x)) << x;
        const double y = cents(gen) / 1000.0;  // many near-ties
        ASSERT_EQ(RepFix2(y), ExactFix2(y)) << y;
    }
    // Up to the largest double every digit is exact (hundreds of them).
    std::uniform_real_distribution<double> huge(9, 308);
    for (int i = 0; i < 2000; ++i) {
        const double x = std::copysign(std::pow(10.0, huge(gen)), (i % 2) ? 1.0 : -1.0);
        ASSERT_EQ(RepFix2(x), ExactFix2(x)) << x;
    }
    ASSERT_EQ(RepFix2(1.7976931348623157e308), ExactFix2(1.7976931348623157e308));
}

}  // namespace
}  // namespace velmora
