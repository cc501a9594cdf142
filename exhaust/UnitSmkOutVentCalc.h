#pragma once

#include "shell/CalcWindowFrame.h"

namespace velmora {

// The smoke exhaust calculation window.
class TFormSmkOutVentCalc : public CalcWindowFrame {
    Q_OBJECT
public:
    TFormSmkOutVentCalc(TFormAbout* about, TFormWPopupTip* tip, QWidget* parent = nullptr);

    std::string ProjectName() const override;
    std::string SystemName() const override;
    double FanFlow() const override;
    double FanPressure() const override;

    // ActionGoNextExecute: the exhaust run.
    void ActionGoNextExecute();

protected:
    void RunCalculation() override { ActionGoNextExecute(); }

private:
    double fanL_ = 0;
    double fanP_ = 0;
};

}  // namespace velmora
