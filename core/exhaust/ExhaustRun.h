#pragma once

#include "core/exhaust/ExhInput.h"
#include "core/exhaust/ExhaustForm.h"
#include "core/platform/Prompt.h"
#include "core/report/Derivation.h"
#include "core/report/ReportRtf.h"
#include "core/report/RunResult.h"

namespace velmora {

// The two report buffers of an exhaust window.
struct ExhaustReport {
    ReportBuffer Body;  // everything below the title row
    ReportBuffer Doc;   // the assembled document the window shows and saves
    ReportBuffer Spare; // the storage of the report before, which the next run writes into
    bool Wanted = true; // false: a run derives its lines but writes no report bytes
};

enum class ExhaustRunResult {
    NotStartPage,  // another page was active: nothing shown
    Stopped,       // an input check failed: the input data are shown
    Completed,     // the whole report is shown
};

// The calculation of the exhaust window. Reads the form into the model, checks it,
// writes the report body and assembles the document (after the input data and
// again at the end), and leaves the derivation, the typed result and the warnings
// in the model; the chart is drawn from the result afterwards (ExhaustRunWithChart).
// A check that fails goes through the prompt and stops the run with everything read
// so far kept. A text that is no number throws ConversionError before anything of
// the model or the report changes.
ExhaustRunResult ExhaustRun(const ExhaustForm& form, ExhaustModel& model, Prompt& prompt,
                            ExhaustReport& report);

// ReportAssemble with the exhaust title and the system name of the form.
void ExhaustReportShow(const ExhaustForm& form, ExhaustReport& report);

// What a new window shows: the title row and "ИСХОДНЫЕ ДАННЫЕ".
void ExhaustReportStart(const ExhaustForm& form, ExhaustReport& report);

// The calculation of the variant the input sections read (none for code 1).
void ExhVariantCalc(ExhInput& in, Derivation& derivation);

}  // namespace velmora
