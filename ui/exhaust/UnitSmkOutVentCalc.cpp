#include "ui/exhaust/UnitSmkOutVentCalc.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/exhaust/UnitSmkOutVentPage.h"
#include "ui/frame/FieldValidation.h"
#include "ui/frame/UnitWPopupTip.h"

namespace velmora {

TFormSmkOutVentCalc::TFormSmkOutVentCalc(TFormAbout* about, TFormWPopupTip* tip, QWidget* parent)
    : CalcWindowFrame({QStringLiteral("Расчёт системы вытяжной противодымной вентиляции"),
                       QStringLiteral("PopupMenuOutVent"), FanKind::Smoke, true, kExhaustReportTitle},
                      about, tip, parent) {
    setObjectName("FormSmkOutVentCalc");
    page_ = new TSmkOutVentPage(model_, ScrollBoxStartContent);
    auto* content = new QVBoxLayout(ScrollBoxStartContent);
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(page_);
    page_->setPromptSource([this] { return &prompt(); });
    page_->showTip = [this](QPoint anchor, const std::string& text) {
        if (popupTip()) popupTip()->ShowTip(anchor, std::string(), text);
    };
    connect(page_, &TSmkOutVentPage::openProjectRequested, ActionOpenFile, &QAction::trigger);
    connect(page_, &TSmkOutVentPage::saveProjectRequested, ActionSaveFile, &QAction::trigger);
    form_ = ReadForm();
    BindReport(report_.Body, report_.Doc);
    ExhaustReportStart(form_, report_);
    WatchTypedFields(page_, FieldPage::Exhaust);
    ShowReportDoc();
}

std::string TFormSmkOutVentCalc::ProjectName() const { return page_->EditProjectName->text().toStdString(); }
std::string TFormSmkOutVentCalc::SystemName() const { return page_->EditSystemName->text().toStdString(); }

ExhaustForm TFormSmkOutVentCalc::ReadForm() const {
    ExhaustForm form = form_;  // the segment list keeps its own members
    page_->WidgetsToForm(form);
    form.cbDetailed = cbDetailed->isChecked();
    form.PageControlSmk = PageControlSmk->currentWidget() == tshStart ? "tshStart" : "";
    return form;
}

void TFormSmkOutVentCalc::ActionGoNextExecute() {
    ExhaustForm form = ReadForm();
    // A conversion error leaves the run before anything changed: the view keeps its document.
    if (ExhaustRun(form, model_, prompt(), report_) == ExhaustRunResult::NotStartPage) return;
    form_ = form;
    ShowReportDoc();
}

void TFormSmkOutVentCalc::OpenProject() {
    ExhaustForm form = ReadForm();
    if (!page_->OpenProject(form)) return;
    form_ = form;
    PageControlSmk->setCurrentWidget(tshStart);
    ActionGoNextExecute();
}

void TFormSmkOutVentCalc::SaveProject() {
    const ExhaustForm form = ReadForm();
    if (page_->SaveProject(form)) form_ = form;
}

}  // namespace velmora
