/*
 * Declares the smoke exhaust window. It holds its form, model and report, and answers the frame's
 * project, system and fan queries from them. The frame's calculate action reaches the exhaust run
 * through RunCalculation.
 */
#pragma once

#include "exhaust/ExhaustForm.h"
#include "exhaust/ExhaustRun.h"
#include "shell/CalcWindowFrame.h"

namespace velmora {

// The smoke exhaust calculation window.
class TFormSmkOutVentCalc : public CalcWindowFrame {
    Q_OBJECT
public:
    TFormSmkOutVentCalc(TFormAbout* about, TFormWPopupTip* tip, QWidget* parent = nullptr);

    std::string ProjectName() const override { return form_.EditProjectName; }
    std::string SystemName() const override { return form_.EditSystemName; }
    // Fan flow and pressure come from the model's input, not from the form.
    double FanFlow() const override { return model_.In.FanL; }
    double FanPressure() const override { return model_.In.FanP; }

    // ActionGoNextExecute: the exhaust run on what the page shows.
    void ActionGoNextExecute();

    const ExhaustForm& Form() const { return form_; }
    const ExhaustModel& Model() const { return model_; }

protected:
    void RunCalculation() override { ActionGoNextExecute(); }

private:
    ExhaustForm form_;
    ExhaustModel model_;
    ExhaustReport report_;
};

}  // namespace velmora
