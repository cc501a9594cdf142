#include "inlet/UnitSmkInVentCalc.h"

namespace velmora {

TFormSmkInVentCalc::TFormSmkInVentCalc(TFormAbout* about, TFormWPopupTip* tip, QWidget* parent)
    : CalcWindowFrame({QStringLiteral("Расчёт системы приточной противодымной вентиляции"),
                       QStringLiteral("PopupMenuInVent"), FanKind::Supply, false, kInletReportTitle},
                      about, tip, parent) {
    setObjectName("FormSmkInVentCalc");
    BindReport(model_.ReportBody, model_.ReportDoc);
    InletSetDefaults(form_, model_);
    ShowReportDoc();
}

void TFormSmkInVentCalc::ActionGoNextExecute() {
    // A conversion error leaves the run before anything changed: the view keeps its document.
    InletRun(form_, model_, prompt());
    ShowReportDoc();
}

void TFormSmkInVentCalc::FirstActivation() {
    layoutPending_ = false;
    // The variant layout of the input page is applied here once the page exists.
}

}  // namespace velmora
