/*
 * Runs one exhaust project from the command line in the same order the window uses. It starts the
 * report, loads the project, applies --set, runs the calculation, writes the report, chart and
 * saved project, and then builds the RunOutcome and its JSON line. File errors, --strict notes and
 * bad --set keys leave as exceptions, so only a completed or a stopped run reaches the outcome.
 */
#include "cli/ExhaustCommand.h"

#include "cli/DerivationJson.h"
#include "cli/JsonWriter.h"
#include "core/exhaust/ExhaustProject.h"
#include "core/run/ExhaustRunWithChart.h"

namespace velmora::cli {

// A new window, the project loaded into it, the calculate action, the report.
RunOutcome RunExhaustCommand(const CliOptions& options) {
    ExhaustForm form;
    ExhaustModel model;
    ExhaustReport report;
    // Values only: no report bytes are made when no report is written.
    report.Wanted = !options.reportPath.empty() || !options.pdfPath.empty();
    // The report is started before the load, so the load and the run fill the same report.
    ExhaustReportStart(form, report);
    const std::vector<std::string> notes = ExhaustProjectLoad(options.project, form, model);
    // With --strict, any load note throws here, before --set is applied or the run starts.
    ReportLoadNotes(options, notes);
    ApplySets(options, ExhaustProjectKeyControls(form));

    StderrPrompt prompt;
    ChartData chart;
    const ExhaustRunResult result = ExhaustRunWithChart(form, model, prompt, report, chart);
    const bool completed = result == ExhaustRunResult::Completed;
    if (!options.savePath.empty()) {
        // Refused before any file is written.
        const UntypedControlTexts untyped;
        // The project text is built from a copy, so the model written by the later save stays
        // exactly as the run left it.
        ExhaustModel copy = model;
        ExhaustProjectText(form, copy, std::tm{});
        RefuseUntypedTexts(options, untyped);
    }
    // A stopped run still gets its report and chart files written.
    WriteReport(options, report.Doc.bytes());
    WriteChart(options, chart);
    // As the window's save: the page after the run, through the same writer.
    if (!options.savePath.empty()) ExhaustProjectSave(options.savePath, form, model);

    const ExhInput& in = model.In;
    RunOutcome out;
    out.status = completed ? kExitCompleted : kExitStopped;
    out.kind = "exhaust";
    out.variant = std::to_string(static_cast<int>(in.Variant));
    out.completed = completed;
    out.fanFlow = in.FanL;
    out.fanPressure = in.FanP;
    out.messages = prompt.messages();
    out.warnings = WithWarnings(notes, model.Warnings);
    JsonObject json;
    json.add("kind", "exhaust")
        .add("variant", static_cast<int>(in.Variant))
        .add("completed", completed)
        .add("NetOk", completed && in.NetOk)
        .add("SmkG", in.SmkG)
        .add("SmkT", in.SmkT)
        .add("SmkRho", in.SmkRho)
        .add("SmkL", in.SmkL)
        .add("FanL", in.FanL)
        .add("FanP", in.FanP)
        .add("messages", prompt.messages())
        .addWritten("quantities", [&](std::string& o) { AppendQuantitiesJson(o, model.Derived); })
        .addWritten("tables", [&](std::string& o) { AppendTablesJson(o, model.Derived); })
        .add("warnings", out.warnings);
    out.json = std::move(json).take();
    // Printed in worst-first order for the terminal, while the JSON keeps the warnings in run
    // order.
    PrintWarnings(model.Warnings);
    return out;
}

}  // namespace velmora::cli
