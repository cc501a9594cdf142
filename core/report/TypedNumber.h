#pragma once

#include <string_view>

namespace velmora {

// Why a text is not a number, in the order a reader finds it out.
enum class TypedNumberFault {
    None,       // read
    Empty,      // nothing but blanks
    NotNumber,  // letters, a second separator, an exponent, a stray sign
    TooLarge,   // digits beyond the range of a double
};

struct TypedNumber {
    double value = 0;
    TypedNumberFault fault = TypedNumberFault::None;
    bool ok() const { return fault == TypedNumberFault::None; }
};

// A number as people really type or paste it, read without guessing:
// blanks around are ignored; one leading sign ("+", "-", the Unicode minus
// U+2212 or the en dash U+2013, which word processors put for a minus);
// digits, optionally grouped in threes by one blank (space, no-break U+00A0,
// narrow no-break U+202F, thin U+2009; never a tab) in the integer part, as
// "1 500" or "12 345,5"; at most one decimal separator, "." or "," whatever
// the regional one is. Anything else (letters, a second separator, an
// exponent) makes the whole text no number, instead of being dropped as the
// forgiving input normaliser does.
TypedNumber ReadTypedNumber(std::string_view text);

}  // namespace velmora
