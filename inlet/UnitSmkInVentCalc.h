#pragma once

#include "shell/CalcWindowFrame.h"

namespace velmora {

// The smoke inlet (pressurisation) calculation window.
class TFormSmkInVentCalc : public CalcWindowFrame {
    Q_OBJECT
public:
    TFormSmkInVentCalc(TFormAbout* about, TFormWPopupTip* tip, QWidget* parent = nullptr);

    std::string ProjectName() const override;
    std::string SystemName() const override;
    double FanFlow() const override;
    double FanPressure() const override;

    // ActionGoNextExecute: the inlet run.
    void ActionGoNextExecute();

    // True until the first activation has applied the variant layout.
    bool LayoutPending() const { return layoutPending_; }

protected:
    void RunCalculation() override { ActionGoNextExecute(); }
    void FirstActivation() override;

private:
    double fanFlow_ = 0;
    double fanPress_ = 0;
    bool layoutPending_ = true;
};

}  // namespace velmora
