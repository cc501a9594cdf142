#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/charts/ChartData.h"

namespace velmora {

struct ChartColour {
    std::uint8_t R = 0, G = 0, B = 0;
    bool operator==(const ChartColour&) const = default;
};
// The series colours; an index beyond the palette wraps round.
ChartColour ChartPaletteColour(int index);

struct ChartPoint {
    double X = 0, Y = 0;
};

enum class ChartAnchor { Start, Middle, End };
enum class ChartFace { Regular, Bold, Title };

enum class ChartShapeKind { Line, Rect, Dot, Text };

// One thing to draw, in pixels of the picture (y downwards).
struct ChartShape {
    ChartShapeKind Kind = ChartShapeKind::Line;
    std::vector<ChartPoint> Points;  // Line: a polyline; Rect: two corners; Dot: the centre; Text: the pen on the baseline
    ChartColour Colour;              // stroke, fill or text
    double Width = 1;                // line width; the radius of a dot
    bool Dashed = false;
    bool Filled = false;             // a rectangle filled, not outlined
    std::string Text;
    ChartFace Face = ChartFace::Regular;
    ChartAnchor Anchor = ChartAnchor::Start;
};

// Where a panel's values lie, for hit tests and tips.
struct ChartPanelBox {
    double Left = 0, Right = 0;  // the plot area in pixels
    double Low = 0, High = 0;    // the values at Left and Right
};

// A laid-out chart: the same shapes go to SVG, to the PNG rasteriser and to the
// window's painter, so all three show one picture.
struct ChartScene {
    int Width = 0, Height = 0;
    std::vector<ChartShape> Shapes;
    std::vector<double> RowY;  // centre of each row
    double PlotTop = 0, PlotBottom = 0;
    std::vector<ChartPanelBox> Panels;
};

// Lays out the chart at the given width; the height follows from the rows. An
// empty chart gives a small picture with its title and the text "noData".
ChartScene ChartLayout(const ChartData& chart, int width = 960);

// The row nearest to a point of the picture, or -1 outside the plot.
int ChartRowAt(const ChartScene& scene, double x, double y);

// Text of an empty chart.
inline constexpr const char* kChartNoData = "Нет данных для графика: расчёт не выполнен";

}  // namespace velmora
