#include "exhaust/UnitSmkOutVentCalc.h"

#include <QCheckBox>

namespace velmora {

TFormSmkOutVentCalc::TFormSmkOutVentCalc(TFormAbout* about, TFormWPopupTip* tip, QWidget* parent)
    : CalcWindowFrame({QStringLiteral("Расчёт системы вытяжной противодымной вентиляции"),
                       QStringLiteral("PopupMenuOutVent"), FanKind::Smoke, true, kExhaustReportTitle},
                      about, tip, parent) {
    setObjectName("FormSmkOutVentCalc");
    BindReport(report_.Body, report_.Doc);
    ExhaustReportStart(form_, report_);
    ShowReportDoc();
}

void TFormSmkOutVentCalc::ActionGoNextExecute() {
    // The page's controls come with the input page; the frame holds "Подробно".
    ExhaustForm form = form_;
    form.cbDetailed = cbDetailed->isChecked();
    // A conversion error leaves the run before anything changed: the view keeps its document.
    if (ExhaustRun(form, model_, prompt(), report_) == ExhaustRunResult::NotStartPage) return;
    form_ = form;
    ShowReportDoc();
}

}  // namespace velmora
