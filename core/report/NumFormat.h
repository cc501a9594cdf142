#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

class IniFile;

// ---- reading input text -------------------------------------------------------

// Keeps digits, the first "." or "," (as DS) and a minus that stands first;
// an empty result is "0", a lone minus "-0".
std::string NormNumText(std::string_view text);

// The platform's strict string-to-float conversion with DS as separator
// (blanks around, sign, digits, one DS, an exponent). ConversionError otherwise.
double TextToFloat(std::string_view text);

// A decimal input as the calculations read it: NormNumText, then TextToFloat.
double ReadInputNum(std::string_view controlText);

// Digits 0-9 only ("0" when none are left).
std::string DigitsOnly(std::string_view text);
// Digits and a leading minus ("0" when none are left).
std::string SignedDigits(std::string_view text);

// The platform's string-to-integer conversion (32-bit, optional sign).
// ConversionError for anything else, including a number too long.
std::int32_t TextToInt(std::string_view text);

// A project-file value: "." and "," both separate the fraction; empty or unreadable -> def.
double IniReadNum(const IniFile& ini, std::string_view section, std::string_view key, double def);
// The same for a value already looked up.
double IniNumText(std::string_view text, double def);

// ---- writing numbers ---------------------------------------------------------

// The general format: 15 significant digits, fixed notation for decimal
// exponents -5..14, otherwise "1,23457E6" style.
std::string GeneralFormat(double x);

// Report numbers: 6 significant digits (RepNum6: 15) and at most 2, 3, 4, 6
// decimals, the fraction truncated.
std::string RepNum2(double x);
std::string RepNum3(double x);
std::string RepNum4(double x);
std::string RepNum6(double x);

// Fixed notation with exactly two decimals, never an exponent.
std::string RepFix2(double x);

// x rounded to the nearest integer (a tie to the even one), no separator.
std::string RepRoundInt(double x);
// x rounded to the nearest integer, a tie to the even neighbour.
double RoundHalfEven(double x);
// x rounded to the given number of decimals, a tie to the even neighbour.
double RoundHalfEven(double x, int decimals);

// The text a number takes when it is put into an input field: the general format
// when that has no exponent, otherwise plain decimal notation of the same value,
// so that reading the field gives the number back.
std::string InputFieldText(double x);

// Counts the NaN and infinite values written by the formats above on this
// thread while it lives, so that a run can tell it printed no number at all.
class NonFiniteWatch {
public:
    NonFiniteWatch();
    ~NonFiniteWatch();
    NonFiniteWatch(const NonFiniteWatch&) = delete;
    NonFiniteWatch& operator=(const NonFiniteWatch&) = delete;
    int count() const { return count_; }
    void add() { ++count_; }

private:
    int count_ = 0;
    NonFiniteWatch* outer_;
};

}  // namespace velmora
