/*
 * Maps inlet variant indexes to their project-file codes and report texts, and maps a code back to
 * its index. Both forward lookups clamp the index through ValidVariant. The reverse lookup
 * compares the upper-cased code with the code table.
 */
#include "core/inlet/InletInput.h"

namespace velmora {

namespace {
constexpr const char* kCodes[kInletVariantCount] = {"SW-OG", "SW-UG", "LIFT", "TAMBOUR", "ZONE"};
constexpr const char* kTexts[kInletVariantCount] = {
    "Подача воздуха в лестничную клетку надземной части",
    "Подача воздуха в лестничную клетку подземной части",
    "Подача воздуха в лифтовую шахту",
    "Подача воздуха в тамбур-шлюзы",
    "Подача воздуха в помещения зон безопасности",
};
// Any index outside 1..4 becomes 0, so a bad or negative index gets variant 0's entry and never
// indexes past the arrays.
int ValidVariant(int variant) { return variant >= 1 && variant < kInletVariantCount ? variant : 0; }
}  // namespace

std::string VariantCode(int variant) { return kCodes[ValidVariant(variant)]; }

int VariantFromCode(std::string_view code) {
    // Only a–z are upper-cased; every other byte is compared as it is. For example, "lift" becomes
    // "LIFT" and gives 2, while "lift " with a trailing space gives 0.
    std::string upper(code);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (int i = 0; i < kInletVariantCount; ++i)
        if (upper == kCodes[i]) return i;
    return 0;
}

std::string VariantText(int variant) { return kTexts[ValidVariant(variant)]; }

}  // namespace velmora
