/*
 * Rasterises a ChartScene into an RGB buffer that starts white; shapes are painted in scene order,
 * each blended over what lies beneath. Canvas holds a reference to the raster and draws everything
 * through Blend, which clips to the image and mixes by a coverage from 0 to 1. Lines and discs
 * take smooth coverage from pixel-centre distances, texts the glyphs' sixteen alpha levels.
 * ChartPng adds PNG encoding.
 */
#include <algorithm>
#include <cmath>

#include "core/charts/ChartFont.h"
#include "core/charts/ChartImage.h"

namespace velmora {

namespace {

class Canvas {
public:
    explicit Canvas(ChartRaster& img) : img_(img) {}

    void Blend(int x, int y, ChartColour c, double a) {
        // Pixels off the image and zero coverage are skipped; coverage above 1 is clamped.
        if (x < 0 || y < 0 || x >= img_.Width || y >= img_.Height || a <= 0) return;
        a = std::min(a, 1.0);
        // The offset is computed in size_t so y times width cannot overflow an int on a large
        // image.
        std::uint8_t* p = &img_.Pixels[(static_cast<size_t>(y) * img_.Width + x) * 3];
        p[0] = static_cast<std::uint8_t>(std::lround(p[0] + (c.R - p[0]) * a));
        p[1] = static_cast<std::uint8_t>(std::lround(p[1] + (c.G - p[1]) * a));
        p[2] = static_cast<std::uint8_t>(std::lround(p[2] + (c.B - p[2]) * a));
    }

    void Fill(double x0, double y0, double x1, double y1, ChartColour c) {
        const int ix0 = static_cast<int>(std::lround(std::min(x0, x1)));
        const int ix1 = static_cast<int>(std::lround(std::max(x0, x1)));
        const int iy0 = static_cast<int>(std::lround(std::min(y0, y1)));
        const int iy1 = static_cast<int>(std::lround(std::max(y0, y1)));
        // Corners are rounded to whole pixels with the far edge exclusive: 10.4..20.6 fills
        // columns 10 through 20.
        for (int y = iy0; y < iy1; ++y)
            for (int x = ix0; x < ix1; ++x) Blend(x, y, c, 1);
    }

    // Coverage from the distance of each pixel centre to the segment, so lines
    // of any slope come out smooth; a dash pattern of 5 on, 3 off.
    void Segment(ChartPoint a, ChartPoint b, double w, ChartColour c, bool dashed) {
        const double dx = b.X - a.X, dy = b.Y - a.Y;
        const double len2 = dx * dx + dy * dy;
        const double len = std::sqrt(len2);
        const double half = w / 2;
        // A one-pixel line on the pixel grid is drawn crisp.
        const double shift = (w <= 1.01 && (dx == 0 || dy == 0)) ? 0.5 : 0;
        // The box around the segment is grown by the half width and one more pixel for the soft
        // edge.
        const int x0 = static_cast<int>(std::floor(std::min(a.X, b.X) - half - 1));
        const int x1 = static_cast<int>(std::ceil(std::max(a.X, b.X) + half + 1));
        const int y0 = static_cast<int>(std::floor(std::min(a.Y, b.Y) - half - 1));
        const int y1 = static_cast<int>(std::ceil(std::max(a.Y, b.Y) + half + 1));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const double px = x + 0.5 - shift, py = y + 0.5 - shift;
                double t = len2 > 0 ? ((px - a.X) * dx + (py - a.Y) * dy) / len2 : 0;
                // t projects the pixel centre onto the segment and is clamped to its ends, which
                // rounds the caps; a zero-length segment measures from its start point.
                t = std::clamp(t, 0.0, 1.0);
                // Dashes follow the distance along this segment from its start, so the pattern
                // restarts at every segment.
                if (dashed && std::fmod(t * len, 8.0) >= 5.0) continue;
                const double ex = a.X + t * dx - px, ey = a.Y + t * dy - py;
                const double d = std::sqrt(ex * ex + ey * ey);
                // Full coverage within the half width, fading to nothing over one pixel: for a
                // width of 2, a distance of 0.7 gives 1 and 1.3 gives 0.2.
                const double cover = std::clamp(half + 0.5 - d, 0.0, 1.0);
                if (cover > 0) Blend(x, y, c, cover);
            }
    }

    void Disc(ChartPoint c0, double r, ChartColour c) {
        for (int y = static_cast<int>(c0.Y - r - 1); y <= static_cast<int>(c0.Y + r + 1); ++y)
            for (int x = static_cast<int>(c0.X - r - 1); x <= static_cast<int>(c0.X + r + 1); ++x) {
                const double d = std::hypot(x + 0.5 - c0.X, y + 0.5 - c0.Y);
                // The disc fades over one pixel around its radius, like the lines.
                Blend(x, y, c, std::clamp(r + 0.5 - d, 0.0, 1.0));
            }
    }

    void Text(const ChartShape& sh) {
        const ChartFont& font = sh.Face == ChartFace::Bold    ? kChartFontBold
                                : sh.Face == ChartFace::Title ? kChartFontTitle
                                                              : kChartFontRegular;
        const double w = ChartTextWidth(font, sh.Text);
        // The pen starts left of the anchor by the whole measured width for End and by half for
        // Middle.
        double pen = sh.Points[0].X - (sh.Anchor == ChartAnchor::Middle ? w / 2 : sh.Anchor == ChartAnchor::End ? w : 0);
        const int base = static_cast<int>(std::lround(sh.Points[0].Y));
        for (char32_t code : ChartCodePoints(sh.Text)) {
            const ChartGlyph& g = ChartGlyphOf(font, code);
            const int gx = static_cast<int>(std::lround(pen)) + g.Left;
            for (int y = 0; y < g.Height; ++y)
                for (int x = 0; x < g.Width; ++x) {
                    const char h = g.Alpha[y * g.Width + x];
                    // Each alpha character is a lower-case hex digit, 0 to f; f is opaque.
                    const int level = h <= '9' ? h - '0' : h - 'a' + 10;
                    if (level) Blend(gx + x, base + g.Top + y, sh.Colour, level / 15.0);
                }
            // The pen is kept unrounded and only each glyph's start is rounded, so rounding never
            // accumulates along the text.
            pen += g.Advance / 10.0;
        }
    }

private:
    ChartRaster& img_;
};

}  // namespace

ChartRaster ChartRasterise(const ChartScene& s) {
    ChartRaster img;
    // The raster is at least one pixel each way.
    img.Width = std::max(s.Width, 1);
    img.Height = std::max(s.Height, 1);
    img.Pixels.assign(static_cast<size_t>(img.Width) * img.Height * 3, 255);
    Canvas cv(img);
    for (const ChartShape& sh : s.Shapes) {
        switch (sh.Kind) {
            case ChartShapeKind::Line:
                for (size_t i = 1; i < sh.Points.size(); ++i)
                    cv.Segment(sh.Points[i - 1], sh.Points[i], sh.Width, sh.Colour, sh.Dashed);
                break;
            case ChartShapeKind::Rect: {
                const ChartPoint a = sh.Points[0], b = sh.Points[1];
                if (sh.Filled) {
                    cv.Fill(a.X, a.Y, b.X, b.Y, sh.Colour);
                } else {
                    // An unfilled rectangle is four one-pixel segments, which the half-pixel shift
                    // draws crisp.
                    cv.Segment({a.X, a.Y}, {b.X, a.Y}, 1, sh.Colour, false);
                    cv.Segment({b.X, a.Y}, {b.X, b.Y}, 1, sh.Colour, false);
                    cv.Segment({b.X, b.Y}, {a.X, b.Y}, 1, sh.Colour, false);
                    cv.Segment({a.X, b.Y}, {a.X, a.Y}, 1, sh.Colour, false);
                }
                break;
            }
            case ChartShapeKind::Dot: cv.Disc(sh.Points[0], sh.Width, sh.Colour); break;
            case ChartShapeKind::Text: cv.Text(sh); break;
        }
    }
    return img;
}

std::string ChartPng(const ChartScene& scene) { return PngEncode(ChartRasterise(scene)); }

}  // namespace velmora
