#pragma once

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "core/exhaust/ExhInput.h"
#include "core/exhaust/ExhaustForm.h"
#include "core/platform/Prompt.h"
#include "core/report/ReportRtf.h"

namespace velmora {

// The two report buffers of an exhaust window.
struct ExhaustReport {
    ReportBuffer Body;  // everything below the title row
    ReportBuffer Doc;   // the assembled document the window shows and saves
};

enum class ExhaustRunResult {
    NotStartPage,  // another page was active: nothing shown
    Stopped,       // an input check failed: the input data are shown
    Completed,     // the whole report is shown
};

// The calculate action of the exhaust window. Reads the form into the model,
// checks it, writes the report body and assembles the document (after the input
// data and again at the end). A check that fails goes through the prompt and
// stops the run with everything read so far kept. A text that is no number
// throws ConversionError before anything of the model or the report changes.
ExhaustRunResult ExhaustRun(const ExhaustForm& form, ExhaustModel& model, Prompt& prompt,
                            ExhaustReport& report);

// ReportAssemble with the exhaust title and the system name of the form.
void ExhaustReportShow(const ExhaustForm& form, ExhaustReport& report);

// What a new window shows: the title row and "ИСХОДНЫЕ ДАННЫЕ".
void ExhaustReportStart(const ExhaustForm& form, ExhaustReport& report);

// ---- the pieces of a run ------------------------------------------------------

// What every section works on.
struct ExhaustRunContext {
    const ExhaustForm& form;
    ExhInput& in;
    const FireLoads& loads;
    Prompt& prompt;
    ReportBuffer& body;
};

// Appends one report line: every item escaped as RTFWriteText does, in order.
void ReportLine(ReportBuffer& body, std::initializer_list<std::string_view> items);

// Input sections; each answers true to continue, false to stop.
bool ExhCommonInputs(ExhaustRunContext& c);
bool ExhFireLoadInputs(ExhaustRunContext& c);
bool ExhCorridorInputs(ExhaustRunContext& c);
bool ExhFirePlaceInputs(ExhaustRunContext& c);
bool ExhParkingInputs(ExhaustRunContext& c);
bool ExhOutsideInputs(ExhaustRunContext& c);

// Calculations of the variants; they cannot fail.
void RoomSizeLines(const ExhInput& in, ReportBuffer& body);
void ExhCorridorCalc(ExhInput& in, ReportBuffer& body);
void ExhRoomCalc(ExhInput& in, ReportBuffer& body);
void ExhParkingCalc(ExhInput& in, ReportBuffer& body);

// The calculation of the variant the input sections read (none for code 1).
void ExhVariantCalc(ExhInput& in, ReportBuffer& body);

// ---- heat properties and the temperature solver --------------------------------

// Specific heat of smoke, kJ/(kg K), at T in K.
double SpecHeat(double T);
// Heat transfer coefficient from the smoke layer into the enclosure, kW/(m² K).
double HeatTransfer(double T);

// Right-hand sides of the two heat balances for a trial temperature T (K).
double ColumnTempFn(const ExhInput& in, double T);
double LayerTempFn(const ExhInput& in, double T);

struct TSolveResult {
    double T = 0;         // the last midpoint
    double Residual = 0;  // RHS(T) - T there
};

// Bisection for RHS(T) = T on [lo, hi]. The sign at lo is taken once: lo only
// moves to points whose residual has that sign.
template <class Rhs>
TSolveResult SolveTemp(Rhs rhs, double lo, double hi, double xtol, double rtol, double ftol) {
    const auto f = [&](double t) { return rhs(t) - t; };
    const double fLo = f(lo);
    for (;;) {
        const double mid = (hi + lo) * 0.5;
        const double fMid = f(mid);
        if (hi - mid <= xtol || hi - mid <= std::fabs(rtol * mid) || std::fabs(fMid) <= ftol)
            return {mid, fMid};
        if (fMid * fLo <= 0)
            hi = mid;
        else
            lo = mid;
    }
}

}  // namespace velmora
