#include "core/report/DerivationRtf.h"

#include <array>
#include <charconv>

namespace velmora {

namespace {

// RTF with the delimiting blank of a control word written only where the next byte
// needs it.
class RtfOut {
public:
    explicit RtfOut(std::string& out) : out_(out) {}

    std::string& bytes() { return out_; }

    void control(std::string_view word) {
        out_ += word;
        pending_ = true;
    }
    // Bytes that need no escape; after a control word they follow its blank unless
    // they join it directly (the sum sign after its font, "\\ ").
    void raw(std::string_view bytes, bool joined = false) {
        if (bytes.empty()) return;
        if (pending_ && !joined) out_ += ' ';
        pending_ = false;
        out_ += bytes;
    }
    void text(std::string_view text) {
        if (text.empty()) return;
        if (pending_) out_ += ' ';
        pending_ = false;
        RTFEscapeAppend(out_, text);
    }
    // The blank of the last control word, also where the next byte does not need it.
    void delimit() {
        if (pending_) out_ += ' ';
        pending_ = false;
    }

    void notation(std::string_view s) {
        size_t i = 0;
        notation(s, i, false);
    }

    // The pieces as one notation (a number may stand inside a superscript), plain
    // texts and numbers quoted so that none of their signs is read as notation.
    void expr(const Expr& e) {
        std::string s;
        AppendExpr(s, e);
        notation(s);
    }

    static void AppendExpr(std::string& s, const Expr& e) {
        e.forEachPiece([&s](const Expr::Piece& p) {
            switch (p.kind) {
            case Expr::Piece::Notation: s += p.text; break;
            case Expr::Piece::PlainText: Quote(s, p.text); break;
            case Expr::Piece::Number: Quote(s, FormatNumber(p.number.value, p.number.style)); break;
            }
        });
    }

private:
    // A brace of a plain text is written as it is (kQuotedByte), as plain texts always were.
    static constexpr char kQuotedByte = '\x1F';
    static void Quote(std::string& out, std::string_view text) {
        for (const char c : text) {
            const auto u = static_cast<unsigned char>(c);
            if (c == '{' || c == '}') out += {'@', kQuotedByte};
            else if (c == '_' || c == '^' || c == '*' || c == '@' || u >= 0xC0) out += '@';
            out += c;
        }
    }

    // The code point of the UTF-8 sequence at s[i] and its length (1 for ASCII and a
    // byte that starts no sequence).
    static size_t Sequence(std::string_view s, size_t i, unsigned& cp) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (i + len > s.size()) len = 1;
        cp = len == 1 ? c : len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
        return len;
    }

    // Greek letters and the division sign have always been written with four digits.
    void symbol(unsigned cp, std::string_view utf8) {
        if ((cp >= 0x370 && cp < 0x400) || cp == 0xF7) {
            char digits[8];
            char* const end = std::to_chars(digits, digits + sizeof digits, cp).ptr;
            std::string s = "\\u";
            for (auto n = end - digits; n < 4; ++n) s += '0';
            s.append(digits, static_cast<size_t>(end - digits));
            s += '?';
            raw(s);
        } else {
            text(utf8);
        }
    }

    // The bytes the notation reader stops at: its signs and the lead bytes of UTF-8
    // sequences that may need a control word. Cyrillic (lead bytes D0, D1) and the
    // continuation bytes are text.
    static constexpr auto kSpecial = [] {
        std::array<bool, 256> t{};
        for (const char c : {'_', '^', '}', '*', '@'}) t[static_cast<unsigned char>(c)] = true;
        for (int b = 0xC0; b < 0x100; ++b) t[static_cast<size_t>(b)] = b != 0xD0 && b != 0xD1;
        return t;
    }();

    void notation(std::string_view s, size_t& i, bool inGroup) {
        size_t run = i;  // start of plain text not yet written
        const auto flush = [&](size_t upTo) {
            if (upTo > run) text(s.substr(run, upTo - run));
        };
        while (i < s.size()) {
            const char c = s[i];
            if (!kSpecial[static_cast<unsigned char>(c)]) {
                ++i;  // text as it is
                continue;
            }
            if ((c == '_' || c == '^') && i + 1 < s.size() && s[i + 1] == '{') {
                // A script inside a script switches it (v_{f^{2}}): one \nosupersub ends both.
                flush(i);
                i += 2;
                control(c == '_' ? "\\sub" : "\\super");
                notation(s, i, true);
                if (!inGroup) control("\\nosupersub");
                run = i;
            } else if (c == '}' && inGroup) {
                flush(i);
                ++i;
                return;
            } else if (c == '*') {
                flush(i);
                raw("\\u8729?");
                run = ++i;
            } else if (c == '@' && i + 1 < s.size()) {
                flush(i);
                i += 1;
                token(s, i);
                run = i;
            } else if (static_cast<unsigned char>(c) >= 0x80) {
                unsigned cp = 0;
                const size_t len = Sequence(s, i, cp);
                if (cp == 0x2211) {  // ∑: the large sum sign of the serif font
                    flush(i);
                    control("\\f1");
                    control("\\fs24");
                    raw("\\u8721?", true);
                    control("\\f0");
                    control("\\fs22");
                    run = i + len;
                } else if ((cp >= 0x370 && cp < 0x400) || cp == 0xF7) {
                    flush(i);
                    symbol(cp, s.substr(i, len));
                    run = i + len;
                }
                i += len;
            } else {
                ++i;
            }
        }
        flush(i);
    }

    // The token after "@" at s[i]; i moves past it.
    void token(std::string_view s, size_t& i) {
        const char t = s[i];
        const auto two = [&](char a, char b) { return t == a && i + 1 < s.size() && s[i + 1] == b; };
        if (t == 'n') { control("\\par"); control("\\tab"); ++i; }
        else if (t == 'p') { control("\\par"); ++i; }
        else if (t == 't') { control("\\tab"); ++i; }
        else if (t == 'b') { control("\\b"); ++i; }
        else if (t == 'u') { control("\\ul"); ++i; }
        else if (two('/', 'b')) { control("\\b0"); i += 2; }
        else if (two('/', 'u')) { control("\\ul0"); i += 2; }
        else if (t == '{') { raw("\\{"); ++i; }
        else if (t == '}') { raw("\\}"); ++i; }
        else if (t == ' ') { raw("\\ ", true); ++i; }
        else if (t == ';') { delimit(); ++i; }
        else if (t == '|') { pending_ = false; ++i; }
        else if (t == kQuotedByte && i + 1 < s.size()) { raw(s.substr(i + 1, 1)); i += 2; }
        else {
            unsigned cp = 0;
            const size_t len = Sequence(s, i, cp);
            if (cp == 0x2211) raw("\\u8721?");
            else text(s.substr(i, len));
            i += len;
        }
    }

    std::string& out_;
    bool pending_ = false;
};

void Write(RtfOut& o, const DHeading& h) {
    for (const char* w : {"\\pard", "\\fi708", "\\b", "\\f0", "\\fs22", "\\par", "\\par"}) o.control(w);
    o.text(h.text);
    for (const char* w : {"\\par", "\\pard", "\\fi118", "\\b0"}) o.control(w);
}

void Write(RtfOut& o, const DTitle& t) {
    for (size_t i = 0; i < t.lines.size(); ++i) {
        o.control("\\par");
        if (i == 0 && t.gap) o.control("\\par");
        if (i == 0) o.control("\\b");
        if (t.indent) o.raw("    ");
        o.expr(t.lines[i]);
    }
}

void Write(RtfOut& o, const DText& t) { o.expr(t.text); }

// A part that begins on a new line follows " =", any other " = ".
bool StartsOnNewLine(const Expr& part) { return part.startsWith("@n"); }

void Write(RtfOut& o, const DFormula& f) {
    // One text, so that a token at the end of a part runs on into the joint.
    std::string line;
    if (f.indent) line += "    ";
    line += f.symbol;
    line += "@/b";
    for (const Expr& part : f.parts) {
        line += StartsOnNewLine(part) ? " =" : " = ";
        RtfOut::AppendExpr(line, part);
    }
    line += " = @b";
    if (f.shown.empty()) RtfOut::AppendExpr(line, Expr(f.value));
    else RtfOut::AppendExpr(line, f.shown);
    if (!f.unit.empty()) {
        line += ' ';
        line += f.unit;
    }
    line += f.end;
    o.control("\\par");
    if (f.boldSymbol) o.control("\\b");
    o.notation(line);
    o.delimit();
}

void Write(RtfOut& o, const DInput& in) {
    Expr line;
    if (in.symbol.empty()) {
        o.control("\\par");
        o.control("\\b");
        line.add(in.label).add(":    ").add(in.value);
    } else {
        line.add("    ").add(in.label).add(":    @b").add(in.symbol).add(" = ").add(in.value);
    }
    if (!in.unit.empty()) line.add(" ").add(in.unit);
    line.add("@/b@p@;");
    o.expr(line);
}

void Write(RtfOut&, const DTable&) {}  // written with the body (below)
void Write(RtfOut&, const DMessage&) {}  // the prompt showed it

// A table goes through the one table writer of the report.
void Write(RtfOut& o, const DTable& t, ReportBuffer& body) {
    body.append(o.bytes());
    o.bytes().clear();
    TRTFTable table;
    TRTFTableRow head;
    for (const DColumn& c : t.columns)
        head.push_back({c.width, NotationRtf(c.unit.empty() ? Expr(c.title) : Expr(c.title, ", ", c.unit)), 0, true});
    table.push_back(std::move(head));
    for (const auto& cells : t.rows) {
        TRTFTableRow row;
        for (size_t i = 0; i < cells.size() && i < t.columns.size(); ++i)
            row.push_back({t.columns[i].width,
                           cells[i].blankZero && cells[i].value == 0 ? std::string()
                                                                     : FormatNumber(cells[i].value, cells[i].style),
                           0, false});
        table.push_back(std::move(row));
    }
    RTFWriteTable(body, table);
}

}  // namespace

void WriteDerivationRtf(const Derivation& derivation, ReportBuffer& body, size_t first) {
    std::string out;
    RtfOut o(out);
    const auto& elements = derivation.elements();
    for (size_t i = first; i < elements.size(); ++i) {
        if (const auto* table = std::get_if<DTable>(&elements[i])) Write(o, *table, body);
        else std::visit([&o](const auto& element) { Write(o, element); }, elements[i]);
    }
    body.append(out);
}

std::string NotationRtf(const Expr& text) {
    std::string out;
    RtfOut o(out);
    o.expr(text);
    return out;
}

}  // namespace velmora
