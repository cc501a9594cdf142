#include "core/exhaust/Segments.h"

namespace velmora {

TSegments NewWindowSegments() { return TSegments(2); }

const std::array<std::string_view, 4> kMaterialNames = {"Металл", "Бетон", "Кирпич", "Штукатурка"};

std::int32_t MaterialIndex(std::string_view name) {
    // The names are UTF-8: the first letter is two bytes.
    if (name.starts_with("М")) return 1;
    if (name.starts_with("Б")) return 2;
    if (name.starts_with("К")) return 3;
    if (name.starts_with("Ш")) return 4;
    return 0;
}

}  // namespace velmora
