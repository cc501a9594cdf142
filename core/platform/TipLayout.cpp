/*
 * Lays out a hover tip. SplitTipLines cuts the text into display lines. From the lines'
 * measurements, PlaceTip builds a rectangle hanging left of and below the anchor, then pushes it
 * back inside the virtual desktop.
 */
#include "core/platform/TipLayout.h"

#include <algorithm>

namespace velmora {

std::vector<std::string> SplitTipLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Bytes above 31 are kept, which includes every byte of multi-byte UTF-8. A lone LF, a tab
        // or any other control byte is dropped without ending a line.
        if (byte > 31) {
            current += text[i];
        } else if (byte == 13) {
            lines.push_back(std::move(current));
            current.clear();
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        }
    }
    // A text ending in CR gets no empty last line, but "a\r\r" gives "a" followed by one empty
    // line.
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

TipRect PlaceTip(int anchorX, int anchorY, const TipMetrics& m, int primaryScreenWidth,
                 const TipRect& desk) {
    const int w = std::min(m.widestLine, primaryScreenWidth);
    int textHeight = 0;
    // Title lines add a 2-pixel gap below them. For example, 1 title and 3 text lines of height 16
    // give 16 + 2 + 48 = 66. That total is capped at 300 before the 4-pixel frame is added.
    if (m.titleLines > 0) textHeight = m.titleLines * m.lineHeight + 2;
    textHeight = std::min(textHeight + m.textLines * m.lineHeight, 300);

    TipRect r;
    r.width = w + 7;
    r.height = textHeight + 4;
    r.left = anchorX - r.width;
    r.top = anchorY;
    // Kept inside the desktop's own edges, which need not start at 0 when a
    // monitor stands left of or above the primary one.
    const int deskRight = desk.left + desk.width;
    const int deskBottom = desk.top + desk.height;
    // Bottom and right are corrected first, then top and left. A tip larger than the desktop
    // therefore ends with its top-left corner on the desktop's own.
    if (r.top + r.height > deskBottom) r.top = deskBottom - r.height;
    if (r.left + r.width > deskRight) r.left = deskRight - r.width;
    if (r.left < desk.left) r.left = desk.left;
    if (r.top < desk.top) r.top = desk.top;
    return r;
}

}  // namespace velmora
