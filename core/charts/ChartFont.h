#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A small bitmap face for drawing chart text without a font library.
struct ChartGlyph {
    char32_t Code;
    int Advance;  // tenths of a pixel
    int Left, Top;  // bitmap corner from the pen position on the baseline
    int Width, Height;
    const char* Alpha;  // Width * Height hex digits, rows top down
};

struct ChartFont {
    int Size;  // pixels
    int Ascent, Descent;
    std::vector<ChartGlyph> Glyphs;  // sorted by code point
};

extern const ChartFont kChartFontRegular;
extern const ChartFont kChartFontBold;
extern const ChartFont kChartFontTitle;

// The glyph of a code point, or of "?" when the face lacks it.
const ChartGlyph& ChartGlyphOf(const ChartFont& font, char32_t code);
// Code points of UTF-8 text (a malformed byte stands for itself).
std::u32string ChartCodePoints(std::string_view utf8);
// Width of the text in pixels.
double ChartTextWidth(const ChartFont& font, std::string_view utf8);

}  // namespace velmora
