/*
 * Runs the smoke exhaust calculation window: a TSmkOutVentPage sits in the frame's scroll area,
 * and form_ holds the last form that a run, load or save went through, next to model_, report_ and
 * chart_. ReadForm builds the current ExhaustForm from form_, the page's widgets and the frame's
 * check boxes. Running, opening, loading and saving each read a form, pass it to a core call and
 * store it in form_ only when that call gets through. Opening or loading a project switches to the
 * start page and runs the calculation.
 */
#include "ui/exhaust/UnitSmkOutVentCalc.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/exhaust/ExhaustProject.h"
#include "core/platform/Errors.h"
#include "core/report/SavedControlValues.h"
#include "ui/exhaust/UnitSmkOutVentPage.h"
#include "ui/frame/FieldValidation.h"
#include "ui/frame/UnitWPopupTip.h"

namespace velmora {

TFormSmkOutVentCalc::TFormSmkOutVentCalc(TFormAbout* about, TFormWPopupTip* tip, QWidget* parent)
    : CalcWindowFrame({QStringLiteral("Расчёт системы вытяжной противодымной вентиляции"),
                       QStringLiteral("PopupMenuOutVent"), FanKind::Smoke, true, kExhaustReportTitle},
                      about, tip, parent) {
    setObjectName("FormSmkOutVentCalc");
    // The page exists before ReadForm is called below, since ReadForm reads the page's widgets.
    page_ = new TSmkOutVentPage(model_, ScrollBoxStartContent);
    auto* content = new QVBoxLayout(ScrollBoxStartContent);
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(page_);
    // The page asks for the window's prompt each time it needs one rather than keeping a pointer.
    page_->setPromptSource([this] { return &prompt(); });
    page_->showTip = [this](QPoint anchor, const std::string& text) {
        // Nothing is shown when the frame has no popup tip window.
        if (popupTip()) popupTip()->ShowTip(anchor, std::string(), text);
    };
    connect(page_, &TSmkOutVentPage::openProjectRequested, ActionOpenFile, &QAction::trigger);
    connect(page_, &TSmkOutVentPage::saveProjectRequested, ActionSaveFile, &QAction::trigger);
    form_ = ReadForm();
    BindReport(report_.Body, report_.Doc);
    ExhaustReportStart(form_, report_);
    WatchTypedFields(page_, FieldPage::Exhaust);
    ShowReportDoc();
    page_->dialogFolder = [this] { return DialogFolder(); };
    DocumentReady();
}

std::string TFormSmkOutVentCalc::ProjectName() const { return ReadForm().EditProjectName; }
std::string TFormSmkOutVentCalc::SystemName() const { return ReadForm().EditSystemName; }

ExhaustForm TFormSmkOutVentCalc::ReadForm() const {
    ExhaustForm form = form_;  // the segment list keeps its own members
    page_->WidgetsToForm(form);
    form.cbDetailed = cbDetailed->isChecked();
    form.cbChartsInReport = cbChartsInReport->isChecked();
    // Only the start page is recorded; any other page gives an empty name.
    form.PageControlSmk = PageControlSmk->currentWidget() == tshStart ? "tshStart" : "";
    return form;
}

bool TFormSmkOutVentCalc::ActionGoNextExecute() {
    ExhaustForm form = ReadForm();
    // A conversion error leaves the run before anything changed: the view keeps its document.
    const ExhaustRunResult result = ExhaustRunWithChart(form, model_, prompt(), report_, chart_);
    // Off the start page nothing runs: form_, the shown document and the warnings stay as they
    // were.
    if (result == ExhaustRunResult::NotStartPage) return false;
    form_ = form;
    ShowReportDoc();
    ShowRunWarnings(model_.Warnings);
    // true only for a completed run; other results still store the form and show the document and
    // warnings.
    return result == ExhaustRunResult::Completed;
}

bool TFormSmkOutVentCalc::OpenProject() {
    ExhaustForm form = ReadForm();
    // When the page opens nothing, form_ and the window stay as they were.
    if (!page_->OpenProject(form)) return false;
    form_ = form;
    cbChartsInReport->setChecked(form_.cbChartsInReport);
    PageControlSmk->setCurrentWidget(tshStart);
    // The run's result is not checked; opening counts as done once the page has read the project.
    ActionGoNextExecute();
    return true;
}

bool TFormSmkOutVentCalc::SaveProject() {
    const ExhaustForm form = ReadForm();
    if (!page_->SaveProject(form)) return false;
    form_ = form;
    return true;
}

QString TFormSmkOutVentCalc::ChosenProjectPath() const { return page_->ChosenProjectPath(); }

void TFormSmkOutVentCalc::LoadProjectFile(const std::string& path) {
    ExhaustForm form = ReadForm();
    const ProjectNotes notes = ExhaustProjectLoad(path, form, model_);  // FileError: nothing changed
    form_ = form;
    cbChartsInReport->setChecked(form_.cbChartsInReport);
    page_->ProjectLoaded(form);
    // Notes from loading are shown after the page has taken the new form.
    if (!notes.empty()) prompt().warning(ProjectNotesMessage(notes));
    PageControlSmk->setCurrentWidget(tshStart);
    ActionGoNextExecute();
}

void TFormSmkOutVentCalc::SaveProjectFile(const std::string& path) {
    const ExhaustForm form = ReadForm();
    ExhaustProjectSave(path, form, model_);
    form_ = form;
}

void TFormSmkOutVentCalc::ResetToNewWindow() {
    // A new form and model are what a new window shows; the fire-load dialog keeps
    // working on the same catalogue object.
    model_ = ExhaustModel();
    chart_ = ChartData();
    const ExhaustForm fresh;
    form_ = fresh;
    page_->ProjectLoaded(fresh);
    cbDetailed->setChecked(fresh.cbDetailed);
    PageControlSmk->setCurrentWidget(tshStart);
    ExhaustReportStart(form_, report_);
    ShowReportDoc();
}

bool TFormSmkOutVentCalc::IsOwnProjectPath(const QString& path) const {
    return IsExhaustProjectPath(path.toStdString());
}

bool TFormSmkOutVentCalc::WritesProjectFormat(const QString& path) const {
    // Compared without regard to case, so an extension typed in upper case also counts.
    return path.endsWith(QString::fromLatin1(kExhaustProjectExt), Qt::CaseInsensitive);
}

std::string TFormSmkOutVentCalc::InputSnapshot() const {
    const ExhaustForm form = ReadForm();
    // The first line tells a detailed from a compact report, since the checkbox changes the output
    // but is not part of the project text.
    std::string detail = form.cbDetailed ? "detailed\n" : "compact\n";
    try {
        // What a save would write (at a fixed date), from a copy of the model, and
        // the texts a run would read no number from.
        ExhaustModel copy = model_;
        const UntypedControlTexts untyped;
        const std::string text = ExhaustProjectText(form, copy, std::tm{});
        return detail + text + untyped.summary();
    } catch (const ConversionError&) {
        // A field that is no number: its text stands for the inputs.
        return detail + "?" + PageSnapshot();
    }
}

}  // namespace velmora
