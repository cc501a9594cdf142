#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Lines of a tip text: CR ends a line (a following LF is skipped), other control
// bytes are dropped, a non-empty rest is the last line.
std::vector<std::string> SplitTipLines(std::string_view text);

struct TipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TipRect&) const = default;
};

// What the tip measures of its lines in its font.
struct TipMetrics {
    int lineHeight = 0;      // height of "W"
    int widestLine = 0;      // title lines in bold, text lines plain
    int titleLines = 0;
    int textLines = 0;
};

// The tip's rectangle: its right edge at the anchor, its top at the anchor, kept
// on the virtual desktop; the width no larger than the primary screen, the text
// area no higher than 300 pixels.
TipRect PlaceTip(int anchorX, int anchorY, const TipMetrics& metrics, int primaryScreenWidth,
                 const TipRect& virtualDesktop);

}  // namespace velmora
