/*
 * Writes a derivation's formulas and tables as JSON arrays. It walks elements() in report order
 * and keeps only the variant each array needs. The Append forms extend the caller's string, and
 * the string-returning forms wrap them with an empty string.
 */
#include "cli/DerivationJson.h"

#include <variant>

#include "cli/JsonWriter.h"

namespace velmora::cli {

namespace {

// A symbol or a unit as the report prints it, as a JSON string; scratch keeps its storage.
void AppendNotationJson(std::string& out, std::string& scratch, std::string_view notation) {
    // The scratch buffer is emptied so each notation starts fresh, while its storage is reused
    // across calls.
    scratch.clear();
    AppendNotationText(scratch, notation);
    AppendJsonString(out, scratch);
}

}  // namespace

void AppendQuantitiesJson(std::string& out, const Derivation& derivation) {
    // section holds the already escaped JSON text of the current heading and starts as an empty
    // JSON string. A formula whose sectionText is null before any other heading keeps that empty
    // string, because the null pointers compare equal.
    std::string scratch, section = "\"\"";
    std::shared_ptr<const std::string> lastSection;
    bool first = true;
    out += '[';
    for (const DElement& e : derivation.elements()) {
        const auto* f = std::get_if<DFormula>(&e);
        // Non-formula elements are skipped; first keeps the commas correct whatever the element
        // order.
        if (!f) continue;
        if (!first) out += ',';
        first = false;
        out += "{\"key\":";
        AppendJsonString(out, f->key);
        out += ",\"symbol\":";
        AppendNotationJson(out, scratch, f->symbol);
        out += ",\"value\":";
        AppendJsonNumber(out, f->value.value);
        out += ",\"unit\":";
        AppendNotationJson(out, scratch, f->unit);
        out += ",\"section\":";
        // The quantities under one heading share its text: escaped once.
        if (f->sectionText != lastSection) {
            lastSection = f->sectionText;
            section.clear();
            AppendJsonString(section, f->section());
        }
        out += section;
        out += '}';
    }
    out += ']';
}

void AppendTablesJson(std::string& out, const Derivation& derivation) {
    std::string scratch;
    bool first = true;
    out += '[';
    for (const DElement& e : derivation.elements()) {
        const auto* t = std::get_if<DTable>(&e);
        if (!t) continue;
        if (!first) out += ',';
        first = false;
        out += "{\"key\":";
        AppendJsonString(out, t->key);
        out += ",\"title\":";
        AppendJsonString(out, t->title);
        out += ",\"columns\":[";
        for (size_t c = 0; c < t->columns.size(); ++c) {
            const DColumn& col = t->columns[c];
            if (c) out += ',';
            out += "{\"key\":";
            AppendJsonString(out, col.key);
            out += ",\"title\":";
            AppendNotationJson(out, scratch, col.title);
            out += ",\"unit\":";
            AppendNotationJson(out, scratch, col.unit);
            out += '}';
        }
        out += "],\"rows\":[";
        for (size_t r = 0; r < t->rows.size(); ++r) {
            if (r) out += ',';
            out += '[';
            for (size_t c = 0; c < t->rows[r].size(); ++c) {
                const Num& cell = t->rows[r][c];
                if (c) out += ',';
                // A cell marked blankZero becomes null only when its value is 0; a blankZero cell
                // holding 2.5 is still written as 2.5.
                if (cell.blankZero && cell.value == 0) out += "null";
                else AppendJsonNumber(out, cell.value);
            }
            out += ']';
        }
        out += "]}";
    }
    out += ']';
}

std::string QuantitiesJson(const Derivation& derivation) {
    std::string out;
    AppendQuantitiesJson(out, derivation);
    return out;
}

std::string TablesJson(const Derivation& derivation) {
    std::string out;
    AppendTablesJson(out, derivation);
    return out;
}

}  // namespace velmora::cli
