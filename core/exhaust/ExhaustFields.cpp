#include "core/exhaust/ExhaustFields.h"

#include "core/exhaust/ExhInput.h"

namespace velmora {

FieldRef ExhaustFieldOf(const ExhaustForm& form, const std::string* text) {
    for (const ExhaustEditBinding& e : ExhaustFormEdits())
        if (&(form.*e.member) == text) return ControlField(e.name);
    for (int k = 0; k < kFireLoadSlotCount; ++k)
        if (&form.EditFLMass(k) == text) return ControlField("EditFLMass" + std::to_string(k));
    for (size_t r = 0; r < form.sgDoorSizes.size(); ++r) {
        for (size_t c = 0; c < 2; ++c) {
            if (&form.sgDoorSizes[r][c] != text) continue;
            const std::string n = std::to_string(r + 1);
            FieldRef ref = ControlField("sgDoorSizes");
            ref.row = static_cast<int>(r);
            ref.column = static_cast<int>(c);
            ref.rule = c == 0 ? "sgDoorSizesW" : "sgDoorSizesH";
            ref.label = c == 0 ? "Ширина B" + n + ", м" : "Высота H" + n + ", м";
            return ref;
        }
    }
    return {};
}

}  // namespace velmora
