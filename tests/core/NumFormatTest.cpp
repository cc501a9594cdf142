/*
 * Tests for number handling: loosely typed input is read, strict text is converted, numbers are
 * formatted for reports and input fields, and numbers are read from project values. Most tests are
 * instances of a suite parameterised by the decimal separator. Each such test sets that separator
 * with a ScopedDS object for its body. Expected texts are written with a comma, and WithDS gives
 * them the separator under test, so one table serves both runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/platform/Errors.h"
#include "core/platform/FileIO.h"
#include "core/platform/IniFile.h"
#include "core/report/NumFormat.h"
#include "TestSupport.h"

using namespace velmora;
using velmora::test::ScopedDS;
using velmora::test::WithDS;

// The parameter is the decimal separator in force, either ',' or '.'.
class BothSeparators : public ::testing::TestWithParam<char> {};
// The name generator labels the two runs "comma" and "point" in test output.
INSTANTIATE_TEST_SUITE_P(DS, BothSeparators, ::testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "comma" : "point"; });

// ReadInputNum takes whatever was typed. "2e3" gives 23, so letters are dropped rather than read
// as an exponent. "1.2.3" gives 1.23, so separators after the first are dropped. A minus counts
// only as the first character: "--5" gives -5, but " -5" and "5-" give 5. Empty text gives 0.
TEST_P(BothSeparators, InputTextReadsAsTheMethodSays) {
    ScopedDS ds(GetParam());
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"12,5", 12.5},   {"12.5", 12.5},     {"1 000,5", 1000.5}, {"1.2.3", 1.23},
        {"2e3", 23},      {"1e5", 15},        {"", 0},             {" -5", 5},
        {"--5", -5},      {"5-", 5},          {"-", -0.0},         {"3,5", 3.5},
        {"-0,25", -0.25}, {"abc7x", 7},       {"+4", 4},           {"1,5E-6", 1.56},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadInputNum(c.text), c.value);
    }
    // EXPECT_EQ treats -0.0 as equal to 0.0, so the sign of the lone "-" case is checked here.
    EXPECT_TRUE(std::signbit(ReadInputNum("-")));
    // NormNumText shows the cleaned text that the reading rests on, written with the separator in
    // force.
    EXPECT_EQ(NormNumText("1.2.3"), WithDS("1,23", GetParam()));
    EXPECT_EQ(NormNumText(""), "0");
    EXPECT_EQ(NormNumText("-"), "-0");
    EXPECT_EQ(NormNumText("x-"), "0");
}

// Text that cleans down to a separator alone, with or without a leading minus, throws
// ConversionError. The message quotes the separator in force, not the one typed: with '.' in
// force, "," is reported as ".".
TEST_P(BothSeparators, LoneSeparatorIsNoNumber) {
    ScopedDS ds(GetParam());
    for (const char* text : {",", ".", "-,", "-.", ",,", "a.b"}) {
        SCOPED_TRACE(text);
        try {
            ReadInputNum(text);
            ADD_FAILURE() << "no error";
        } catch (const ConversionError& e) {
            // For example, with ',' in force, "-." expects the quoted text "-," followed by the
            // fixed message.
            const std::string expected = std::string("\"") + (text[0] == '-' ? "-" : "") + GetParam() + "\" не является числом";
            EXPECT_EQ(e.what(), expected);
        }
    }
}

// Unlike ReadInputNum, TextToFloat refuses the other separator. It allows spaces around the number
// and a leading separator ("5" after the separator gives 0.5). An exponent needs digits on both
// sides. Overflow past a double throws, while underflow quietly gives zero.
TEST_P(BothSeparators, StrictConversionAcceptsOnlyTheSystemSeparator) {
    const char ds = GetParam();
    const char other = ds == ',' ? '.' : ',';
    ScopedDS scoped(ds);
    EXPECT_EQ(TextToFloat(std::string("1") + ds + "5E-6"), 1.5e-6);
    EXPECT_EQ(TextToFloat(std::string(" 2") + ds + "25 "), 2.25);
    EXPECT_EQ(TextToFloat(std::string(1, ds) + "5"), 0.5);
    EXPECT_THROW(TextToFloat(std::string("1") + other + "5"), ConversionError);
    EXPECT_THROW(TextToFloat("1E"), ConversionError);
    EXPECT_THROW(TextToFloat("E5"), ConversionError);
    EXPECT_THROW(TextToFloat("1E999"), ConversionError);
    EXPECT_EQ(TextToFloat("1E-999"), 0.0);
    // A normalised text of hundreds of digits is too large, not a crash.
    EXPECT_THROW(ReadInputNum(std::string(400, '9')), ConversionError);
}

// DigitsOnly keeps digits only and gives "0" when none are left. SignedDigits also keeps a minus,
// but only in first place: "1-2" gives "12". TextToInt takes the whole int32 range and throws
// beyond it or on a lone "-".
TEST(NumFormat, WholeNumberFilters) {
    EXPECT_EQ(DigitsOnly("1a2-3"), "123");
    EXPECT_EQ(DigitsOnly("-"), "0");
    EXPECT_EQ(DigitsOnly(""), "0");
    EXPECT_EQ(SignedDigits("-12x"), "-12");
    EXPECT_EQ(SignedDigits("1-2"), "12");
    EXPECT_EQ(SignedDigits("-"), "-");
    EXPECT_EQ(TextToInt(DigitsOnly("5a")), 5);
    EXPECT_EQ(TextToInt("-2147483648"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(TextToInt("2147483647"), 2147483647);
    try {
        TextToInt(DigitsOnly("99999999999"));
        ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "\"99999999999\" не является целым числом");
    }
    EXPECT_THROW(TextToInt(SignedDigits("-")), ConversionError);
}

// The cases show RepNum2, RepNum3 and RepNum4 first rounding to six significant digits and then
// cutting decimals past their count without rounding again. For 12.3456789, six digits give
// 12.3457, so the results are "12,34", "12,345" and "12,3457". Whole parts longer than six digits
// switch to an exponent (1234567 gives "1,23457E6"), and -0.0 prints as "0".
TEST_P(BothSeparators, ReportNumbers) {
    const char ds = GetParam();
    ScopedDS scoped(ds);
    struct Case { double x; const char* r2; const char* r3; const char* r4; const char* r6; };
    const Case cases[] = {
        {3.14159265, "3,14", "3,141", "3,1415", "3,141592"},
        {12.3456789, "12,34", "12,345", "12,3457", "12,345678"},
        {0.005, "0,00", "0,005", "0,005", "0,005"},
        {2.999999, "3", "3", "3", "2,999999"},
        {123456.789, "123457", "123457", "123457", "123456,789"},
        {1234567, "1,23457E6", "1,23457E6", "1,23457E6", "1234567"},
        {0.0012345, "0,00", "0,001", "0,0012", "0,001234"},
        {0.000001234, "1,234E-6", "1,234E-6", "1,234E-6", "1,234E-6"},
        {999999.6, "1E6", "1E6", "1E6", "999999,6"},
        {20, "20", "20", "20", "20"},
        {0, "0", "0", "0", "0"},
        {-0.0, "0", "0", "0", "0"},
        {-7.25, "-7,25", "-7,25", "-7,25", "-7,25"},
        {1e15, "1E15", "1E15", "1E15", "1E15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(RepNum2(c.x), WithDS(c.r2, ds));
        EXPECT_EQ(RepNum3(c.x), WithDS(c.r3, ds));
        EXPECT_EQ(RepNum4(c.x), WithDS(c.r4, ds));
        EXPECT_EQ(RepNum6(c.x), WithDS(c.r6, ds));
    }
}

// The significant digits round the exact binary value half away from zero: exact
// ties (dyadic values), one ulp either side, and a carry into a new exponent.
// Expected texts from the exact decimal expansions (Python's Decimal).
TEST_P(BothSeparators, ReportNumbersRoundTheExactValue) {
    const char ds = GetParam();
    ScopedDS scoped(ds);
    // A function pointer lets the different formatters share one table of cases.
    struct Case { std::string (*format)(double); double x; const char* text; };
    // 1234.125 is exact in binary, so the tie goes away from zero to "1234,13". The double one
    // step below gives "1234,12".
    const Case cases[] = {
        {RepNum2, 1234.125, "1234,13"},
        {RepNum2, -1234.125, "-1234,13"},
        {RepNum2, std::nextafter(1234.125, 0.0), "1234,12"},
        {RepNum2, std::nextafter(1234.125, 2000.0), "1234,13"},
        {RepNum4, 97.65625, "97,6563"},
        {RepNum4, 9.999995, "10"},
        {RepNum2, 999999.5, "1E6"},
        // More whole digits than significant ones: ties, one ulp below, a carry, and
        // values past 2^53 and past 10^20.
        {RepNum2, 1234565.0, "1,23457E6"},
        {RepNum2, -65000000.0, "-6,5E7"},
        {RepNum2, 2500000.5, "2,5E6"},
        {RepNum2, 123456500000.0, "1,23457E11"},
        {RepNum2, std::nextafter(123456500000.0, 0.0), "1,23456E11"},
        {RepNum2, 9999995.0, "1E7"},
        {RepNum2, 1.2345675e20, "1,23457E20"},
        {RepNum2, 3.7e22, "3,7E22"},
        {RepNum6, 0.000125, "0,000125"},
        {GeneralFormat, 562949953421312.5, "562949953421313"},
        {GeneralFormat, std::nextafter(562949953421312.5, 0.0), "562949953421312"},
        {GeneralFormat, 1e-5, "0,00001"},
        {GeneralFormat, 99999.99999999999, "100000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.format(c.x), WithDS(c.text, ds));
    }
}

TEST_P(BothSeparators, GeneralFormatSwitchesToExponentOutsideItsRange) {
    const char ds = GetParam();
    ScopedDS scoped(ds);
    struct Case { double x; const char* text; };
    const Case cases[] = {
        {0.00001234, "0,00001234"}, {0.000001234, "1,234E-6"}, {1e-6, "1E-6"},
        {2.1, "2,1"},               {0.1 + 0.2, "0,3"},        {1e14, "100000000000000"},
        {1e15, "1E15"},             {-1234567.5, "-1234567,5"}, {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"}, {123456789012345678.0, "1,23456789012346E17"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GeneralFormat(c.x), WithDS(c.text, ds));
    }
}

// RepFix2 always writes two decimals and never an exponent, even at 1e20. A negative value that
// rounds to zero loses its minus (-0.001 gives "0,00"), while -0.006 keeps it as "-0,01".
TEST_P(BothSeparators, FixedTwoDecimals) {
    const char ds = GetParam();
    ScopedDS scoped(ds);
    struct Case { double x; const char* text; };
    const Case cases[] = {
        {5, "5,00"}, {1234567.891, "1234567,89"}, {-0.001, "0,00"}, {-0.006, "-0,01"},
        {0.125, "0,13"}, {1e20, "100000000000000000000,00"}, {9.999, "10,00"}, {-2.5, "-2,50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RepFix2(c.x), WithDS(c.text, ds));
    }
}

TEST(NumFormat, NonFiniteValuesPrintInEveryFormatter) {
    ScopedDS ds(',');
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Every formatter in the list takes a double and returns a string, so each can be checked
    // against the same three non-finite texts.
    for (auto fn : {GeneralFormat, RepNum2, RepNum3, RepNum4, RepNum6, RepFix2, RepRoundInt, InputFieldText}) {
        EXPECT_EQ(fn(nan), "NaN");
        EXPECT_EQ(fn(inf), "+Inf");
        EXPECT_EQ(fn(-inf), "-Inf");
    }
}

// Texts made once are kept for values written again: what is kept follows the separator,
// the digits and the decimals asked for, and a non-finite value is counted every time.
TEST(NumFormat, ValuesWrittenAgainGiveTheSameText) {
    const double x = 1234.5678;
    // The second round repeats the first, so its results come from texts kept the first time.
    // Switching the separator between blocks shows that a kept text is not reused under the other
    // separator.
    for (int round = 0; round < 2; ++round) {
        {
            ScopedDS ds(',');
            // Six significant digits of 1234.5678 give 1234.57, which already has fewer than four
            // decimals, so RepNum4 gives the same text.
            EXPECT_EQ(RepNum2(x), "1234,57");  // 6 digits: 1234.57
            EXPECT_EQ(RepNum4(x), "1234,57");
            EXPECT_EQ(RepNum6(x), "1234,5678");
            EXPECT_EQ(RepNum2(-x), "-1234,57");
        }
        ScopedDS ds('.');
        EXPECT_EQ(RepNum2(x), "1234.57");
        EXPECT_EQ(RepNum3(x), "1234.57");
    }
    // Many values in turn, then again: each still gives its own text.
    ScopedDS ds(',');
    // 2000 different values, formatted twice, must each keep their own text however many texts are
    // kept.
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 2000; ++i) EXPECT_EQ(RepNum2(i + 0.25), std::to_string(i) + ",25") << i;
    // NonFiniteWatch counts the non-finite values formatted while it exists. The count of 2 shows
    // that the repeated NaN is counted again and not served silently from kept text.
    NonFiniteWatch watch;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    RepNum2(nan);
    RepNum2(nan);
    EXPECT_EQ(watch.count(), 2);
}

TEST(NumFormat, RoundingToIntegersGoesHalfToEven) {
    struct Case { double x; const char* text; };
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and 78.5 gives 78. -0.4 rounds to
    // "0" with no minus.
    const Case cases[] = {{2.5, "2"}, {3.5, "4"}, {-12.5, "-12"}, {845.6, "846"}, {-0.4, "0"}, {78.5, "78"}};
    for (const auto& c : cases) EXPECT_EQ(RepRoundInt(c.x), c.text) << c.x;
    // RoundHalfEven works on decimal places: 0.0125 at three places is treated as a tie and goes
    // to the even 0.012.
    EXPECT_DOUBLE_EQ(RoundHalfEven(1.2345, 3), 1.234);
    EXPECT_DOUBLE_EQ(RoundHalfEven(0.0125, 3), 0.012);
    EXPECT_DOUBLE_EQ(RoundHalfEven(2.0006, 3), 2.001);
}

// InputFieldText writes plain decimals with no exponent, even for 1e16 and 1.2345678901234567e19.
// It writes enough digits that ReadInputNum gives back the identical double.
TEST_P(BothSeparators, NumbersPutIntoFieldsReadBackUnchanged) {
    const char ds = GetParam();
    ScopedDS scoped(ds);
    struct Case { double x; const char* text; };
    const Case cases[] = {
        {1e-6, "0,000001"}, {1.5e-7, "0,00000015"}, {1e16, "10000000000000000"},
        {123.456, "123,456"}, {-0.00002, "-0,00002"}, {0, "0"}, {2.1, "2,1"},
        {1.2345678901234567e19, "12345678901234567000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = InputFieldText(c.x);
        EXPECT_EQ(text, WithDS(c.text, ds));
        EXPECT_EQ(ReadInputNum(text), c.x);
    }
}

// IniReadNum reads ',' and '.' alike whatever separator is in force, and trims the spaces around
// "2,5". It returns the default for an empty value, letters, several separators ("1,2,3"),
// overflow, a bare exponent, a lone sign with a separator, or a missing key or section.
TEST_P(BothSeparators, ProjectValuesReadWithEitherSeparator) {
    ScopedDS scoped(GetParam());
    const IniFile ini = IniFile::Parse(
        "[S]\r\nA=0,85\r\nB=0.85\r\nC=1E-6\r\nD=\r\nE=abc\r\nF=1,2,3\r\nG= 2,5 \r\n"
        "H=1e400\r\nI=-1e-400\r\nJ=1e\r\nK=+1,5\r\nL=+.5E+1\r\n"
        "M=-1234567890123456789012345678901234,5\r\nN=+,\r\n");
    EXPECT_EQ(IniReadNum(ini, "S", "A", -1), 0.85);
    EXPECT_EQ(IniReadNum(ini, "S", "B", -1), 0.85);
    EXPECT_EQ(IniReadNum(ini, "S", "C", -1), 1e-6);
    EXPECT_EQ(IniReadNum(ini, "S", "D", -1), -1);
    EXPECT_EQ(IniReadNum(ini, "S", "E", -1), -1);
    EXPECT_EQ(IniReadNum(ini, "S", "F", -1), -1);
    EXPECT_EQ(IniReadNum(ini, "S", "G", -1), 2.5);
    // Beyond a double is unreadable; below its smallest step is zero, sign kept.
    EXPECT_EQ(IniReadNum(ini, "S", "H", -1), -1);
    EXPECT_EQ(IniReadNum(ini, "S", "I", -1), 0.0);
    EXPECT_TRUE(std::signbit(IniReadNum(ini, "S", "I", -1)));
    EXPECT_EQ(IniReadNum(ini, "S", "J", -1), -1);
    EXPECT_EQ(IniReadNum(ini, "S", "K", -1), 1.5);
    EXPECT_EQ(IniReadNum(ini, "S", "L", -1), 5.0);
    EXPECT_EQ(IniReadNum(ini, "S", "M", -1), -1234567890123456789012345678901234.5);
    EXPECT_EQ(IniReadNum(ini, "S", "N", -1), -1);
    EXPECT_EQ(IniReadNum(ini, "S", "Missing", 4.9), 4.9);
    EXPECT_EQ(IniReadNum(ini, "Nope", "A", 7), 7);
}

TEST(NumFormat, FileNames) {
    EXPECT_EQ(SafeFileName("a/b:c?d"), "a b c d");
    EXPECT_EQ(SafeFileName("\"*<>\\|"), "      ");
    EXPECT_EQ(SafeFileName("Проект №1"), "Проект №1");
    EXPECT_EQ(ParentFolder("C:\\A\\B\\"), "C:\\A\\");
    EXPECT_EQ(ParentFolder("C:\\A\\B"), "C:\\A\\");
    EXPECT_EQ(ParentFolder("nofolder"), "");
    EXPECT_EQ(ParentFolder(""), "");
    EXPECT_EQ(ParentFolder("/opt/velmora/bin/", '/'), "/opt/velmora/");
}
