#include "core/inlet/InletRun.h"

#include "core/inlet/InletVariants.h"
#include "core/inlet/InletWarnings.h"
#include "core/inlet/TambourLocks.h"
#include "core/report/FieldRules.h"
#include "core/report/NumFormat.h"
#include "core/report/ResultChecks.h"

namespace velmora {

namespace {

// The edits of the inlet page by their members of InletForm.
const FormFields& InletFormFields() {
    static const FormFields fields = [] {
        const InletForm form;  // any form: the members lie at the same places in all
        FormFields f(FieldPage::Inlet, sizeof form);
        for (const InletEditBinding& b : InletFormEdits()) f.add(&form, form.*b.member, ControlField(b.name));
        return f;
    }();
    return fields;
}

}  // namespace

int ReadFormInt(const std::string& text) { return ReadControlInt(text); }

double ReadFormReal(const std::string& text) { return ReadControlReal(text); }


void InletReportStart(ReportBuffer& body) {
    body.truncate();
    Derivation d;
    d.heading("ИСХОДНЫЕ ДАННЫЕ");
    WriteDerivationRtf(d, body);
}

void InletReportShow(InletModel& model, const InletForm& form) {
    ReportAssemble(model.ReportDoc, model.ReportBody, kInletReportTitle, form.EditSystemName);
}

bool ProjectSection(InletRunContext& run) {
    run.derivation.input("Название проекта", Plain{run.form.EditProjectName});
    run.derivation.input("Вариант", Plain{VariantText(run.in.Variant)});
    return true;
}

bool BuildingHasStoreys(InletRunContext& run, const char* aboveControl, const char* belowControl) {
    if (run.in.OGFloorQty != 0 || run.in.UGFloorQty != 0) return true;
    const auto label = [](const char* control) {
        const FieldRule* rule = FindFieldRule(FieldPage::Inlet, control);
        return std::string(rule ? rule->label : control);
    };
    run.form.FocusControl = aboveControl;
    run.prompt.warning("Поля \"" + label(aboveControl) + "\" и \"" + label(belowControl) +
                       "\" равны 0:\rв здании нет ни одного этажа.");
    return false;
}

void InletSetDefaults(InletForm& form, InletModel& model) {
    form = InletForm();
    model.Input = InletInput();
    model.Input.Term4 = form.rbExitsToSWViaTambour;
    InletReportStart(model.ReportBody);
    InletReportShow(model, form);
}

bool InletRun(InletForm& form, InletModel& model, Prompt& prompt) {
    // The page and the record are worked on as copies, so a conversion error
    // leaves the window as it was; the body is rebuilt in place (only the
    // assembled document is shown, and that is left alone on an error).
    InletForm page = form;
    page.FocusControl.clear();
    InletInput in = model.Input;
    ReportBuffer& body = model.ReportBody;
    InletReportStart(body);
    // What the run reads from the page is read as typed: strictly, by field.
    const StrictFormScope strict(InletFormFields(), &page);

    NonFiniteWatch nonFinite;

    bool calculated = false;
    Derivation derived;
    InletResult result;
    MessageKeepingPrompt said(prompt, result.Messages);
    if (page.PageControlSmk == "tshStart") {
        in.Variant = VariantFromRadios(page);
        InletRunContext run{page, in, body, said};
        said.into(run.derivation);
        run.write = model.ReportWanted;
        ProjectSection(run);
        run.Flush();
        const InletVariantSteps& steps = InletStepsOf(in.Variant);
        bool go = true;
        for (InletSection section : steps.sections) {
            go = section(run);
            run.Flush();
            if (!go) break;
        }
        if (go && steps.calculation) {
            run.derivation.text("@p@;");
            run.derivation.heading("РАСЧЁТ");
            run.Flush();
            steps.calculation(run);
            run.Flush();
            result.Calculated = true;
            // A system without a solution has said so; its report stays as written.
            calculated = !run.unsolved;
            // A report counts its non-finite numbers as it prints them; without one the
            // derivation is checked for them.
            if (calculated &&
                (nonFinite.count() > 0 || !run.derivation.finite() || !AllFinite({in.FanFlow, in.FanPress}))) {
                if (run.write) ReportNonFinite(body);
                said.warning(kNonFiniteMessage);
                calculated = false;
                result.Finite = false;
            }
        }
        result.Rows = std::move(run.rows);
        derived = std::move(run.derivation);
    }

    result.Variant = in.Variant;
    if (result.Calculated) result.Fan = {in.FanFlow, in.FanPress};
    // An air curtain has no fan of its own; every other variant supplies air.
    result.SupplyFan = !(in.Variant == kVariantTambour && TmbrKindOf(in.TmbrVariant) == 3);
    result.Completed = calculated;
    std::vector<RunWarning> warnings;
    if (calculated) warnings = InletWarnings(result);
    form = std::move(page);
    model.Input = std::move(in);
    model.Warnings = std::move(warnings);
    model.Derived = std::move(derived);
    model.Result = std::move(result);
    if (model.ReportWanted) InletReportShow(model, form);
    return calculated;
}

}  // namespace velmora
