/*
 * Checks whether a chart file name is supported and writes a run's chart as SVG or PNG, chosen by
 * the file's extension.
 */
#include "cli/CliCommon.h"
#include "core/charts/ChartImage.h"
#include "core/platform/FileIO.h"
#include "core/platform/IniFile.h"
#include "core/platform/ReportFile.h"

namespace velmora::cli {

namespace {

bool HasExtension(const std::string& path, std::string_view ext) {
    // Because of ">", the name needs at least one character before the extension, so ".svg" on its
    // own is not accepted.
    return path.size() > ext.size() && EqualsNoCase(std::string_view(path).substr(path.size() - ext.size()), ext);
}

}  // namespace

bool ChartPathSupported(const std::string& path) { return HasExtension(path, ".svg") || HasExtension(path, ".png"); }

void WriteChart(const CliOptions& options, const ChartData& chart) {
    if (options.chartPath.empty()) return;
    // The refusal comes before the layout, so nothing is drawn or written over the project.
    RefuseWriteOverProject(options.chartPath, "графиков", {options.project});
    const ChartScene scene = ChartLayout(chart);
    // Every name that does not end in ".svg" is written as PNG.
    WriteFileAtomic(options.chartPath, HasExtension(options.chartPath, ".svg") ? ChartSvg(scene) : ChartPng(scene));
}

}  // namespace velmora::cli
