#include "core/exhaust/ExhaustRun.h"

#include "core/exhaust/ExhaustFields.h"
#include "core/exhaust/ExhaustSections.h"
#include "core/exhaust/ExhaustVariants.h"
#include "core/exhaust/ExhaustWarnings.h"
#include "core/exhaust/Network.h"
#include "core/report/DerivationRtf.h"
#include "core/report/NumFormat.h"
#include "core/report/ResultChecks.h"

namespace velmora {

namespace {

Derivation InputDataStart() {
    Derivation d;
    d.heading("ИСХОДНЫЕ ДАННЫЕ");
    return d;
}

void BodyStart(ReportBuffer& body) {
    body.truncate();
    WriteDerivationRtf(InputDataStart(), body);
}

}  // namespace

void ExhaustReportShow(const ExhaustForm& form, ExhaustReport& report) {
    ReportAssemble(report.Doc, report.Body, kExhaustReportTitle, form.EditSystemName);
}

void ExhaustReportStart(const ExhaustForm& form, ExhaustReport& report) {
    BodyStart(report.Body);
    ExhaustReportShow(form, report);
}

void ExhVariantCalc(ExhInput& in, Derivation& derivation) {
    const ExhVariantSpec* v = FindExhVariant(in.Variant);
    if (v && v->calc) v->calc(in, derivation);
}

ExhaustRunResult ExhaustRun(const ExhaustForm& form, ExhaustModel& model, Prompt& prompt,
                            ExhaustReport& report) {
    if (form.PageControlSmk != "tshStart") {
        BodyStart(report.Body);
        return ExhaustRunResult::NotStartPage;
    }

    // The input sections work on copies: a text that is no number throws out of
    // them and must leave the record and the report as they were.
    ExhInput in = model.In;
    // Written into the memory of the report before last, as large as the last one: a
    // big network's report then costs no regrowth and no fresh pages.
    ReportBuffer body = std::move(report.Spare);
    body.reserve(report.Body.size());
    Derivation derivation = InputDataStart();
    std::vector<std::string> messages;
    MessageKeepingPrompt said(prompt, messages, &derivation);
    ExhaustRunContext c{form, in, model.Loads, said, derivation};
    // What the run reads from the page is read as typed: strictly, by field.
    const StrictFormScope strict(ExhaustFormFields(), &form);
    NonFiniteWatch nonFinite;

    in.Variant = form.CheckedVariant();
    bool ok = ExhCommonInputs(c);
    if (ok) ok = ExhFireLoadInputs(c);
    const ExhVariantSpec* variant = FindExhVariant(in.Variant);
    if (ok && variant && variant->inputs) ok = variant->inputs(c);
    if (ok) ok = ExhOutsideInputs(c);
    body.truncate();
    if (report.Wanted) WriteDerivationRtf(derivation, body);

    model.In = std::move(in);
    model.Warnings.clear();
    report.Spare = std::move(report.Body);
    report.Spare.truncate();
    report.Body = std::move(body);
    if (report.Wanted) ExhaustReportShow(form, report);
    if (!ok) {
        model.Derived = std::move(derivation);
        model.Result = ExhaustResult();
        model.Result.Messages = std::move(messages);
        return ExhaustRunResult::Stopped;
    }

    Derivation calc;
    ExhVariantCalc(model.In, calc);
    ExhNetworkCalc(model.In, form.cbDetailed, calc);
    if (report.Wanted) WriteDerivationRtf(calc, report.Body);
    derivation.append(std::move(calc));
    model.Derived = std::move(derivation);
    said.into(model.Derived);
    const ExhInput& r = model.In;
    // A report counts its non-finite numbers as it prints them; without one the
    // derivation is checked for them.
    const bool finite = nonFinite.count() == 0 && model.Derived.finite() &&
                        AllFinite({r.SmkG, r.SmkT, r.SmkRho, r.SmkL, r.FanL, r.FanP});
    if (!finite && report.Wanted) ReportNonFinite(report.Body);
    if (report.Wanted) ExhaustReportShow(form, report);
    model.Result = ExhaustResultOf(model.In);
    ExhaustResult& result = model.Result;
    result.Calculated = true;
    result.Finite = finite;
    if (!finite) {
        // A network that ran away says where it stopped (its numbers mean nothing).
        if (!result.NetOk) model.Warnings = ExhaustWarnings(result);
        said.warning(kNonFiniteMessage);
        result.Messages = std::move(messages);
        return ExhaustRunResult::Stopped;
    }
    model.Warnings = ExhaustWarnings(result);
    result.Completed = true;
    result.Messages = std::move(messages);
    return ExhaustRunResult::Completed;
}

}  // namespace velmora
