#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/report/RunWarnings.h"

namespace velmora {

// A value the table leaves empty (or a storey where the method computes none).
inline constexpr double kChartNoValue = std::numeric_limits<double>::quiet_NaN();
inline bool ChartHasValue(double v) { return !std::isnan(v); }

// How a series' values read in the report, so a tip shows the table's text.
enum class ChartFormat {
    Fix2,        // two decimals
    Round3,      // rounded to three decimals, general format (lift shaft flows)
    Num2,        // at most two decimals, the fraction cut
    Num4,        // at most four decimals, the fraction cut
};

// One curve: a value per row of the chart, top row first.
struct ChartSeries {
    std::string Name;  // "P, Па"; plain UTF-8
    std::vector<double> Values;
    ChartFormat Format = ChartFormat::Fix2;
    int Colour = 0;    // index into ChartPalette
};

// A series with room for a value per row, so that filling it never regrows.
ChartSeries SeriesWithRoom(const char* name, ChartFormat format, int colour, size_t rows);

// A plot beside the others; all panels share the rows (the vertical axis).
struct ChartPanel {
    std::string Title;  // "Давление, Па"
    std::vector<ChartSeries> Series;
    bool DoorBand = false;          // the 20..150 Pa band of a door's pressure difference
    std::vector<double> Limits;     // further reference lines (plausibility thresholds)
    bool FromZero = true;           // the axis starts at zero (off: it spans the values only)
};

struct ChartRow {
    std::string Label;     // "16", "-1", "3" (a segment number)
    std::string Name;      // longer text for the tip ("Этаж 16", "Участок 3 - 5 этаж")
    bool Marked = false;   // a plausibility warning names this row
    int Storey = kNoStorey;  // the storey the row stands for
    int Segment = -1;        // or the network segment (0 is the first)
    std::vector<std::string> Warnings;  // the texts of the warnings naming it, for the tip
};

// The profile of one completed run: storeys (or network segments) from the top
// down, one or more panels of values across.
struct ChartData {
    std::string Title;
    std::string RowAxis;             // "Этаж" or "Участок"
    std::vector<ChartRow> Rows;      // top first
    std::vector<ChartPanel> Panels;
    std::vector<std::string> Notes;  // fan duty points, one line each

    bool Empty() const { return Rows.empty() || Panels.empty(); }
};

// Marks the rows that a warning names by storey or segment and keeps the
// texts for their tips.
void ChartMarkWarnings(ChartData& chart, const std::vector<RunWarning>& warnings);

// The text of a value as the report writes it ("" for no value).
std::string ChartValueText(double v, ChartFormat format);
// "Этаж 5: P = 12,34; G = 1,20" style text of one row, for the hover tip.
std::string ChartRowTip(const ChartData& chart, int row);

// The door pressure difference band.
inline constexpr double kChartDoorMin = 20;
inline constexpr double kChartDoorMax = 150;

}  // namespace velmora
