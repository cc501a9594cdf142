#pragma once

// Real project files for the benchmarks: a smoke shaft of n storeys, saved by the
// program's own writer and run by the same code as the window.
#include <filesystem>
#include <random>
#include <string>

#include "core/exhaust/ExhaustProject.h"
#include "core/exhaust/SegmentList.h"
#include "core/exhaust/Segments.h"
#include "core/run/ExhaustRunWithChart.h"

namespace velmora::bench {

// A folder of its own in the temporary folder for this run, removed at exit: a
// folder left by another user or another run is never written into.
inline std::filesystem::path BenchFolder(const std::string& name) {
    static const struct Root {
        std::filesystem::path path;
        Root() {
            std::random_device random;
            path = std::filesystem::temp_directory_path() / ("velmora_bench-" + std::to_string(random()));
            std::filesystem::create_directories(path);
        }
        ~Root() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } root;
    const std::filesystem::path dir = root.path / name;
    std::filesystem::create_directories(dir);
    return dir;
}

// A shaft of n storeys: the fire storey and the top with horizontal ducts,
// the middle ones with the fire storey's part.
inline TSegments Shaft(int n) {
    TSegments segs(static_cast<size_t>(n));
    segs[0].HL = 4;
    segs[0].HZ = 0.5;
    segs.back().HL = 2;
    segs.back().HZ = 1.2;
    PropagateFirstSegment(segs);
    return segs;
}

// The project file of a new window with that shaft and the detailed network report,
// written once per process into the temporary folder; returns its path.
inline std::string ShaftProjectFile(int n) {
    const auto dir = BenchFolder("projects");
    const std::string path = (dir / ("shaft" + std::to_string(n) + ".exhprj")).string();
    ExhaustForm form;
    form.cbDetailed = true;
    ExhaustModel model;
    model.In.Segments = Shaft(n);
    ExhaustProjectSave(path, form, model);
    return path;
}

// The whole report the window shows for that project.
inline std::string ShaftDetailedReport(int n) {
    ExhaustForm form;
    ExhaustModel model;
    ExhaustReport report;
    ExhaustReportStart(form, report);
    ExhaustProjectLoad(ShaftProjectFile(n), form, model);
    RecordingPrompt prompt;
    ChartData chart;
    ExhaustRunWithChart(form, model, prompt, report, chart);
    return report.Doc.bytes();
}

}  // namespace velmora::bench
