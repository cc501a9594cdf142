/*
 * Checks ReadTypedNumber under both decimal separators. The parameterised suite runs each test
 * twice, once with ',' and once with '.', and ScopedDS sets that separator for the test's
 * lifetime. One test feeds texts that must read with fault None and give an exact value. The other
 * feeds texts that must be refused with a given fault, and then probes the size limit. Faults are
 * compared by name, so a failure prints a word rather than an enum number.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/report/TypedNumber.h"
#include "TestSupport.h"

using namespace velmora;

namespace {

// Gives each fault a readable word for failure messages; "?" covers any value outside the four
// listed enumerators.
const char* FaultName(TypedNumberFault f) {
    switch (f) {
        case TypedNumberFault::None: return "none";
        case TypedNumberFault::Empty: return "empty";
        case TypedNumberFault::NotNumber: return "not a number";
        case TypedNumberFault::TooLarge: return "too large";
    }
    return "?";
}

}  // namespace

// The same answers whatever the regional separator is.
class TypedNumberBothSeparators : public ::testing::TestWithParam<char> {};
// The name generator labels the two instances "comma" and "point" instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(DS, TypedNumberBothSeparators, ::testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "comma" : "point"; });

TEST_P(TypedNumberBothSeparators, ReadsWhatPeopleType) {
    // The previous separator comes back when the test ends, so later tests see it unchanged.
    test::ScopedDS ds(GetParam());
    struct Case { const char* text; double value; };
    // "12,5" and "12.5" both read 12.5 under either separator. A blank, a no-break or a thin space
    // groups exactly three integer digits, so "1 500" reads 1500. The last case is a tiny fraction
    // that must read as 0 with no fault.
    const Case cases[] = {
        {"12,5", 12.5},
        {"12.5", 12.5},
        {"  -28 ", -28},
        {"\xE2\x88\x92" "28", -28},          // U+2212 minus, as pasted from a document
        {"\xE2\x80\x93" "28,5", -28.5},      // en dash
        {"\xE2\x88\x92 28", -28},            // a blank after the sign
        {"+4", 4},
        {"1 000,5", 1000.5},
        {"1 500", 1500},
        {"12 345,5", 12345.5},
        {"-1 234 567", -1234567},
        {"1\xC2\xA0" "000\xC2\xA0" "000", 1000000},  // no-break spaces
        {"12\xE2\x80\xAF" "345.25", 12345.25},       // narrow no-break space
        {"2\xE2\x80\x89" "500", 2500},               // thin space
        {"\xC2\xA0" "7\xC2\xA0", 7},                 // no-break blanks around
        {",5", 0.5},
        {"5.", 5},
        {"0,000", 0},
        {"0.00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000001", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TypedNumber n = ReadTypedNumber(c.text);
        // The fault is checked first because the value is only meaningful when the fault is None.
        EXPECT_EQ(FaultName(n.fault), std::string("none"));
        EXPECT_EQ(n.value, c.value);
    }
}

TEST_P(TypedNumberBothSeparators, RefusesWhatItWouldHaveToGuess) {
    test::ScopedDS ds(GetParam());
    struct Case { const char* text; TypedNumberFault fault; };
    // A separator may appear once, and "1e400" and "2E3" show exponents are refused outright
    // rather than read as large numbers.
    const Case cases[] = {
        {"", TypedNumberFault::Empty},
        {" \t\xC2\xA0", TypedNumberFault::Empty},
        {"abc", TypedNumberFault::NotNumber},
        {"12a", TypedNumberFault::NotNumber},
        {"1,2,3", TypedNumberFault::NotNumber},
        {"1.2,3", TypedNumberFault::NotNumber},
        {"1e400", TypedNumberFault::NotNumber},
        {"2E3", TypedNumberFault::NotNumber},
        {"-", TypedNumberFault::NotNumber},
        {",", TypedNumberFault::NotNumber},
        {"--5", TypedNumberFault::NotNumber},
        {"+-5", TypedNumberFault::NotNumber},
        {"5-", TypedNumberFault::NotNumber},
        {"1 ,5", TypedNumberFault::NotNumber},
        {"1, 5", TypedNumberFault::NotNumber},
        {"inf", TypedNumberFault::NotNumber},
        {"nan", TypedNumberFault::NotNumber},
        {"0x10", TypedNumberFault::NotNumber},
        {"1'000", TypedNumberFault::NotNumber},
        // A blank groups three digits of the integer part, nothing else; a tab never.
        {"2 5", TypedNumberFault::NotNumber},
        {"-3\t0", TypedNumberFault::NotNumber},
        {"1\t500", TypedNumberFault::NotNumber},
        {"1  500", TypedNumberFault::NotNumber},
        {"1 5000", TypedNumberFault::NotNumber},
        {"1 50", TypedNumberFault::NotNumber},
        {"1234 567", TypedNumberFault::NotNumber},
        {"1 500 00", TypedNumberFault::NotNumber},
        {"12 34,5", TypedNumberFault::NotNumber},
        {"0,123 456", TypedNumberFault::NotNumber},
        {"\xE2\x88\x92", TypedNumberFault::NotNumber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FaultName(ReadTypedNumber(c.text).fault), std::string(FaultName(c.fault)));
    }
    // Four hundred nines exceed the largest double (about 1.8e308), so the reader reports TooLarge
    // rather than NotNumber.
    EXPECT_EQ(ReadTypedNumber(std::string(400, '9')).fault, TypedNumberFault::TooLarge);
    // Three hundred nines is about 1e300, still in range. A finite result above 9.9e299 shows
    // every digit of a long string counts toward the value.
    const double big = ReadTypedNumber(std::string(300, '9')).value;
    EXPECT_TRUE(std::isfinite(big));
    EXPECT_GT(big, 9.9e299);
}
