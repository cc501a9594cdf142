/*
 * Turns the bytes of a text file into UTF-8 by choosing a decoder from the first bytes. A UTF-8
 * mark is stripped, and a UTF-16 mark sends the rest through FromUtf16. With no mark, IsValidUtf8
 * decides between keeping the bytes and mapping them through the cp1251 table. AppendUtf8 is the
 * one encoder that both converters use. The rvalue overload repeats the choice so that UTF-8 input
 * is returned by moving the caller's buffer, and it hands every other case to the view overload.
 */
#include "core/platform/TextEncoding.h"

#include <cstdint>
#include <utility>

namespace velmora {

namespace {
// Windows-1251, bytes 0x80..0xFF (0x98 is unassigned).
constexpr char16_t kCp1251[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Encodes one code point in one to four bytes, chosen by its range. For example, 0x3A9 is below
// 0x800 and gives 0xCE 0xA9. FromUtf16 never passes more than 0x10FFFF.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string FromUtf16(std::string_view b, bool bigEndian) {
    std::string out;
    // An estimate only: a two-byte unit becomes one to three UTF-8 bytes, and a four-byte pair
    // becomes four.
    out.reserve(b.size() * 3 / 2);
    const auto unit = [&](size_t i) -> char32_t {
        // The byte order decides only which of the two bytes is the high one.
        const auto hi = static_cast<std::uint8_t>(b[bigEndian ? i : i + 1]);
        const auto lo = static_cast<std::uint8_t>(b[bigEndian ? i + 1 : i]);
        return static_cast<char32_t>(hi << 8 | lo);
    };
    for (size_t i = 0; i + 1 < b.size(); i += 2) {
        char32_t c = unit(i);
        // A high surrogate is joined only when a whole next unit exists and is a low surrogate.
        // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and the loop then
        // skips the second unit.
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < b.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;  // a lone surrogate
        }
        AppendUtf8(out, c);
    }
    if (b.size() % 2) AppendUtf8(out, 0xFFFD);  // a cut-off last unit
    return out;
}
}  // namespace

// Each sequence is decoded to check it. Lead bytes 0xC2..0xDF, 0xE0..0xEF and 0xF0..0xF4 announce
// one, two or three continuation bytes. Any other byte of 0x80 or above is refused at once, which
// also rules out two-byte overlong forms.
bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<std::uint8_t>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more;
        char32_t cp;
        if (c >= 0xC2 && c <= 0xDF) more = 1, cp = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF) more = 2, cp = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4) more = 3, cp = c & 0x07;
        else return false;
        // The last continuation byte must lie inside the data, so a sequence cut off by the end
        // fails.
        if (i + static_cast<size_t>(more) >= s.size()) return false;
        for (int k = 1; k <= more; ++k) {
            const auto t = static_cast<std::uint8_t>(s[i + static_cast<size_t>(k)]);
            if ((t & 0xC0) != 0x80) return false;
            cp = cp << 6 | (t & 0x3F);
        }
        // After decoding, three bytes must give at least 0x800 and no surrogate, and four bytes
        // must give 0x10000..0x10FFFF. For example, E0 80 80 decodes to 0 and is refused as
        // overlong.
        if ((more == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += static_cast<size_t>(more) + 1;
    }
    return true;
}

namespace {
// cp1251 bytes as UTF-8, sized exactly first: a file of high bytes may triple.
std::string FromCp1251(std::string_view b) {
    // The first pass only counts: one byte below 0x80, otherwise two or three depending on the
    // table entry's size. This matches what AppendUtf8 writes in the second pass.
    size_t size = 0;
    for (char ch : b) {
        const auto c = static_cast<std::uint8_t>(ch);
        size += c < 0x80 ? 1 : kCp1251[c - 0x80] < 0x800 ? 2 : 3;
    }
    std::string out;
    out.reserve(size);
    for (char ch : b) {
        const auto c = static_cast<std::uint8_t>(ch);
        if (c < 0x80) out += ch;
        else AppendUtf8(out, kCp1251[c - 0x80]);
    }
    return out;
}
}  // namespace

std::string DecodeTextFile(std::string_view b) {
    // The marks are tested in this order. Empty input fails every test, passes as valid UTF-8 and
    // comes back empty.
    if (b.substr(0, 3) == "\xEF\xBB\xBF") return std::string(b.substr(3));
    if (b.substr(0, 2) == "\xFF\xFE") return FromUtf16(b.substr(2), false);
    if (b.substr(0, 2) == "\xFE\xFF") return FromUtf16(b.substr(2), true);
    // Unmarked valid UTF-8, pure ASCII included, is returned unchanged and never reaches the
    // cp1251 table.
    if (IsValidUtf8(b)) return std::string(b);
    return FromCp1251(b);
}

std::string DecodeTextFile(std::string&& bytes) {
    // b views the buffer of bytes and is read only before bytes is erased or moved.
    const std::string_view b = bytes;
    // UTF-8 stays where it is: a large file is not held twice.
    if (b.substr(0, 3) == "\xEF\xBB\xBF") {
        // Erasing in place shifts the rest of the text down without a second buffer.
        bytes.erase(0, 3);
        return std::move(bytes);
    }
    // Each converting case builds a new string from the view; the moved-in buffer is only read
    // there.
    if (b.substr(0, 2) == "\xFF\xFE" || b.substr(0, 2) == "\xFE\xFF" || !IsValidUtf8(b)) return DecodeTextFile(b);
    return std::move(bytes);
}

}  // namespace velmora
