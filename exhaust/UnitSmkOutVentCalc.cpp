#include "exhaust/UnitSmkOutVentCalc.h"

#include <QCheckBox>

namespace velmora {

TFormSmkOutVentCalc::TFormSmkOutVentCalc(TFormAbout* about, TFormWPopupTip* tip, QWidget* parent)
    : CalcWindowFrame({QStringLiteral("Расчёт системы вытяжной противодымной вентиляции"),
                       QStringLiteral("PopupMenuOutVent"), FanKind::Smoke, true, kExhaustReportTitle},
                      about, tip, parent) {
    setObjectName("FormSmkOutVentCalc");
    ReportBody.truncate();
    RTFHeading(ReportBody, "ИСХОДНЫЕ ДАННЫЕ");
    ReportShow();
}

std::string TFormSmkOutVentCalc::ProjectName() const { return {}; }
std::string TFormSmkOutVentCalc::SystemName() const { return {}; }
double TFormSmkOutVentCalc::FanFlow() const { return fanL_; }
double TFormSmkOutVentCalc::FanPressure() const { return fanP_; }

void TFormSmkOutVentCalc::ActionGoNextExecute() {
    ReportBody.truncate();
    RTFHeading(ReportBody, "ИСХОДНЫЕ ДАННЫЕ");
    ReportShow();
}

}  // namespace velmora
