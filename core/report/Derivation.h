#pragma once

// A calculation's report as data: what it derived, in order, and nothing about how a
// report looks. The RTF writer (DerivationRtf.h) alone turns it into report bytes; the
// JSON output reads the same quantities and tables.
//
// Texts, symbols, formulas and units are written in a small notation (UTF-8):
//
//   _{…}   subscript                 F_{f}, ρ_{ПГ}
//   ^{…}   superscript               V^{2/3}, м^{3}/час
//   *      the multiplication dot    a * b
//   ∑      the large sum sign        ∑m_{i}
//   a script inside a script switches it: v_{f^{2}} (one end for both)
//   @n     the formula goes on in a new indented line (at the start of a formula part it
//          closes up the " = " before it: "x =@n...")
//   @p     a new paragraph            @t  a tab
//   @b @/b bold on, off              @u @/u  underline on, off
//   @{ @}  braces                     @X  any other character X as itself (@*, @_, @^,
//                                          @@, @∑ the plain sum sign)
//   spacing kept from older reports, where it differs from the rule below:
//   @ (at, blank)  a fixed blank after a subscript      "m_{i}@ = x"
//   @;     the blank that ends a sub- or superscript, also before a control (м^{2}@;)
//   @|     no blank after a sub- or superscript before the next sign (A_{c}@|:)
//
// In the RTF a sub- or superscript, a tab, a new line and bold end with a control word; it is
// followed by a blank before any text, never before the next control word.
//
// Everything else is text as it is printed: Greek letters, √, ≥, ÷ and Cyrillic as
// themselves. Blanks are significant and printed as written.
//
// A plain text (a name the user typed) is never read as notation: Plain() keeps it apart.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace velmora {

// How the report prints a number (the formats of NumFormat.h).
enum class NumStyle : std::uint8_t {
    Num2,      // RepNum2: at most 2 decimals
    Num3,      // RepNum3
    Num4,      // RepNum4
    Num6,      // RepNum6
    Fix2,      // RepFix2: exactly 2 decimals
    RoundInt,  // RepRoundInt: the nearest integer
    General,   // GeneralFormat: 15 significant digits
    Round3,    // GeneralFormat of the value rounded to 3 decimals (a tie to the even one)
};

// The number as the report prints it, with the decimal separator of the run.
std::string FormatNumber(double value, NumStyle style);

// A number of a formula line: the full value and the way it is printed.
struct Num {
    double value = 0;
    NumStyle style = NumStyle::Num2;
    bool blankZero = false;  // a table cell left empty for 0
};
inline Num N2(double x) { return {x, NumStyle::Num2}; }
inline Num N3(double x) { return {x, NumStyle::Num3}; }
inline Num N4(double x) { return {x, NumStyle::Num4}; }
inline Num N6(double x) { return {x, NumStyle::Num6}; }
inline Num Fix2(double x) { return {x, NumStyle::Fix2}; }
inline Num Whole(double x) { return {x, NumStyle::RoundInt}; }
inline Num General(double x) { return {x, NumStyle::General}; }
// Table cells that stay empty for 0.
inline Num Fix2OrBlank(double x) { return {x, NumStyle::Fix2, true}; }
inline Num WholeOrBlank(double x) { return {x, NumStyle::RoundInt, true}; }

// Text that is printed as it is, never read as notation.
struct Plain {
    std::string text;
};

// A text in the notation with numbers and plain texts in it, in order.
//
// Kept as one string, so that building, copying and moving an expression costs one
// allocation at most: notation as it is, a number or a plain text behind a mark byte
// (kMark, then 'n' and the value, its style and blankZero; or 'p', a 4-byte length and
// the text). A mark byte inside a notation is kept as a plain text of that byte.
class Expr {
public:
    struct Piece {
        enum Kind : std::uint8_t { Notation, PlainText, Number } kind = Notation;
        std::string_view text;  // Notation, PlainText: a view into the expression
        Num number;             // Number
    };

    Expr() = default;
    template <class... Parts>
    Expr(Parts&&... parts) {  // NOLINT: an expression is written where a text is
        (add(std::forward<Parts>(parts)), ...);
    }

    // Notation next to notation is one text: a token may run on into the next piece.
    Expr& add(std::string_view notation) {
        for (size_t mark; (mark = notation.find(kMark)) != std::string_view::npos;) {
            code_.append(notation.data(), mark);
            addPlain(notation.substr(mark, 1));
            notation.remove_prefix(mark + 1);
        }
        code_.append(notation);
        return *this;
    }
    Expr& add(const char* notation) { return add(std::string_view(notation)); }
    Expr& add(const std::string& notation) { return add(std::string_view(notation)); }
    Expr& add(std::string&& notation) { return add(std::string_view(notation)); }
    Expr& add(const Plain& plain) {
        addPlain(plain.text);
        return *this;
    }
    Expr& add(Num number) {
        char bytes[kNumberSize] = {kMark, 'n'};
        std::memcpy(bytes + 2, &number.value, sizeof number.value);
        bytes[10] = static_cast<char>(number.style);
        bytes[11] = number.blankZero ? 1 : 0;
        code_.append(bytes, kNumberSize);
        return *this;
    }
    Expr& add(const Expr& other) {
        code_ += other.code_;
        return *this;
    }

    // Calls f(const Piece&) for every piece in order; notation next to notation is one piece.
    template <class F>
    void forEachPiece(F&& f) const {
        const std::string_view s = code_;
        size_t i = 0;
        while (i < s.size()) {
            const size_t mark = s.find(kMark, i);
            if (mark != i) {
                const size_t end = mark == std::string_view::npos ? s.size() : mark;
                f(Piece{Piece::Notation, s.substr(i, end - i), {}});
                i = end;
                continue;
            }
            if (s[i + 1] == 'n') {
                Piece p{Piece::Number, {}, {}};
                std::memcpy(&p.number.value, s.data() + i + 2, sizeof p.number.value);
                p.number.style = static_cast<NumStyle>(s[i + 10]);
                p.number.blankZero = s[i + 11] != 0;
                f(p);
                i += kNumberSize;
            } else {
                std::uint32_t n = 0;
                std::memcpy(&n, s.data() + i + 2, sizeof n);
                f(Piece{Piece::PlainText, s.substr(i + 6, n), {}});
                i += 6 + n;
            }
        }
    }
    // The pieces, for a reader that wants them all at once.
    std::vector<Piece> pieces() const {
        std::vector<Piece> out;
        forEachPiece([&out](const Piece& p) { out.push_back(p); });
        return out;
    }
    // Whether it begins with that notation.
    bool startsWith(std::string_view notation) const {
        return std::string_view(code_).substr(0, notation.size()) == notation;
    }
    bool empty() const { return code_.empty(); }

private:
    static constexpr char kMark = '\x01';
    static constexpr size_t kNumberSize = 12;

    void addPlain(std::string_view text) {
        if (text.empty()) return;
        const auto n = static_cast<std::uint32_t>(text.size());
        char head[6] = {kMark, 'p'};
        std::memcpy(head + 2, &n, sizeof n);
        code_.append(head, sizeof head);
        code_.append(text);
    }

    std::string code_;
};

// ---- the elements of a derivation ---------------------------------------------

// A section heading ("РАСЧЁТНЫЕ ВЕЛИЧИНЫ").
struct DHeading {
    std::string text;  // plain
};

// A bold title of what follows, one line or more ("Площадь пола").
struct DTitle {
    std::vector<Expr> lines;
    bool gap = true;      // an empty line before it
    bool indent = false;  // set in by four blanks (the lines of a network segment)
};

// Free text, printed as it is written.
struct DText {
    Expr text;
};

// One derived quantity: "symbol = formula = operands = value unit".
struct DFormula {
    std::string key;         // stable ASCII name: rho_a, Pwind, T0
    std::string symbol;      // notation
    std::vector<Expr> parts; // the formula, the operands substituted, ...; none: only the value
    Num value;               // the full value and how it is printed
    Expr shown;              // printed instead of the value when set (a range, a pair)
    std::string unit;        // notation; empty: none
    // The heading it stands under (filled in by Derivation), one text shared by its quantities.
    std::shared_ptr<const std::string> sectionText;
    bool indent = false;     // set in by four blanks (the lines of a network segment)
    bool boldSymbol = false; // the symbol bold, as the inlet reports have it
    std::string end;         // notation after the unit (the inlet's "@/b@p@;")

    std::string_view section() const { return sectionText ? std::string_view(*sectionText) : std::string_view(); }
};

// A line of the input data: "label:    value unit", or with a symbol (the inlet's
// form) "    label:    symbol = value unit".
struct DInput {
    Expr label;          // notation
    Expr value;
    std::string unit;    // notation; empty: none
    std::string symbol;  // notation; empty: none
};

// A table of numbers, one row a storey or a segment.
struct DColumn {
    std::string key;    // stable ASCII name
    std::string title;  // notation
    std::string unit;   // notation; empty: none
    int width = 1200;   // twips
};
struct DTable {
    std::string key;
    std::string title;  // plain
    std::vector<DColumn> columns;
    std::vector<std::vector<Num>> rows;
};

// A message the run gave through the prompt (a check that stopped it, the solver's
// notice), where it was said; the report does not print it.
struct DMessage {
    std::string text;  // plain, as the prompt showed it
};

using DElement = std::variant<DHeading, DTitle, DText, DFormula, DInput, DTable, DMessage>;

// The ordered derivation of one run.
class Derivation {
public:
    void heading(std::string text) {
        section_ = std::make_shared<const std::string>(text);
        Reserve(1);
        elements_.emplace_back(std::in_place_type<DHeading>, DHeading{std::move(text)});
    }
    // A title of one line or more.
    template <class... Lines>
    DTitle& title(Lines&&... lines) {
        Reserve(1);
        DTitle& t = std::get<DTitle>(elements_.emplace_back(std::in_place_type<DTitle>));
        t.lines.reserve(sizeof...(Lines));
        (t.lines.emplace_back(std::forward<Lines>(lines)), ...);
        return t;
    }
    template <class... Parts>
    void text(Parts&&... parts) {
        Reserve(1);
        elements_.emplace_back(std::in_place_type<DText>, DText{Expr(std::forward<Parts>(parts)...)});
    }
    // A quantity under its title; "formula" holds the formula and the substituted operands.
    DFormula& formula(std::string key, std::string symbol, std::vector<Expr> parts, Num value,
                      std::string unit = {});

    void input(Expr label, Expr value, std::string unit = {}, std::string symbol = {}) {
        Reserve(1);
        elements_.emplace_back(std::in_place_type<DInput>,
                               DInput{std::move(label), std::move(value), std::move(unit), std::move(symbol)});
    }
    void message(std::string text) {
        elements_.emplace_back(std::in_place_type<DMessage>, DMessage{std::move(text)});
    }
    DTable& table(DTable t) {
        Reserve(1);
        return std::get<DTable>(elements_.emplace_back(std::in_place_type<DTable>, std::move(t)));
    }

    const std::vector<DElement>& elements() const { return elements_; }
    // Every quantity in order.
    std::vector<const DFormula*> quantities() const;
    // Every table in order.
    std::vector<const DTable*> tables() const;
    // Every message in order.
    std::vector<std::string> messages() const;
    // The quantity of a key, nullptr when there is none.
    const DFormula* find(std::string_view key) const;
    void append(const Derivation& other);
    void append(Derivation&& other);
    // Whether every number of it is finite (no NaN, no infinity).
    bool finite() const;
    void clear() {
        elements_.clear();
        section_.reset();
    }

private:
    // Room for n more elements: a run derives a hundred or more, so the first one
    // reserves for many rather than growing (and moving them all) step by step.
    void Reserve(size_t n) {
        const size_t need = elements_.size() + n;
        if (need > elements_.capacity())
            elements_.reserve(std::max({need, size_t{64}, 2 * elements_.capacity()}));
    }

    std::vector<DElement> elements_;
    std::shared_ptr<const std::string> section_;
};

// A symbol or a unit as text (Unicode, no markup): "ρ_{ПГ}" -> "ρПГ", "м^{3}/час" -> "м3/час".
std::string NotationText(std::string_view notation);
// The same, appended to out.
void AppendNotationText(std::string& out, std::string_view notation);

}  // namespace velmora
