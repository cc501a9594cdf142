#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// RTF bytes that need no escaping (a report literal escaped by the compiler, see _rtf).
struct RtfEscaped {
    std::string_view bytes;
};

// One piece of a report line: text that is escaped as it is written, or escaped bytes.
class RtfPiece {
public:
    constexpr RtfPiece(RtfEscaped escaped) : text_(escaped.bytes), escaped_(true) {}
    constexpr RtfPiece(std::string_view text) : text_(text) {}
    constexpr RtfPiece(const char* text) : text_(text) {}
    RtfPiece(const std::string& text) : text_(text) {}
    std::string_view text() const { return text_; }
    bool escaped() const { return escaped_; }

private:
    std::string_view text_;
    bool escaped_ = false;
};

// Escapes every non-ASCII character as \uN? ; ASCII and malformed bytes pass unchanged.
std::string RTFEscape(std::string_view text);
// The same, appended to out.
void RTFEscapeAppend(std::string& out, std::string_view text);

namespace rtf_literal {

// The escape of RTFEscape, for the compiler: writes to out unless it is null; returns
// the length of the escaped text.
constexpr size_t Escape(const char* text, size_t n, char* out) {
    size_t size = 0;
    const auto put = [&](char c) {
        if (out) out[size] = c;
        ++size;
    };
    size_t i = 0;
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t len = 0;
        unsigned cp = 0;
        unsigned minimum = 0;
        if (c >= 0xC0 && c < 0xE0) { len = 2; cp = c & 0x1Fu; minimum = 0x80; }
        else if (c >= 0xE0 && c < 0xF0) { len = 3; cp = c & 0x0Fu; minimum = 0x800; }
        else if (c >= 0xF0 && c < 0xF8) { len = 4; cp = c & 0x07u; minimum = 0x10000; }
        bool complete = len > 0 && n - i >= len;
        for (size_t k = 1; complete && k < len; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0u) != 0x80u) complete = false;
            else cp = (cp << 6) | (cc & 0x3Fu);
        }
        if (!complete) {
            // ASCII, and a byte that starts no complete sequence, pass unchanged.
            put(static_cast<char>(c));
            ++i;
            continue;
        }
        if (cp < minimum) cp = 0;
        put('\\');
        put('u');
        char digits[10] = {};
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + cp % 10);
            cp /= 10;
        } while (cp != 0);
        while (count > 0) put(digits[--count]);
        put('?');
        i += len;
    }
    return size;
}

template <size_t N>
struct Literal {
    char text[N] = {};
    consteval Literal(const char (&s)[N]) {
        for (size_t i = 0; i < N; ++i) text[i] = s[i];
    }
};

template <Literal L>
inline constexpr size_t kSize = Escape(L.text, sizeof L.text - 1, nullptr);

template <Literal L>
struct Bytes {
    char text[kSize<L> + 1] = {};
    consteval Bytes() { Escape(L.text, sizeof L.text - 1, text); }
};

template <Literal L>
inline constexpr Bytes<L> kBytes{};

}  // namespace rtf_literal

// A report literal escaped once, by the compiler: R"(\par\b Давление)"_rtf gives the
// bytes RTFEscape would give at run time.
template <rtf_literal::Literal L>
constexpr RtfEscaped operator""_rtf() {
    return RtfEscaped{std::string_view(rtf_literal::kBytes<L>.text, rtf_literal::kSize<L>)};
}

struct TRTFTableCell {
    int Width = 0;       // twips
    std::string Text;    // RTF fragment
    int Reserved = 0;
    bool Bold = false;
};
using TRTFTableRow = std::vector<TRTFTableCell>;
using TRTFTable = std::vector<TRTFTableRow>;

// A growable byte buffer with a write position; appending writes at the end.
class ReportBuffer {
public:
    const std::string& bytes() const { return data_; }
    size_t size() const { return data_.size(); }
    size_t position() const { return position_; }
    void setPosition(size_t position) { position_ = position; }
    void truncate() { data_.clear(); position_ = 0; }
    void append(std::string_view fragment);
    // The fragment escaped as RTFEscape does, written straight into the buffer.
    void appendEscaped(std::string_view text);
    // The pieces escaped one after another as one fragment.
    void appendEscaped(std::initializer_list<RtfPiece> pieces);
    // One piece as a fragment of its own (appendEscaped for text, append for escaped bytes).
    void appendPiece(const RtfPiece& piece) {
        if (piece.text().empty()) return;
        position_ = data_.size();
        if (piece.escaped()) data_.append(piece.text());
        else RTFEscapeAppend(data_, piece.text());
    }
    void reserve(size_t n) { data_.reserve(n); }

private:
    friend void RTFBegin(ReportBuffer& buffer);
    friend void RTFWriteTable(ReportBuffer& buffer, const TRTFTable& table);
    std::string data_;
    size_t position_ = 0;
};

// The fixed document header (the outermost group stays open).
extern const char* const kRtfHeader;

void RTFBegin(ReportBuffer& buffer);
void RTFWriteRaw(ReportBuffer& buffer, std::string_view fragment);
void RTFWriteText(ReportBuffer& buffer, std::string_view text);
void RTFHeading(ReportBuffer& buffer, std::string_view text);
void RTFWriteResource(ReportBuffer& buffer, std::string_view resourceName);
void RTFTitleTable(ReportBuffer& buffer, bool borders, std::string_view resourceName,
                   std::string_view title, std::string_view subtitle);
void RTFWriteTable(ReportBuffer& buffer, const TRTFTable& table);

// What one calculation window puts into the title row of its document.
struct ReportTitle {
    std::string logoResource;  // "RTFLOGOR" / "RTFLOGOB"
    std::string title;         // RTF fragment
};

extern const ReportTitle kExhaustReportTitle;
extern const ReportTitle kInletReportTitle;

// Rebuilds doc from scratch: header, "\par ", the title row with the system
// name, the body, "}".
void ReportAssemble(ReportBuffer& doc, ReportBuffer& body, const ReportTitle& title,
                    std::string_view systemName);

}  // namespace velmora
