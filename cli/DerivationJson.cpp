#include "cli/DerivationJson.h"

#include "cli/JsonWriter.h"

namespace velmora::cli {

std::string QuantitiesJson(const Derivation& derivation) {
    std::string out = "[";
    for (const DFormula* f : derivation.quantities()) {
        if (out.size() > 1) out += ',';
        out += "{\"key\":" + JsonString(f->key) + ",\"symbol\":" + JsonString(NotationText(f->symbol)) +
               ",\"value\":" + JsonNumber(f->value.value) + ",\"unit\":" + JsonString(NotationText(f->unit)) +
               ",\"section\":" + JsonString(f->section) + "}";
    }
    return out + "]";
}

std::string TablesJson(const Derivation& derivation) {
    std::string out = "[";
    for (const DTable* t : derivation.tables()) {
        if (out.size() > 1) out += ',';
        out += "{\"key\":" + JsonString(t->key) + ",\"title\":" + JsonString(t->title) + ",\"columns\":[";
        for (size_t c = 0; c < t->columns.size(); ++c) {
            const DColumn& col = t->columns[c];
            if (c) out += ',';
            out += "{\"key\":" + JsonString(col.key) + ",\"title\":" + JsonString(NotationText(col.title)) +
                   ",\"unit\":" + JsonString(NotationText(col.unit)) + "}";
        }
        out += "],\"rows\":[";
        for (size_t r = 0; r < t->rows.size(); ++r) {
            if (r) out += ',';
            out += '[';
            for (size_t c = 0; c < t->rows[r].size(); ++c) {
                const Num& cell = t->rows[r][c];
                if (c) out += ',';
                out += cell.blankZero && cell.value == 0 ? "null" : JsonNumber(cell.value);
            }
            out += ']';
        }
        out += "]}";
    }
    return out + "]";
}

}  // namespace velmora::cli
