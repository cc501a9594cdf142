#include "inlet/UnitSmkInVentCalc.h"

namespace velmora {

TFormSmkInVentCalc::TFormSmkInVentCalc(TFormAbout* about, TFormWPopupTip* tip, QWidget* parent)
    : CalcWindowFrame({QStringLiteral("Расчёт системы приточной противодымной вентиляции"),
                       QStringLiteral("PopupMenuInVent"), FanKind::Supply, false, kInletReportTitle},
                      about, tip, parent) {
    setObjectName("FormSmkInVentCalc");
    ReportBody.truncate();
    RTFHeading(ReportBody, "ИСХОДНЫЕ ДАННЫЕ");
    ReportShow();
}

std::string TFormSmkInVentCalc::ProjectName() const { return {}; }
std::string TFormSmkInVentCalc::SystemName() const { return {}; }
double TFormSmkInVentCalc::FanFlow() const { return fanFlow_; }
double TFormSmkInVentCalc::FanPressure() const { return fanPress_; }

void TFormSmkInVentCalc::ActionGoNextExecute() {
    ReportBody.truncate();
    RTFHeading(ReportBody, "ИСХОДНЫЕ ДАННЫЕ");
    ReportShow();
}

void TFormSmkInVentCalc::FirstActivation() {
    layoutPending_ = false;
    // The variant layout of the input page is applied here once the page exists.
}

}  // namespace velmora
