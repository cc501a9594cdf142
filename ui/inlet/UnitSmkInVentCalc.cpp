#include "ui/inlet/UnitSmkInVentCalc.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/report/ProjectValues.h"
#include "ui/inlet/UnitSmkInVentPage.h"
#include "ui/frame/UnitWPopupTip.h"

namespace velmora {

TFormSmkInVentCalc::TFormSmkInVentCalc(TFormAbout* about, TFormWPopupTip* tip, QWidget* parent)
    : CalcWindowFrame({QStringLiteral("Расчёт системы приточной противодымной вентиляции"),
                       QStringLiteral("PopupMenuInVent"), FanKind::Supply, false, kInletReportTitle},
                      about, tip, parent) {
    setObjectName("FormSmkInVentCalc");
    BindReport(model_.ReportBody, model_.ReportDoc);
    InletSetDefaults(form_, model_);

    page_ = new TSmkInVentPage(model_, ScrollBoxStartContent);
    auto* column = new QVBoxLayout(ScrollBoxStartContent);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(page_);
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
    ShowReportDoc();
}

std::string TFormSmkInVentCalc::ProjectName() const {
    return page_->edit(QStringLiteral("EditProjectName"))->text().toStdString();
}

std::string TFormSmkInVentCalc::SystemName() const {
    return page_->edit(QStringLiteral("EditSystemName"))->text().toStdString();
}

void TFormSmkInVentCalc::ActionGoNextExecute() {
    // A conversion error leaves the run before anything changed: the view keeps its document.
    form_.PageControlSmk = PageControlSmk->currentWidget()->objectName().toStdString();
    page_->RunCalculation(form_, prompt());
    ShowReportDoc();
}

void TFormSmkInVentCalc::ActionOpenFileExecute() {
    if (!page_->ActionOpenFileExecute(form_)) return;
    if (!page_->LoadNotes().empty()) prompt().warning(ProjectNotesMessage(page_->LoadNotes()));
    PageControlSmk->setCurrentWidget(tshStart);
    ActionGoNextExecute();
}

void TFormSmkInVentCalc::ActionSaveFileExecute() { page_->ActionSaveFileExecute(form_); }

void TFormSmkInVentCalc::FirstActivation() {
    layoutPending_ = false;
    page_->rbCalcVariantClick();
}

}  // namespace velmora
