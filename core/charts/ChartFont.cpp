/*
 * Measures text for the built-in bitmap faces. UTF-8 is decoded to code points, each is found by
 * binary search in the face's glyph list sorted by code, and widths are sums of glyph advances in
 * tenths of a pixel.
 */
#include "core/charts/ChartFont.h"

#include <algorithm>

namespace velmora {

const ChartGlyph& ChartGlyphOf(const ChartFont& font, char32_t code) {
    const auto less = [](const ChartGlyph& g, char32_t c) { return g.Code < c; };
    auto it = std::lower_bound(font.Glyphs.begin(), font.Glyphs.end(), code, less);
    if (it != font.Glyphs.end() && it->Code == code) return *it;
    it = std::lower_bound(font.Glyphs.begin(), font.Glyphs.end(), U'?', less);
    return *it;
}

std::u32string ChartCodePoints(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: below 0xC0 one byte (a stray continuation byte
        // included), then 2, 3 or 4 bytes; 0xF8 and up count as one.
        int len = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF8 ? 4 : 1;
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const unsigned char c = static_cast<unsigned char>(s[i + k]);
            ok = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        // A truncated sequence or a bad continuation byte keeps only the lead byte, as its own
        // value, and decoding resumes at the next byte.
        if (!ok) {
            len = 1;
            cp = b;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

double ChartTextWidth(const ChartFont& font, std::string_view utf8) {
    // Summing whole tenths keeps rounding out of the total: advances 65 and 72 give 13.7 pixels.
    int tenths = 0;
    for (char32_t c : ChartCodePoints(utf8)) tenths += ChartGlyphOf(font, c).Advance;
    return tenths / 10.0;
}

}  // namespace velmora
