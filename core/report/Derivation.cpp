/*
 * Builds and inspects a Derivation, an ordered list of report elements held as variants. formula
 * appends a formula stamped with the current section, append joins two derivations, and the query
 * methods filter the list by alternative in insertion order. finite checks every number of every
 * element. FormatNumber maps a NumStyle to the report formatters. The notation functions flatten a
 * small markup of scripts, braces and @ escapes into plain text.
 */
#include "core/report/Derivation.h"

#include <cmath>
#include <iterator>

#include "core/report/NumFormat.h"

namespace velmora {

std::string FormatNumber(double value, NumStyle style) {
    switch (style) {
    case NumStyle::Num2: return RepNum2(value);
    case NumStyle::Num3: return RepNum3(value);
    case NumStyle::Num4: return RepNum4(value);
    case NumStyle::Num6: return RepNum6(value);
    case NumStyle::Fix2: return RepFix2(value);
    case NumStyle::RoundInt: return RepRoundInt(value);
    case NumStyle::General: return GeneralFormat(value);
    case NumStyle::Round3: {
        // Rounding is half to even at three places. For example, -0.0004 rounds to -0, which
        // compares equal to 0 and is written as +0.
        const double r = RoundHalfEven(value, 3);
        return GeneralFormat(r == 0 ? 0.0 : r);  // no "-0"
    }
    }
    // Reached only by a NumStyle value outside the listed ones, which gets the Num2 form.
    return RepNum2(value);
}

DFormula& Derivation::formula(std::string key, std::string symbol, std::vector<Expr> parts, Num value,
                              std::string unit) {
    Reserve(1);
    // Built in place: a formula is the largest element, a move of it costs.
    DFormula& f = std::get<DFormula>(elements_.emplace_back(std::in_place_type<DFormula>));
    f.key = std::move(key);
    f.symbol = std::move(symbol);
    f.parts = std::move(parts);
    f.value = value;
    f.unit = std::move(unit);
    f.sectionText = section_;
    // Stamped with the section as it stands at this call.
    return f;
}

// Formulas only, in insertion order; headings, texts, tables and messages are skipped.
std::vector<const DFormula*> Derivation::quantities() const {
    std::vector<const DFormula*> out;
    for (const DElement& e : elements_)
        if (const auto* f = std::get_if<DFormula>(&e)) out.push_back(f);
    return out;
}

std::vector<const DTable*> Derivation::tables() const {
    std::vector<const DTable*> out;
    for (const DElement& e : elements_)
        if (const auto* t = std::get_if<DTable>(&e)) out.push_back(t);
    return out;
}

std::vector<std::string> Derivation::messages() const {
    std::vector<std::string> out;
    for (const DElement& e : elements_)
        if (const auto* m = std::get_if<DMessage>(&e)) out.push_back(m->text);
    return out;
}

// If keys repeat, the first formula with the key wins; the result is null when none has it.
const DFormula* Derivation::find(std::string_view key) const {
    for (const DElement& e : elements_)
        if (const auto* f = std::get_if<DFormula>(&e); f && f->key == key) return f;
    return nullptr;
}

namespace {

bool Finite(const Num& n) { return std::isfinite(n.value); }

// Only number pieces are tested. One non-finite number anywhere makes the expression false,
// although the walk still runs to its end.
bool Finite(const Expr& e) {
    bool finite = true;
    e.forEachPiece([&finite](const Expr::Piece& p) {
        if (p.kind == Expr::Piece::Number && !Finite(p.number)) finite = false;
    });
    return finite;
}

// Headings and messages hold no numbers, so they always pass.
bool Finite(const DHeading&) { return true; }
bool Finite(const DTitle& t) {
    for (const Expr& line : t.lines)
        if (!Finite(line)) return false;
    return true;
}
bool Finite(const DText& t) { return Finite(t.text); }
bool Finite(const DFormula& f) {
    for (const Expr& part : f.parts)
        if (!Finite(part)) return false;
    // A formula passes only when all its parts, its value and its shown number are finite.
    return Finite(f.value) && Finite(f.shown);
}
bool Finite(const DInput& i) { return Finite(i.label) && Finite(i.value); }
bool Finite(const DMessage&) { return true; }
bool Finite(const DTable& t) {
    for (const auto& row : t.rows)
        for (const Num& cell : row)
            if (!Finite(cell)) return false;
    return true;
}

}  // namespace

bool Derivation::finite() const {
    for (const DElement& e : elements_)
        if (!std::visit([](const auto& element) { return Finite(element); }, e)) return false;
    return true;
}

// The other's elements are moved to the end. Its section, if set, replaces this one's, and then
// other.clear() is called.
void Derivation::append(Derivation&& other) {
    Reserve(other.elements_.size());
    elements_.insert(elements_.end(), std::make_move_iterator(other.elements_.begin()),
                     std::make_move_iterator(other.elements_.end()));
    if (other.section_) section_ = std::move(other.section_);
    other.clear();
}

// Copies the elements and leaves other as it was; its section, if set, still replaces this one's.
void Derivation::append(const Derivation& other) {
    Reserve(other.elements_.size());
    elements_.insert(elements_.end(), other.elements_.begin(), other.elements_.end());
    if (other.section_) section_ = other.section_;
}

namespace {

// A superscript of digits (and a minus) in superscript signs, any other as ^(…).
std::string Superscript(std::string_view text) {
    // All or nothing: "-12" gives "⁻¹²", but "2a" becomes "^(2a)" because one non-digit gives up
    // on the whole text.
    static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string out;
    for (const char c : text) {
        if (c >= '0' && c <= '9') out += kDigits[c - '0'];
        else if (c == '-') out += "⁻";
        else return "^(" + std::string(text) + ")";
    }
    return out;
}

}  // namespace

std::string NotationText(std::string_view notation) {
    std::string out;
    AppendNotationText(out, notation);
    return out;
}

void AppendNotationText(std::string& out, std::string_view notation) {
    // Plain bytes are appended in whole runs up to the next markup character rather than one at a
    // time.
    size_t run = 0;  // start of the plain bytes not yet appended
    for (size_t i = 0; i < notation.size(); ++i) {
        const char c = notation[i];
        if (c != '^' && c != '_' && c != '{' && c != '}' && c != '*' && c != '@') continue;
        out.append(notation.data() + run, i - run);
        // ^{…} flattens its contents by recursion and superscripts them: "m^{2}" gives "m²". With
        // no closing brace, the script runs to the end. A ^ not followed by { is copied as is.
        if (c == '^' && i + 1 < notation.size() && notation[i + 1] == '{') {
            // The script up to its closing brace (scripts inside it are flattened).
            const size_t end = notation.find('}', i + 2);
            const size_t stop = end == std::string_view::npos ? notation.size() : end;
            out += Superscript(NotationText(notation.substr(i + 2, stop - i - 2)));
            i = stop;
        } else if (c == '_' && i + 1 < notation.size() && notation[i + 1] == '{') {
            // _{ drops only the underscore and the brace. The subscript stays plain text, and its
            // closing brace is dropped by the next branch, so "v_{0}" gives "v0".
            ++i;
        } else if (c == '{' || c == '}') {
        } else if (c == '*') {
            out += "·";
        } else if (c == '@' && i + 1 < notation.size()) {
            const char t = notation[++i];
            if (t == '/' && i + 1 < notation.size()) ++i;  // @/b, @/u
            else if (t == ' ' || t == 'n' || t == 'p') out += ' ';
            else if (t == 't' || t == 'b' || t == 'u' || t == ';' || t == '|') {
            } else out += t;
        } else {
            out += c;
        }
        run = i + 1;
    }
    // The bytes after the last markup character.
    if (run < notation.size()) out.append(notation.data() + run, notation.size() - run);
}

}  // namespace velmora
