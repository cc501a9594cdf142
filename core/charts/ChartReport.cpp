/*
 * Turns a chart into an RTF appendix. It lays the chart out, rasterises it to PNG, hex-encodes
 * that into a picture group and appends it after a page break and a heading.
 */
#include "core/charts/ChartReport.h"

#include <cmath>

#include "core/charts/ChartImage.h"

namespace velmora {

std::string PngPictureGroup(const std::string& png, int width, int height, int goalWidthTwips) {
    // The goal height keeps the pixel aspect ratio at the goal width. For example, 960 by 480
    // pixels at 9360 twips gives 4680 twips, and a zero width gives 0.
    const int goalHeight = width > 0 ? static_cast<int>(std::lround(double(goalWidthTwips) * height / width)) : 0;
    std::string group = "{\\pict\\pngblip\\picw" + std::to_string(width) + "\\pich" + std::to_string(height) +
                        "\\picwgoal" + std::to_string(goalWidthTwips) + "\\pichgoal" + std::to_string(goalHeight) + " ";
    static const char kHex[] = "0123456789abcdef";
    group.reserve(group.size() + png.size() * 2 + 1);
    for (unsigned char b : png) {
        group += kHex[b >> 4];
        group += kHex[b & 15];
    }
    return group + "}";
}

void ChartReportAppendix(ReportBuffer& body, const ChartData& chart) {
    if (chart.Empty()) return;
    const ChartScene scene = ChartLayout(chart);
    RTFWriteRaw(body, "\\par\\page ");
    RTFHeading(body, "Приложение. Графики");
    RTFWriteRaw(body, "\\par ");
    RTFWriteRaw(body, PngPictureGroup(ChartPng(scene), scene.Width, scene.Height, kChartPictureTwips));
    RTFWriteRaw(body, "\\par ");
}

}  // namespace velmora
