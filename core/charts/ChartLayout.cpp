/*
 * Turns ChartData into a ChartScene of lines, rectangles, dots and texts in pixel coordinates,
 * which the SVG and raster drawers render. ChartLayout measures the row labels, splits the
 * remaining width into equal panels, wraps their titles and stacks titles, legend and rows, then
 * draws each panel's band, grid, ticks, limits, frame and series, and the notes below. Each
 * panel's value axis comes from FittedRange, which widens a 1, 2, 5 step until tick texts stop
 * overlapping. The scene keeps row centres and panel extents, so ChartRowAt can map a pointer back
 * to a row.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/charts/ChartFont.h"
#include "core/charts/ChartScene.h"
#include "core/report/NumFormat.h"

namespace velmora {

namespace {

constexpr ChartColour kInk{33, 33, 33};
constexpr ChartColour kGrid{221, 221, 221};
constexpr ChartColour kFrame{150, 150, 150};
constexpr ChartColour kBand{226, 244, 226};
constexpr ChartColour kBandLine{46, 139, 87};
constexpr ChartColour kLimit{230, 120, 0};
constexpr ChartColour kMarkFill{253, 226, 226};
constexpr ChartColour kMarkInk{200, 30, 30};

constexpr double kMargin = 16;
constexpr double kPanelGap = 28;
constexpr double kLineHeight = 16;

// Appends shapes in call order; the rasteriser paints them in that order, so the order of calls in
// ChartLayout is the stacking order.
struct Builder {
    ChartScene& s;
    void Line(std::vector<ChartPoint> pts, ChartColour c, double w = 1, bool dashed = false) {
        ChartShape sh;
        sh.Kind = ChartShapeKind::Line;
        sh.Points = std::move(pts);
        sh.Colour = c;
        sh.Width = w;
        sh.Dashed = dashed;
        s.Shapes.push_back(std::move(sh));
    }
    void Rect(double x0, double y0, double x1, double y1, ChartColour c, bool filled) {
        ChartShape sh;
        sh.Kind = ChartShapeKind::Rect;
        sh.Points = {{x0, y0}, {x1, y1}};
        sh.Colour = c;
        sh.Filled = filled;
        s.Shapes.push_back(std::move(sh));
    }
    void Dot(double x, double y, double r, ChartColour c) {
        ChartShape sh;
        sh.Kind = ChartShapeKind::Dot;
        sh.Points = {{x, y}};
        sh.Width = r;
        sh.Colour = c;
        s.Shapes.push_back(std::move(sh));
    }
    void Text(double x, double y, std::string t, ChartFace f = ChartFace::Regular,
              ChartAnchor a = ChartAnchor::Start, ChartColour c = kInk) {
        ChartShape sh;
        sh.Kind = ChartShapeKind::Text;
        sh.Points = {{x, y}};
        sh.Text = std::move(t);
        sh.Face = f;
        sh.Anchor = a;
        sh.Colour = c;
        s.Shapes.push_back(std::move(sh));
    }
};

// A step of 1, 2 or 5 times a power of ten that cuts the range into about n parts.
double NiceStep(double range, int n) {
    // A zero, negative or NaN range gives a step of 1.
    if (!(range > 0)) return 1;
    const double raw = range / n;
    // Example: range 37 over 5 parts gives raw 7.4, p 1, f 7.4 and a step of 10; range 0.9 gives
    // raw 0.18, p 0.1, f 1.8 and a step of 0.2.
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / p;
    return (f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10) * p;
}

struct Range {
    double lo = 0, hi = 0, step = 1;
};

// The next step of the 1, 2, 5 series.
double NextNiceStep(double step) {
    // The 1e-9 keeps an exact power of ten such as 1000 in its own decade despite log10 rounding;
    // then 1 goes to 2, 2 to 5, 5 to 10, so 0.5 becomes 1.
    const double p = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double f = step / p;
    return (f < 1.5 ? 2 : f < 3.5 ? 5 : 10) * p;
}

Range PanelRange(const ChartPanel& p) {
    // The interval starts empty; NaN and infinite values never widen it.
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (const ChartSeries& s : p.Series)
        for (double v : s.Values)
            if (ChartHasValue(v) && std::isfinite(v)) {
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
    // No finite value at all: both ends at zero.
    if (lo > hi) lo = hi = 0;
    if (p.FromZero) {
        lo = std::min(lo, 0.0);
        hi = std::max(hi, 0.0);
    } else if (hi - lo < 1e-9 * std::max(1.0, std::fabs(hi))) {
        // One value only: a span around it.
        lo -= std::max(1.0, std::fabs(lo) * 0.1);
        // Example: a single value of 50 spans 45..55; a single 0.3 spans -0.7..1.3, as the
        // widening is at least 1.
        hi += std::max(1.0, std::fabs(hi) * 0.1);
    }
    // Only the band's upper line is forced onto the axis; its lower line may fall outside.
    if (p.DoorBand) hi = std::max(hi, kChartDoorMax);
    for (double v : p.Limits) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // Guards the division in X and the tick positions against a zero span.
    if (hi - lo <= 0) hi = lo + 1;
    Range r;
    r.lo = lo;
    r.hi = hi;
    // The starting step aims at about five parts; FittedRange may widen it.
    r.step = NiceStep(hi - lo, 5);
    return r;
}

// The axis on a step: its ends on whole steps around the values.
Range OnStep(const Range& values, double step) {
    Range r;
    r.step = step;
    // Example: values 3..47 on a step of 10 give an axis of 0..50.
    r.lo = std::floor(values.lo / step) * step;
    r.hi = std::ceil(values.hi / step) * step;
    // The axis always spans at least one step.
    if (r.hi - r.lo < step) r.hi = r.lo + step;
    return r;
}

std::string TickText(double v, double step) {
    // A value within a billionth of a step of zero, left by adding the step repeatedly, prints as
    // zero.
    if (std::fabs(v) < step * 1e-9) v = 0;
    // The step sets the decimals: whole numbers from a step of 1, one decimal from 0.1, three
    // below that.
    return step >= 1 ? RepRoundInt(v) : step >= 0.1 ? RepNum2(RoundHalfEven(v, 1)) : RepNum4(RoundHalfEven(v, 3));
}

// A tick's text where the panel shows it: centred under its line, kept inside the panel.
struct Tick {
    double value = 0, start = 0;
    std::string text;
};

std::vector<Tick> Ticks(const Range& r, double left, double right) {
    std::vector<Tick> ticks;
    // The small tolerance keeps the top end, reached by repeated addition, from being lost to
    // rounding.
    for (double v = r.lo; v <= r.hi + r.step * 1e-6; v += r.step) {
        Tick& t = ticks.emplace_back();
        t.value = v;
        t.text = TickText(v, r.step);
        const double x = left + (v - r.lo) / (r.hi - r.lo) * (right - left);
        const double w = ChartTextWidth(kChartFontRegular, t.text);
        // The text is centred on its line, then clamped so it neither starts left of the panel nor
        // ends past its right edge.
        t.start = std::max(left, std::min(x - w / 2, right - w));
    }
    return ticks;
}

bool TicksFit(const std::vector<Tick>& ticks) {
    for (size_t i = 1; i < ticks.size(); ++i)
        if (ticks[i].start < ticks[i - 1].start + ChartTextWidth(kChartFontRegular, ticks[i - 1].text) + 6) return false;
    return true;
}

// The panel's axis: the smallest step of the 1, 2, 5 series, from about five parts
// up, at which every tick's text fits beside the next, so that all are shown and
// evenly spaced (skipping texts of a finer step left uneven gaps).
Range FittedRange(const ChartPanel& p, double left, double right) {
    const Range values = PanelRange(p);
    double step = values.step;
    // At most twelve widenings, each to the next step of the series.
    for (int tries = 0; tries < 12; ++tries, step = NextNiceStep(step)) {
        const Range r = OnStep(values, step);
        if (TicksFit(Ticks(r, left, right))) return r;
    }
    // After twelve tries the last step is used even though its texts overlap.
    return OnStep(values, step);  // a panel too narrow even for two texts
}

// Words of a panel's title on as many lines as its width needs.
std::vector<std::string> TitleLines(const std::string& title, double width) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < title.size()) {
        // Words are split at single spaces; a word wider than the panel gets a line of its own and
        // is not broken.
        size_t end = title.find(' ', start);
        if (end == std::string::npos) end = title.size();
        const std::string word = title.substr(start, end - start);
        if (!lines.empty() && ChartTextWidth(kChartFontBold, lines.back() + " " + word) <= width)
            lines.back() += " " + word;
        else
            lines.push_back(word);
        start = end + 1;
    }
    // An empty title still yields one line, so titleLines is at least 1.
    if (lines.empty()) lines.emplace_back();
    return lines;
}

}  // namespace

ChartColour ChartPaletteColour(int index) {
    static const ChartColour palette[] = {{214, 39, 40},  {31, 119, 180}, {44, 160, 44},
                                          {255, 127, 14}, {148, 103, 189}, {127, 127, 127}};
    const int n = static_cast<int>(std::size(palette));
    // The double modulo maps negative indices too: -1 gives the last colour.
    return palette[((index % n) + n) % n];
}

ChartScene ChartLayout(const ChartData& chart, int width) {
    ChartScene s;
    // The scene is at least 320 pixels wide whatever the caller asks.
    s.Width = std::max(width, 320);
    Builder b{s};
    b.Text(kMargin, 24, chart.Title, ChartFace::Title);
    // A chart without rows or panels gets only its title and the no-data message, 90 pixels high.
    if (chart.Empty()) {
        s.Height = 90;
        b.Text(s.Width / 2.0, 62, kChartNoData, ChartFace::Regular, ChartAnchor::Middle);
        return s;
    }

    const int rows = static_cast<int>(chart.Rows.size());
    double labelW = ChartTextWidth(kChartFontBold, chart.RowAxis);
    // The label column fits the widest row label plus 12 pixels, and at least the bold axis name.
    for (const ChartRow& r : chart.Rows) labelW = std::max(labelW, ChartTextWidth(kChartFontRegular, r.Label) + 12);
    const double plotLeft = kMargin + labelW + 8;
    const int panels = static_cast<int>(chart.Panels.size());
    // Example: width 800, plotLeft 60 and two panels give (800 - 16 - 60 - 28) / 2 = 348 pixels
    // each.
    const double panelW = (s.Width - kMargin - plotLeft - kPanelGap * (panels - 1)) / panels;

    size_t legend = 0;
    // The legend is as tall as the panel with most series, so every panel's plot starts at the
    // same height.
    for (const ChartPanel& p : chart.Panels) legend = std::max(legend, p.Series.size());
    // Titles wider than their panel go on to further lines, never into the neighbour.
    std::vector<std::vector<std::string>> titles;
    size_t titleLines = 1;
    for (const ChartPanel& p : chart.Panels) {
        titles.push_back(TitleLines(p.Title, panelW));
        titleLines = std::max(titleLines, titles.back().size());
    }
    const double panelTitleY = 52;
    // Titles, legend and plot stack downwards, with the extra title lines of the tallest title
    // pushing all of them down.
    const double legendY = panelTitleY + kLineHeight * (titleLines - 1) + 8;
    s.PlotTop = legendY + kLineHeight * legend + 6;
    // Up to 24 rows share 240 pixels within 24..48 a row (4 rows get 48, 16 rows 24); more rows
    // share 576 pixels, at least 12 each (30 rows get 19.2).
    const double step = rows <= 24 ? std::min(48.0, std::max(24.0, 240.0 / rows)) : std::max(12.0, 576.0 / rows);
    s.PlotBottom = s.PlotTop + step * rows;
    // Each row's centre lies half a pitch below its top edge.
    for (int i = 0; i < rows; ++i) s.RowY.push_back(s.PlotTop + step * (i + 0.5));

    // Rows named by a warning stand out across all panels.
    for (int i = 0; i < rows; ++i)
        if (chart.Rows[i].Marked) {
            // The highlight is drawn first so that grid, lines and texts paint over it.
            b.Rect(kMargin, s.RowY[i] - step / 2, s.Width - kMargin, s.RowY[i] + step / 2, kMarkFill, true);
        }
    b.Text(plotLeft - 8, s.PlotTop - 6, chart.RowAxis, ChartFace::Bold, ChartAnchor::End);
    for (int i = 0; i < rows; ++i) {
        const ChartRow& r = chart.Rows[i];
        b.Text(plotLeft - 8, s.RowY[i] + 4, r.Label, r.Marked ? ChartFace::Bold : ChartFace::Regular,
               ChartAnchor::End, r.Marked ? kMarkInk : kInk);
        // A bold "!" in the left margin repeats the mark beside the label.
        if (r.Marked) b.Text(kMargin, s.RowY[i] + 4, "!", ChartFace::Bold, ChartAnchor::Start, kMarkInk);
    }

    for (int pi = 0; pi < panels; ++pi) {
        const ChartPanel& p = chart.Panels[pi];
        const double left = plotLeft + pi * (panelW + kPanelGap);
        const double right = left + panelW;
        const Range r = FittedRange(p, left, right);
        // The extents recorded here are what ChartRowAt and the drawers use to find panels.
        s.Panels.push_back({left, right, r.lo, r.hi});
        // X maps a value across the panel; OnStep ensures r.hi is above r.lo.
        const auto X = [&](double v) { return left + (v - r.lo) / (r.hi - r.lo) * (right - left); };

        for (size_t k = 0; k < titles[pi].size(); ++k)
            b.Text(left, panelTitleY + kLineHeight * k, titles[pi][k], ChartFace::Bold);
        for (size_t k = 0; k < p.Series.size(); ++k) {
            const double y = legendY + kLineHeight * (k + 0.5);
            const ChartColour c = ChartPaletteColour(p.Series[k].Colour);
            b.Line({{left, y}, {left + 18, y}}, c, 2);
            b.Dot(left + 9, y, 3, c);
            b.Text(left + 24, y + 4, p.Series[k].Name);
        }

        if (p.DoorBand) {
            // The band fill comes before the grid, so grid lines show through it.
            b.Rect(X(kChartDoorMin), s.PlotTop, X(kChartDoorMax), s.PlotBottom, kBand, true);
        }
        // Tick texts stay within their panel (the neighbour's first text starts
        // right after it); the step leaves room for every one of them.
        for (Tick& t : Ticks(r, left, right)) {
            b.Line({{X(t.value), s.PlotTop}, {X(t.value), s.PlotBottom}}, kGrid);
            b.Text(t.start, s.PlotBottom + 15, std::move(t.text), ChartFace::Regular, ChartAnchor::Start);
        }
        // Horizontal grid lines run through each row centre.
        for (double y : s.RowY) b.Line({{left, y}, {right, y}}, kGrid);
        if (p.DoorBand) {
            for (double v : {kChartDoorMin, kChartDoorMax})
                b.Line({{X(v), s.PlotTop}, {X(v), s.PlotBottom}}, kBandLine, 1.5, true);
            // Both labels inside the band; a band too narrow for them gets one
            // label right of it.
            const std::string lo = RepRoundInt(kChartDoorMin), hi = RepRoundInt(kChartDoorMax);
            const double need = ChartTextWidth(kChartFontRegular, lo) + ChartTextWidth(kChartFontRegular, hi) + 12;
            // The labels need their widths plus 12 pixels of padding to fit inside the band.
            if (X(kChartDoorMax) - X(kChartDoorMin) >= need) {
                b.Text(X(kChartDoorMin) + 3, s.PlotTop + 12, lo, ChartFace::Regular, ChartAnchor::Start, kBandLine);
                b.Text(X(kChartDoorMax) - 3, s.PlotTop + 12, hi, ChartFace::Regular, ChartAnchor::End, kBandLine);
            } else {
                b.Text(X(kChartDoorMax) + 3, s.PlotTop + 12, lo + "–" + hi, ChartFace::Regular, ChartAnchor::Start,
                       kBandLine);
            }
        }
        for (double v : p.Limits) {
            b.Line({{X(v), s.PlotTop}, {X(v), s.PlotBottom}}, kLimit, 1.5, true);
            b.Text(X(v) + 3, s.PlotTop + 12, RepNum2(v), ChartFace::Regular, ChartAnchor::Start, kLimit);
        }
        // The zero line is drawn only when the axis strictly crosses zero.
        if (r.lo < 0 && r.hi > 0) b.Line({{X(0), s.PlotTop}, {X(0), s.PlotBottom}}, kFrame);
        // The frame comes after the grid and reference lines, so it stays on top of them.
        b.Rect(left, s.PlotTop, right, s.PlotBottom, kFrame, false);

        for (const ChartSeries& series : p.Series) {
            const ChartColour c = ChartPaletteColour(series.Colour);
            std::vector<ChartPoint> run;
            // A run of a single point draws no line but still gets its dot below.
            const auto flush = [&] {
                if (run.size() > 1) b.Line(run, c, 2);
                run.clear();
            };
            for (int i = 0; i < rows && i < static_cast<int>(series.Values.size()); ++i) {
                const double v = series.Values[i];
                // A missing or infinite value breaks the curve into separate runs rather than
                // joining across it.
                if (!ChartHasValue(v) || !std::isfinite(v)) {
                    flush();
                    continue;
                }
                run.push_back({X(v), s.RowY[i]});
            }
            flush();
            // Dots follow all the series' lines so none is covered by its own curve; values beyond
            // the row count are ignored.
            for (int i = 0; i < rows && i < static_cast<int>(series.Values.size()); ++i)
                if (ChartHasValue(series.Values[i]) && std::isfinite(series.Values[i]))
                    b.Dot(X(series.Values[i]), s.RowY[i], 3, c);
        }
    }

    // Notes start 40 pixels below the plot, clear of the tick texts at 15 below it.
    double y = s.PlotBottom + 40;
    for (const std::string& note : chart.Notes) {
        b.Text(kMargin, y, note);
        y += kLineHeight;
    }
    // The height ends 14 pixels under the last note's baseline; with no notes that is the plot
    // bottom plus 38.
    s.Height = static_cast<int>(std::ceil(y - kLineHeight + 14));
    return s;
}

int ChartRowAt(const ChartScene& s, double x, double y) {
    // Points above or below the plot, or right of the last panel, hit no row.
    if (s.RowY.empty() || y < s.PlotTop || y > s.PlotBottom) return -1;
    if (s.Panels.empty() || x > s.Panels.back().Right) return -1;
    int best = 0;
    // Linear scan for the nearest row centre; on a tie the upper row wins.
    for (int i = 1; i < static_cast<int>(s.RowY.size()); ++i)
        if (std::fabs(s.RowY[i] - y) < std::fabs(s.RowY[best] - y)) best = i;
    return best;
}

}  // namespace velmora
