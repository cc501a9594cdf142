#pragma once

#include <string>

#include "core/charts/ChartData.h"
#include "core/report/ReportRtf.h"

namespace velmora {

// Width of a chart picture in the report, twips (the text width of the page).
inline constexpr int kChartPictureTwips = 9360;

// An RTF picture group of PNG bytes, in the form of the report logos:
// "{\pict\pngblip\picwW\pichH\picwgoalGW\pichgoalGH <hex>}".
std::string PngPictureGroup(const std::string& png, int width, int height, int goalWidthTwips);

// Appends "Приложение. Графики" on a new page with the chart drawn as a PNG
// picture; an empty chart appends nothing.
void ChartReportAppendix(ReportBuffer& body, const ChartData& chart);

}  // namespace velmora
