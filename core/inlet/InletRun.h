#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/inlet/InletForm.h"
#include "core/inlet/InletInput.h"
#include "core/inlet/InletResult.h"
#include "core/platform/Prompt.h"
#include "core/report/DerivationRtf.h"
#include "core/report/ReportRtf.h"
#include "core/report/RunResult.h"
#include "core/report/RunWarnings.h"

namespace velmora {

// What the inlet window owns besides its controls: the input record with the
// fan duty point, and the two report buffers.
struct InletModel {
    InletInput Input;
    ReportBuffer ReportBody;
    ReportBuffer ReportDoc;
    std::vector<RunWarning> Warnings;  // of the last run; the report does not show them
    Derivation Derived;                // the lines of the last run, as data
    InletResult Result;                // the typed result of the last run
    bool ReportWanted = true;          // false: a run derives its lines but writes no report bytes
};

// What the input sections and the calculation of one run work on. Sections read
// the page (form), store into the record (in) and write their lines (derivation).
struct InletRunContext {
    InletForm& form;
    InletInput& in;
    ReportBuffer& body;
    Prompt& prompt;
    // The calculation's equations found no solution (the prompt has said so): the
    // report goes on, but the run is not completed.
    bool unsolved = false;
    // The run's lines as data, written into body as the run goes (Flush), so that
    // a stop leaves the report as far as it came.
    Derivation derivation{};
    size_t written = 0;  // elements of derivation already in body
    bool write = true;   // false: no report bytes (a run asked for its values only)
    // The calculation's rows, for the result of the run.
    InletRows rows{};

    // Writes the elements of the derivation not yet in body.
    void Flush() {
        if (write) WriteDerivationRtf(derivation, body, written);
        written = derivation.elements().size();
    }
};

// A whole-number control. During a run it is read as typed, by the field's
// rule (FieldError); elsewhere (a save) digits only, then the 32-bit conversion.
int ReadFormInt(const std::string& text);
// A decimal control: during a run by the field's rule (FieldError); elsewhere
// ReadInputNum (ConversionError for a lone separator).
double ReadFormReal(const std::string& text);

// Empties the body and writes the heading "ИСХОДНЫЕ ДАННЫЕ".
void InletReportStart(ReportBuffer& body);
// Assembles the document shown in the report view from the body, with the inlet
// logo and title and the system name as the page shows it.
void InletReportShow(InletModel& model, const InletForm& form);

// The project and variant lines; always true.
bool ProjectSection(InletRunContext& run);

// Tambour-locks and safe zones may lie above or below ground, not in a building
// of no storeys: with both counts 0 the run stops naming both fields.
bool BuildingHasStoreys(InletRunContext& run, const char* aboveControl, const char* belowControl);

// A new window: the form and the record take their defaults, FanFlow and
// FanPress are 0, and the report shows the title row and "ИСХОДНЫЕ ДАННЫЕ".
void InletSetDefaults(InletForm& form, InletModel& model);

// The calculate action: report start, the project section, the variant's input
// sections while they answer true, then "РАСЧЁТ" and the calculation, and the
// report shown; the derivation, the typed result and the warnings are left in the
// model, and the chart is drawn from the result afterwards (InletRunWithChart).
// Returns true when the calculation ran. A number that cannot be
// converted throws ConversionError; then the form, the record and the shown
// document are as they were (the body is left as far as it was written).
bool InletRun(InletForm& form, InletModel& model, Prompt& prompt);

}  // namespace velmora
