/*
 * Hosts a TSmkInVentPage in the start tab's scroll box and wires it into the shared calculation
 * frame: report, prompts, popup tip, open and save actions. The window owns form_ (the control
 * state), model_ (inputs, report and warnings) and chart_, and the page works on model_ by
 * reference. Commands follow one path: copy the window's own controls into form_, let the page
 * read its fields and run or load or save, then show the report document and the run's warnings.
 * Loading a project always ends in a fresh run, so the report always matches the loaded inputs.
 */
#include "ui/inlet/UnitSmkInVentCalc.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/inlet/InletProject.h"
#include "core/platform/Errors.h"
#include "core/report/ProjectValues.h"
#include "core/report/SavedControlValues.h"
#include "ui/inlet/UnitSmkInVentPage.h"
#include "ui/frame/FieldValidation.h"
#include "ui/frame/UnitWPopupTip.h"

namespace velmora {

TFormSmkInVentCalc::TFormSmkInVentCalc(TFormAbout* about, TFormWPopupTip* tip, QWidget* parent)
    : CalcWindowFrame({QStringLiteral("Расчёт системы приточной противодымной вентиляции"),
                       QStringLiteral("PopupMenuInVent"), FanKind::Supply, false, kInletReportTitle},
                      about, tip, parent) {
    setObjectName("FormSmkInVentCalc");
    BindReport(model_.ReportBody, model_.ReportDoc);
    InletSetDefaults(form_, model_);

    // The page is built after InletSetDefaults, because it takes a reference to model_.Input and
    // its constructor reads the default state from it.
    page_ = new TSmkInVentPage(model_, ScrollBoxStartContent);
    auto* column = new QVBoxLayout(ScrollBoxStartContent);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(page_);
    // The tip window may be absent; popupTip() is asked at each click, so a missing one just means
    // no tip.
    page_->showTip = [this](QPoint anchor, const std::string& title, const std::string& text) {
        if (TFormWPopupTip* tipWindow = popupTip()) tipWindow->ShowTip(anchor, title, text);
    };
    page_->showError = [this](const std::string& message) { prompt().error(message); };
    connect(page_, &TSmkInVentPage::openProjectRequested, ActionOpenFile, &QAction::trigger);
    connect(page_, &TSmkInVentPage::saveProjectRequested, ActionSaveFile, &QAction::trigger);

    // The report is shown on white, whatever the system's base colour.
    QPalette white = RichMemoOut->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Window, Qt::white);
    RichMemoOut->setPalette(white);
    WatchTypedFields(page_, FieldPage::Inlet);
    ShowReportDoc();
    page_->dialogFolder = [this] { return DialogFolder(); };
    DocumentReady();
}

std::string TFormSmkInVentCalc::ProjectName() const {
    return page_->edit(QStringLiteral("EditProjectName"))->text().toStdString();
}

std::string TFormSmkInVentCalc::SystemName() const {
    return page_->edit(QStringLiteral("EditSystemName"))->text().toStdString();
}

bool TFormSmkInVentCalc::ActionGoNextExecute() {
    // A conversion error leaves the run before anything changed: the view keeps its document.
    form_.PageControlSmk = PageControlSmk->currentWidget()->objectName().toStdString();
    form_.cbChartsInReport = cbChartsInReport->isChecked();
    const bool completed = page_->RunCalculation(form_, prompt(), chart_);
    // The report and warnings are shown whether or not the run completed, so an input check that
    // stopped the run still leaves its messages visible.
    ShowReportDoc();
    ShowRunWarnings(model_.Warnings);
    return completed;
}

bool TFormSmkInVentCalc::ActionOpenFileExecute() {
    // A cancelled dialog returns before anything changes; after a load, the check box, the start
    // tab and a fresh run bring the window in line with the file.
    if (!page_->ActionOpenFileExecute(form_)) return false;
    cbChartsInReport->setChecked(form_.cbChartsInReport);
    if (!page_->LoadNotes().empty()) prompt().warning(ProjectNotesMessage(page_->LoadNotes()));
    PageControlSmk->setCurrentWidget(tshStart);
    // The run's own result is not passed on: true here means only that a file was loaded.
    ActionGoNextExecute();
    return true;
}

bool TFormSmkInVentCalc::ActionSaveFileExecute() {
    form_.cbChartsInReport = cbChartsInReport->isChecked();
    return page_->ActionSaveFileExecute(form_);
}

bool TFormSmkInVentCalc::OpenProject() { return ActionOpenFileExecute(); }
bool TFormSmkInVentCalc::SaveProject() { return ActionSaveFileExecute(); }
QString TFormSmkInVentCalc::ChosenProjectPath() const { return page_->ChosenProjectPath(); }

void TFormSmkInVentCalc::LoadProjectFile(const std::string& path) {
    page_->LoadProject(path, form_);  // FileError: nothing changed
    cbChartsInReport->setChecked(form_.cbChartsInReport);
    if (!page_->LoadNotes().empty()) prompt().warning(ProjectNotesMessage(page_->LoadNotes()));
    PageControlSmk->setCurrentWidget(tshStart);
    ActionGoNextExecute();
}

void TFormSmkInVentCalc::SaveProjectFile(const std::string& path) {
    form_.cbChartsInReport = cbChartsInReport->isChecked();
    page_->SaveProject(path, form_);
}

void TFormSmkInVentCalc::ResetToNewWindow() {
    InletSetDefaults(form_, model_);
    // The chart of the last run is dropped, so LastChart() is empty until the next run.
    chart_ = ChartData();
    page_->WriteForm(form_);
    PageControlSmk->setCurrentWidget(tshStart);
    // The variant layout of the defaults, as at a new window's first activation.
    page_->rbCalcVariantClick();
    ShowReportDoc();
}

bool TFormSmkInVentCalc::IsOwnProjectPath(const QString& path) const {
    return IsInletProjectPath(path.toStdString());
}

bool TFormSmkInVentCalc::WritesProjectFormat(const QString& path) const {
    return path.endsWith(QString::fromLatin1(kInletProjectExt), Qt::CaseInsensitive);
}

std::string TFormSmkInVentCalc::InputSnapshot() const {
    // The method is const, so it works on a copy of form_ filled from the page and the check box;
    // the window's own state is never touched.
    InletForm form = form_;
    page_->ReadForm(form);
    form.cbChartsInReport = cbChartsInReport->isChecked();
    try {
        // What a save would write (at a fixed date), from copies, and the texts a
        // run would read no number from.
        InletInput in = model_.Input;
        const UntypedControlTexts untyped;
        // A zero std::tm gives every snapshot the same date, so two snapshots differ only when the
        // inputs do.
        const std::string text = InletProjectText(form, in, std::tm{});
        return text + untyped.summary();
    } catch (const ConversionError&) {
        // A field that is no number: its text stands for the inputs.
        return "?" + PageSnapshot();
    }
}

void TFormSmkInVentCalc::FirstActivation() {
    // Clears the pending flag and applies the variant layout that the page's constructor left
    // undone.
    layoutPending_ = false;
    page_->rbCalcVariantClick();
}

}  // namespace velmora
