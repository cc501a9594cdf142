/*
 * Writes a laid-out chart scene as an SVG document: a white background rectangle, then one element
 * per shape in scene order, so later shapes paint over earlier ones. Coordinates pass through Num,
 * colours through Hex and text through Escaped.
 */
#include <charconv>
#include <cstdio>

#include "core/charts/ChartImage.h"

namespace velmora {

namespace {

// Coordinates with one decimal and a point whatever the locale: SVG is no report text.
std::string Num(double v) {
    char buf[64];
    // to_chars with fixed precision 1 ignores the locale, so 12.34 becomes "12.3" with a point
    // even where the report uses a comma.
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
    return std::string(buf, r.ptr);
}

std::string Hex(ChartColour c) {
    char buf[8];
    // Each channel prints as two lowercase hex digits, and "#rrggbb" plus the terminator fills the
    // 8-byte buffer exactly.
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.R, c.G, c.B);
    return buf;
}

// Replaces the characters XML treats specially in text and attribute values; every other byte,
// including each byte of a UTF-8 sequence, passes through unchanged.
std::string Escaped(const std::string& t) {
    std::string out;
    for (char ch : t) {
        switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += ch;
        }
    }
    return out;
}

}  // namespace

std::string ChartSvg(const ChartScene& s) {
    std::string o;
    o += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    o += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(s.Width) + "\" height=\"" +
         std::to_string(s.Height) + "\" viewBox=\"0 0 " + std::to_string(s.Width) + " " + std::to_string(s.Height) +
         "\" font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"12\">\n";
    o += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    for (const ChartShape& sh : s.Shapes) {
        switch (sh.Kind) {
            case ChartShapeKind::Line: {
                o += "<polyline fill=\"none\" stroke=\"" + Hex(sh.Colour) + "\" stroke-width=\"" + Num(sh.Width) + "\"";
                // Dashed lines alternate 5 pixels drawn and 3 blank.
                if (sh.Dashed) o += " stroke-dasharray=\"5 3\"";
                o += " stroke-linejoin=\"round\" points=\"";
                for (size_t i = 0; i < sh.Points.size(); ++i)
                    o += (i ? " " : "") + Num(sh.Points[i].X) + "," + Num(sh.Points[i].Y);
                o += "\"/>\n";
                break;
            }
            case ChartShapeKind::Rect: {
                // A rectangle needs two points, the first being the top-left corner. For example,
                // (10,20) and (110,70) give a width of 100 and a height of 50.
                const ChartPoint a = sh.Points[0], b = sh.Points[1];
                o += "<rect x=\"" + Num(a.X) + "\" y=\"" + Num(a.Y) + "\" width=\"" + Num(b.X - a.X) + "\" height=\"" +
                     Num(b.Y - a.Y) + "\"";
                o += sh.Filled ? " fill=\"" + Hex(sh.Colour) + "\"/>\n"
                               : " fill=\"none\" stroke=\"" + Hex(sh.Colour) + "\"/>\n";
                break;
            }
            case ChartShapeKind::Dot:
                o += "<circle cx=\"" + Num(sh.Points[0].X) + "\" cy=\"" + Num(sh.Points[0].Y) + "\" r=\"" +
                     Num(sh.Width) + "\" fill=\"" + Hex(sh.Colour) + "\"/>\n";
                break;
            case ChartShapeKind::Text: {
                o += "<text x=\"" + Num(sh.Points[0].X) + "\" y=\"" + Num(sh.Points[0].Y) + "\" fill=\"" +
                     Hex(sh.Colour) + "\"";
                if (sh.Anchor == ChartAnchor::Middle) o += " text-anchor=\"middle\"";
                if (sh.Anchor == ChartAnchor::End) o += " text-anchor=\"end\"";
                // Bold and Title both render bold, and Title also raises the size from the default
                // 12 to 14.
                if (sh.Face != ChartFace::Regular) o += " font-weight=\"bold\"";
                if (sh.Face == ChartFace::Title) o += " font-size=\"14\"";
                o += ">" + Escaped(sh.Text) + "</text>\n";
                break;
            }
        }
    }
    o += "</svg>\n";
    return o;
}

}  // namespace velmora
