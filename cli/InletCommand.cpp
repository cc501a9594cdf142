#include "cli/InletCommand.h"

#include "cli/DerivationJson.h"
#include "cli/JsonWriter.h"
#include "core/inlet/InletProject.h"
#include "core/run/InletRunWithChart.h"

namespace velmora::cli {

// A new inlet window, the project loaded into it, the calculate action, the report.
RunOutcome RunInletCommand(const CliOptions& options) {
    InletForm form;
    InletModel model;
    InletSetDefaults(form, model);
    // Values only: no report bytes are made when no report is written.
    model.ReportWanted = !options.reportPath.empty() || !options.pdfPath.empty();
    const std::vector<std::string> notes = InletProjectLoad(options.project, form, model.Input);
    ReportLoadNotes(options, notes);
    ApplySets(options, InletProjectKeyControls(form, VariantFromRadios(form)));

    StderrPrompt prompt;
    ChartData chart;
    const bool completed = InletRunWithChart(form, model, prompt, chart);
    if (!options.savePath.empty()) {
        // Refused before any file is written.
        const UntypedControlTexts untyped;
        InletInput copy = model.Input;
        InletProjectText(form, copy, std::tm{});
        RefuseUntypedTexts(options, untyped);
    }
    WriteReport(options, model.ReportDoc.bytes());
    WriteChart(options, chart);
    // As the window's save: the page after the run, through the same writer.
    if (!options.savePath.empty()) InletProjectSave(options.savePath, form, model.Input);

    const InletInput& in = model.Input;
    RunOutcome out;
    out.status = completed ? kExitCompleted : kExitStopped;
    out.kind = "inlet";
    out.variant = VariantCode(in.Variant);
    out.completed = completed;
    out.fanFlow = in.FanFlow;
    out.fanPressure = in.FanPress;
    out.messages = prompt.messages();
    out.warnings = WithWarnings(notes, model.Warnings);
    JsonObject json;
    json.add("kind", "inlet")
        .add("variant", VariantCode(in.Variant))
        .add("completed", completed)
        .add("FanFlow", in.FanFlow)
        .add("FanPress", in.FanPress)
        .add("messages", prompt.messages())
        .addWritten("quantities", [&](std::string& o) { AppendQuantitiesJson(o, model.Derived); })
        .addWritten("tables", [&](std::string& o) { AppendTablesJson(o, model.Derived); })
        .add("warnings", out.warnings);
    out.json = std::move(json).take();
    PrintWarnings(model.Warnings);
    return out;
}

}  // namespace velmora::cli
