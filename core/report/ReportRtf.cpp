#include "core/report/ReportRtf.h"

#include "core/report/ReportLogos.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <vector>

namespace velmora {

const char* const kRtfHeader =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\info{\\title Smoke Removal Project}{\\author Kelmoor}}\r\n"
    "{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset204{\\*\\fname Arial;}Arial CYR;}"
    "{\\f1\\froman\\fprq2\\fcharset204{\\*\\fname Times New Roman;}Times New Roman CYR;}"
    "{\\f2\\froman\\fprq2\\fcharset161{\\*\\fname Times New Roman;}Times New Roman Greek;}"
    "{\\f3\\fswiss\\fcharset204{\\*\\fname Arial;}Arial CYR;}}\r\n"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green255\\blue255;\\red255\\green0\\blue0;\\red47\\green84\\blue150;}\r\n"
    "{\\footer {\\pard\\fi0\\qc \\chpgn  / {\\field{\\*\\fldinst  NUMPAGES }}\\par}}\r\n"
    "\\viewkind4";

const ReportTitle kExhaustReportTitle{
    "RTFLOGOR",
    "\\b\\f0\\fs22 РАСЧЁТ СИСТЕМЫ \\i\\cf3 ВЫТЯЖНОЙ\\cf0\\i0  ПРОТИВОДЫМНОЙ ВЕНТИЛЯЦИИ\\b0"};
const ReportTitle kInletReportTitle{
    "RTFLOGOB",
    "\\b\\f0\\fs22 РАСЧЁТ СИСТЕМЫ \\i\\cf4 ПРИТОЧНОЙ\\cf0\\i0  ПРОТИВОДЫМНОЙ ВЕНТИЛЯЦИИ\\b0"};

std::string_view ReportResource(std::string_view name) {
    if (name == "RTFLOGOR") return kLogoExhaust;
    if (name == "RTFLOGOB") return kLogoInlet;
    return {};
}

void ReportBuffer::append(std::string_view fragment) {
    if (fragment.empty()) return;
    position_ = data_.size();
    data_.append(fragment);
}

void ReportBuffer::appendEscaped(std::string_view text) {
    if (text.empty()) return;
    position_ = data_.size();
    RTFEscapeAppend(data_, text);
}

void ReportBuffer::appendEscaped(std::initializer_list<RtfPiece> pieces) {
    bool any = false;
    for (const RtfPiece& piece : pieces) any = any || !piece.text().empty();
    if (!any) return;
    position_ = data_.size();
    for (const RtfPiece& piece : pieces) {
        if (piece.escaped()) data_.append(piece.text());
        else RTFEscapeAppend(data_, piece.text());
    }
}

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// "\uN?" of every two-byte sequence, by its 11 payload bits; an overlong form
// (a code point below 0x80) is written as \u0?. 16 bytes an entry: one load each.
struct Escape {
    char text[8];
    std::uint64_t size;
};

constexpr std::array<Escape, 2048> MakeTwoByteEscapes() {
    std::array<Escape, 2048> table{};
    for (unsigned i = 0; i < 2048; ++i) {
        const unsigned cp = i < 0x80 ? 0 : i;
        Escape& e = table[i];
        unsigned n = 0;
        e.text[n++] = '\\';
        e.text[n++] = 'u';
        char digits[4] = {};
        int count = 0;
        unsigned v = cp;
        do {
            digits[count++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v != 0);
        while (count > 0) e.text[n++] = digits[--count];
        e.text[n++] = '?';
        e.size = n;
    }
    return table;
}

constexpr std::array<Escape, 2048> kTwoByteEscapes = MakeTwoByteEscapes();

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// Whether the 4 to 16 bytes at p are all ASCII, by two overlapping loads (numbers and
// short separators are most of the pieces a report writes).
bool ShortAscii(const char* p, size_t n) {
    if (n >= 8) {
        std::uint64_t a, b;
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + n - 8, 8);
        return ((a | b) & kHighBits) == 0;
    }
    std::uint32_t a, b;
    std::memcpy(&a, p, 4);
    std::memcpy(&b, p + n - 4, 4);
    return ((a | b) & 0x80808080u) == 0;
}

// The first byte at or after p that is not ASCII (end when there is none).
const char* SkipAscii(const char* p, const char* end) {
    const auto n = static_cast<size_t>(end - p);
    if (n >= 4 && n <= 16 && ShortAscii(p, n)) return end;
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if (word & kHighBits) break;
        p += 8;
    }
    while (p < end && static_cast<unsigned char>(*p) < 0x80) ++p;
    return p;
}

// A report writes the same few hundred phrases again for every segment. Their escaped
// forms are kept by the address and length of the text and used again while the bytes
// there are the same: another text at a reused address is compared and escaped afresh.
struct EscapedPhrase {
    const char* source = nullptr;
    std::string text;     // the bytes escaped, to confirm a hit
    std::string escaped;
};
constexpr size_t kPhraseSlots = 1024;
constexpr size_t kPhraseMaxSize = 512;
thread_local std::array<EscapedPhrase, kPhraseSlots> tPhrases;

EscapedPhrase& PhraseSlot(std::string_view text) {
    const auto address = reinterpret_cast<std::uintptr_t>(text.data());
    const std::uint64_t h = (static_cast<std::uint64_t>(address) ^ (text.size() << 48)) * 0x9E3779B97F4A7C15ull;
    return tPhrases[static_cast<size_t>(h >> 54) & (kPhraseSlots - 1)];
}

// Escapes text onto the end of out.
void EscapeBlock(std::string& out, std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    // Room for the longest escape of every byte (\u2047? for two bytes, \u2097151?
    // for four) and for the last word-wide copy, in a buffer kept for the thread: a
    // string resized to that room would be filled with zeros first every time.
    thread_local std::vector<char> room;
    const size_t need = text.size() * 4 + 16;
    if (room.size() < need) room.resize(need);
    char* const first = room.data();
    char* q = first;
    for (;;) {
        // Runs of two-byte characters (Cyrillic words) by table.
        while (end - p >= 2) {
            const unsigned lead = static_cast<unsigned char>(p[0]);
            const unsigned next = static_cast<unsigned char>(p[1]);
            // 110xxxxx 10xxxxxx
            if (((lead & 0xE0u) | ((next & 0xC0u) << 8)) != 0x80C0u) break;
            const Escape& e = kTwoByteEscapes[((lead & 0x1Fu) << 6) | (next & 0x3Fu)];
            std::memcpy(q, e.text, sizeof e.text);
            q += e.size;
            p += 2;
        }
        if (p == end) break;
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x80) {
            // ASCII up to the next non-ASCII byte, a word at a time.
            for (;;) {
                if (end - p < 8) {
                    while (p < end && static_cast<unsigned char>(*p) < 0x80) *q++ = *p++;
                    break;
                }
                std::uint64_t word;
                std::memcpy(&word, p, 8);
                std::memcpy(q, &word, 8);
                const std::uint64_t high = word & kHighBits;
                if (high) {
                    const int ascii = std::countr_zero(high) / 8;
                    p += ascii;
                    q += ascii;
                    break;
                }
                p += 8;
                q += 8;
            }
            if (p == end) break;
            continue;
        }
        size_t len = 0;
        unsigned cp = 0;
        unsigned minimum = 0;
        if (c >= 0xE0 && c < 0xF0) { len = 3; cp = c & 0x0F; minimum = 0x800; }
        else if (c >= 0xF0 && c < 0xF8) { len = 4; cp = c & 0x07; minimum = 0x10000; }
        bool complete = len > 0 && static_cast<size_t>(end - p) >= len;
        for (size_t k = 1; complete && k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(p[k]);
            if (!IsContinuation(cc)) complete = false;
            else cp = (cp << 6) | (cc & 0x3F);
        }
        if (!complete) {
            // A byte that starts no complete sequence passes unchanged.
            *q++ = static_cast<char>(c);
            ++p;
            continue;
        }
        if (cp < minimum) cp = 0;
        *q++ = '\\';
        *q++ = 'u';
        q = std::to_chars(q, q + 8, cp).ptr;
        *q++ = '?';
        p += len;
    }
    out.append(first, static_cast<size_t>(q - first));
}

// A long text is escaped in blocks of this many bytes, so the room kept for the
// escapes stays small.
constexpr size_t kEscapeBlock = 4096;

}  // namespace

void RTFEscapeAppend(std::string& out, std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    const char* first = SkipAscii(p, end);
    if (first == end) {
        out.append(text);  // numbers and control words: nothing to escape
        return;
    }
    EscapedPhrase* phrase = nullptr;
    if (text.size() <= kPhraseMaxSize) {
        phrase = &PhraseSlot(text);
        if (phrase->source == p && phrase->text == text) {
            out.append(phrase->escaped);
            return;
        }
    }
    const size_t start = out.size();
    out.append(p, first);
    std::string_view rest(first, static_cast<size_t>(end - first));
    while (rest.size() > kEscapeBlock) {
        // Blocks end before an ASCII byte: no character's bytes are split, so the
        // blocks escape exactly as the whole text would.
        size_t cut = kEscapeBlock;
        while (cut > 0 && static_cast<unsigned char>(rest[cut]) >= 0x80) --cut;
        if (cut == 0) break;
        EscapeBlock(out, rest.substr(0, cut));
        rest.remove_prefix(cut);
    }
    EscapeBlock(out, rest);
    if (phrase) {
        phrase->source = text.data();
        phrase->text.assign(text);
        phrase->escaped.assign(out, start, std::string::npos);
    }
}

std::string RTFEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    RTFEscapeAppend(out, text);
    return out;
}

void RTFBegin(ReportBuffer& buffer) {
    buffer.data_.assign(kRtfHeader);
    buffer.position_ = 0;
}

void RTFWriteRaw(ReportBuffer& buffer, std::string_view fragment) { buffer.append(fragment); }

void RTFWriteText(ReportBuffer& buffer, std::string_view text) { buffer.appendEscaped(text); }

void RTFHeading(ReportBuffer& buffer, std::string_view text) {
    RTFWriteRaw(buffer, "\\pard\\fi708\\b\\f0\\fs22\\par\\par ");
    RTFWriteText(buffer, text);
    RTFWriteRaw(buffer, "\\par\\pard\\fi118\\b0");
}

void RTFWriteResource(ReportBuffer& buffer, std::string_view resourceName) {
    if (resourceName.empty()) return;
    const std::string_view data = ReportResource(resourceName);
    if (!data.empty()) buffer.append(data);
}

void RTFTitleTable(ReportBuffer& buffer, bool borders, std::string_view resourceName,
                   std::string_view title, std::string_view subtitle) {
    static constexpr std::string_view kBordered =
        "\\trowd\\trgaph108\\trleft118"
        "\\clbrdrt\\brdrs\\brdrw1\\brdrcf2 \\clbrdrl\\brdrs\\brdrw1\\brdrcf2 \\clbrdrb\\brdrs\\brdrw1\\brdrcf2 \\clbrdrr\\brdrs\\brdrw1\\brdrcf2 \\cellx1258 "
        "\\clbrdrt\\brdrs\\brdrw1\\brdrcf2 \\clbrdrl\\brdrs\\brdrw1\\brdrcf2 \\clbrdrb\\brdrs\\brdrw1\\brdrcf2 \\clbrdrr\\brdrs\\brdrw1\\brdrcf2 \\cellx9808 "
        "\\pard\\intbl ";
    static constexpr std::string_view kPlain = "\\trowd\\trgaph108\\trleft118\\cellx1258 \\cellx9808 \\pard\\intbl ";
    RTFWriteRaw(buffer, borders ? kBordered : kPlain);
    RTFWriteRaw(buffer, "\\sb36 ");
    RTFWriteResource(buffer, resourceName);
    // The cell is escaped as one text; its scratch is kept, as every report writes one.
    thread_local std::string cell;
    cell.assign("\\cell \\sb144 ");
    cell += title;
    cell += "\\par ";
    cell += subtitle;
    cell += "\\cell \\row \\pard ";
    RTFWriteText(buffer, cell);
}

void RTFWriteTable(ReportBuffer& buffer, const TRTFTable& table) {
    if (table.empty()) return;
    size_t columns = table.front().size();
    for (const auto& row : table) columns = std::min(columns, row.size());
    if (columns == 0) return;
    static constexpr std::string_view kRowStart = "\\trowd\\trgaph108\\trleft500";
    static constexpr std::string_view kBorder =
        "\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrs\\brdrw10 \\clbrdrb\\brdrs\\brdrw10 \\clbrdrr\\brdrs\\brdrw10 ";
    // Written straight into the report, each cell escaped on its own: the pieces
    // between cells are ASCII, so no character is split and the bytes are those of
    // the whole table escaped at once. One reserve for the control words.
    size_t room = 6;
    for (const auto& row : table) {
        room += kRowStart.size() + 24;
        for (size_t c = 0; c < columns; ++c) room += kBorder.size() + 32 + row[c].Text.size();
    }
    std::string& out = buffer.data_;
    buffer.position_ = out.size();
    out.reserve(out.size() + room);
    for (const auto& row : table) {
        out += kRowStart;
        long long x = 500;
        for (size_t c = 0; c < columns; ++c) {
            x += row[c].Width;
            char digits[24];
            const char* const end = std::to_chars(digits, digits + sizeof digits, x).ptr;
            out += kBorder;
            out += "\\cellx";
            out.append(digits, static_cast<size_t>(end - digits));
            out += ' ';
        }
        out += "\\pard\\intbl ";
        for (size_t c = 0; c < columns; ++c) {
            if (row[c].Bold) out += "\\b ";
            RTFEscapeAppend(out, row[c].Text);
            if (row[c].Bold) out += "\\b0 ";
            out += "\\cell ";
        }
        out += "\\row ";
    }
    out += "\\pard ";
}

void ReportAssemble(ReportBuffer& doc, ReportBuffer& body, const ReportTitle& title,
                    std::string_view systemName) {
    doc.truncate();
    RTFBegin(doc);
    RTFWriteRaw(doc, "\\par ");
    thread_local std::string subtitle;
    subtitle.assign("\\b Название системы:    ");
    subtitle += systemName;
    subtitle += "\\b0";
    RTFTitleTable(doc, true, title.logoResource, title.title, subtitle);
    if (body.size() > 0) {
        body.setPosition(0);
        doc.reserve(doc.size() + body.size() + 1);
        doc.append(body.bytes());
    }
    RTFWriteRaw(doc, "}");
}

}  // namespace velmora
