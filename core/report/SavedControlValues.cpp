/*
 * Reads numeric control texts from a project file, trying the typed-number rules first and parsing
 * forgivingly otherwise. While an UntypedControlTexts log lives on the thread, each rejected text
 * is recorded with its read index. Logs chain through tLog and must end in reverse order of
 * creation.
 */
#include "core/report/SavedControlValues.h"

#include <cmath>

#include "core/report/NumFormat.h"
#include "core/report/TypedNumber.h"

namespace velmora {

namespace {
// The innermost live log of this thread; null means reads are not recorded.
thread_local UntypedControlTexts* tLog = nullptr;
}  // namespace

double SavedControlReal(const std::string& text) {
    const TypedNumber n = ReadTypedNumber(text);
    if (tLog) tLog->read(text, n.ok());
    // "-0" is 0, as the run reads it.
    if (n.ok()) return n.value == 0 ? 0.0 : n.value;
    return ReadInputNum(text);
}

int SavedControlInt(const std::string& text) {
    const TypedNumber n = ReadTypedNumber(text);
    // 2147483647 is the largest int, so 3.0 reads as 3, while 3.5 or 1e10 fall through to
    // DigitsOnly.
    const bool whole = n.ok() && n.value == std::floor(n.value) && std::fabs(n.value) <= 2147483647.0;
    if (tLog) tLog->read(text, whole);
    if (whole) return static_cast<int>(n.value);
    return TextToInt(DigitsOnly(text));
}

UntypedControlTexts::UntypedControlTexts() : outer_(tLog) { tLog = this; }

UntypedControlTexts::~UntypedControlTexts() { tLog = outer_; }

void UntypedControlTexts::read(const std::string& text, bool typed) {
    // count_ grows on every read, typed or not, so reading A, 5, B records places 0 and 2.
    if (!typed) texts_.emplace_back(count_, text);
    ++count_;
}

const std::string* UntypedControlTexts::firstNotBlank() const {
    for (const auto& [place, text] : texts_)
        if (ReadTypedNumber(text).fault != TypedNumberFault::Empty) return &text;
    return nullptr;
}

std::string UntypedControlTexts::summary() const {
    std::string s;
    for (const auto& [place, text] : texts_) s += std::to_string(place) + ":" + text + "\n";
    return s;
}

}  // namespace velmora
