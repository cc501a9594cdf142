/*
 * Builds once, on the first call, the table that ties each text control of the exhaust page to its
 * ExhaustForm member: the named edits, the fire-load mass edits by slot, and each width and height
 * cell of the opening grid.
 */
#include "core/exhaust/ExhaustFields.h"

#include <string>

#include "core/exhaust/ExhInput.h"

namespace velmora {

const FormFields& ExhaustFormFields() {
    static const FormFields fields = [] {
        const ExhaustForm form;  // any form: the members lie at the same places in all
        FormFields f(FieldPage::Exhaust, sizeof form);
        for (const ExhaustEditBinding& e : ExhaustFormEdits()) f.add(&form, form.*e.member, ControlField(e.name));
        for (int k = 0; k < kFireLoadSlotCount; ++k)
            f.add(&form, form.EditFLMass(k), ControlField("EditFLMass" + std::to_string(k)));
        for (size_t r = 0; r < form.sgDoorSizes.size(); ++r) {
            for (size_t c = 0; c < 2; ++c) {
                // Labels count rows from 1, so grid row 0 is labelled B1 and H1.
                const std::string n = std::to_string(r + 1);
                FieldRef ref = ControlField("sgDoorSizes");
                ref.row = static_cast<int>(r);
                ref.column = static_cast<int>(c);
                ref.rule = c == 0 ? "sgDoorSizesW" : "sgDoorSizesH";
                ref.label = c == 0 ? "Ширина B" + n + ", м" : "Высота H" + n + ", м";
                f.add(&form, form.sgDoorSizes[r][c], std::move(ref));
            }
        }
        return f;
    }();
    return fields;
}

}  // namespace velmora
