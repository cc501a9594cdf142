#pragma once

#include "inlet/InletForm.h"
#include "inlet/InletRun.h"
#include "shell/CalcWindowFrame.h"

namespace velmora {

// The smoke inlet (pressurisation) calculation window.
class TFormSmkInVentCalc : public CalcWindowFrame {
    Q_OBJECT
public:
    TFormSmkInVentCalc(TFormAbout* about, TFormWPopupTip* tip, QWidget* parent = nullptr);

    std::string ProjectName() const override { return form_.EditProjectName; }
    std::string SystemName() const override { return form_.EditSystemName; }
    double FanFlow() const override { return model_.Input.FanFlow; }
    double FanPressure() const override { return model_.Input.FanPress; }

    // ActionGoNextExecute: the inlet run on what the page shows.
    void ActionGoNextExecute();

    // True until the first activation has applied the variant layout.
    bool LayoutPending() const { return layoutPending_; }

    const InletForm& Form() const { return form_; }
    const InletModel& Model() const { return model_; }

protected:
    void RunCalculation() override { ActionGoNextExecute(); }
    void FirstActivation() override;

private:
    InletForm form_;
    InletModel model_;
    bool layoutPending_ = true;
};

}  // namespace velmora
